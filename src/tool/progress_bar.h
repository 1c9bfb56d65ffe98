// A progress bar on stderr for work that takes a while: drawn only when
// stderr is a terminal and the work has run for more than a second, redrawn
// at most ten times a second, and erased when the work ends, so scripts and
// quick runs never see it.
#pragma once
#include <string>

// Starts timing a piece of work named by `label` ("reading g.obj").
void progress_begin(const std::string& label);
// The next part of the work runs from fraction `from` to `to` (0..1) of the
// whole; the bar shows `from`.
void progress_part(double from, double to);
// The current part is `fraction` (0..1) done, as the core reports it.
void progress_within(double fraction);
// The work ended: erases the bar if it was drawn.
void progress_end();

// The bar's text for a terminal `width` columns wide, without a line end.
std::string progress_line(const std::string& label, double fraction, int width);
