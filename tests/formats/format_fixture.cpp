// The format tests' console reading.
#include "formats/format_fixture.h"

std::string format_fixture::take_console() { return console_since(console_seen); }
