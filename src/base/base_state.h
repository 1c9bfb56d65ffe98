// The base floor's one reset. What the base keeps between calls (the word
// reader's file and line, the last file problem, the OS fault hook's armed
// faults) lives in its own module; this returns all of it to start-up.
#pragma once

// Forgets the word reader's file, the last file problem and any armed fault.
void reset_base_state();
