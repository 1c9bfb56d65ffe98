// The editing modes of the main window's view.
#pragma once

void set_mode(int mode);
