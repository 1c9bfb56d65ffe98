// Keyboard letters of menus, the same in every platform layer: a title's
// mnemonic is its first ASCII letter or digit that no title before it on the
// bar has taken (Alt with it opens the menu); an item's resource shortcut
// letter is marked in its label when the label holds it (typing it in the
// open menu chooses the item), and Alt with it runs the item only when no
// title takes that letter.
#pragma once
#include <string>

#include "toolkit/toolkit.h"

// Byte of the first ASCII letter or digit of text equal (any case) to
// letter, or, with letter 0, the first one whose upper case is not in
// taken; -1 when there is none.
int ui_letter_at(const char* text, int letter, const std::string& taken = {});
// text with every '&' doubled and a mnemonic '&' before byte mark (none for -1).
std::string ui_with_mnemonic(const char* text, int mark);
// Upper-case mnemonic letters of the window's titles up to and including
// last (which may be a menu being attached, not yet in w->menus); all the
// attached ones when last is null. Position i is the letter of title i, a
// space when that title has none.
std::string ui_title_letters(const ui_window* w, const ui_menu* last = nullptr);
// The title's text with its mnemonic marked.
std::string ui_title_text(const ui_window* w, const ui_menu* m);
// The item's label with its shortcut letter marked when the label holds it.
std::string ui_item_label(const ui_menu_item& item);
// Whether Alt with the item's shortcut letter runs it: it has a letter and
// no title among letters takes it.
bool ui_alt_runs_item(const ui_menu_item& item, const std::string& letters);
