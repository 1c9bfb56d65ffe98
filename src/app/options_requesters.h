// The "disp_options" and "more_options" requesters: modeless windows that
// show the settings and store them only when the user applies.
#pragma once

void open_disp_options();
void open_more_options();
