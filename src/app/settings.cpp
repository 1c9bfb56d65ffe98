// The live settings record and its reset.
#include "app/settings.h"

settings_record settings;

void reset_settings() { settings = settings_record{}; }
