// The main window's callback: mouse events go to the editing modes, keys to
// the keyboard commands, gadgets and menu items to their commands. Nothing
// happens while there is no current object.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

int16_t main_window_callback(ui_event* e);

// The command of a main-window gadget (its state already updated by the
// toolkit); ids without a command do nothing.
void run_gadget_command(int id);
