// Pictures written as PNG (8-bit RGB) through the stb image writer, by the
// writers' atomic protocol: the target is replaced only once the whole file
// is written.
#pragma once
#include <string>

#include "raster/depth_raster.h"

// Writes pic to path. A tool_failure with status 1002 or 1003 when the file
// cannot be written (the target is then left as it was).
void write_png(const depth_picture& pic, const std::string& path);
