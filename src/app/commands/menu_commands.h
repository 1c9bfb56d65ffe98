// The main window's six menus: one table of item commands per menu.
#pragma once

// Runs item `item` of menu `menu`; `checked` is a toggle item's new check
// state. Items without a command do nothing.
void run_menu_command(int menu, int item, int checked);
