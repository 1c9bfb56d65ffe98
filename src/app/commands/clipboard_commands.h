// Cut, copy and paste through the object named "clipboard": an ordinary
// object of the list, replaced by every cut or copy.
#pragma once

void clipboard_cut();
void clipboard_copy();
// Appends the clipboard object's elements to the current object as one
// journalled operation; nothing without a clipboard object.
void clipboard_paste();
