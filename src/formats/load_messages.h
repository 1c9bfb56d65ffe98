// Console messages of one load, limited per kind: after the first 20 of one
// kind the rest are only counted, and the load ends with one line per kind
// saying how many more there were. A huge file of faulty lines therefore
// makes a few dozen console lines, not millions.
#pragma once

constexpr int load_messages_per_kind = 20;

// Starts counting afresh for one load.
void begin_load_messages();
// Counts one message of the kind (a short text naming it); true while the
// kind is within its limit and the message should be printed.
bool load_message_allowed(const char* kind);
// Prints "%d more \"%s\" messages not shown.\n" for every kind over its
// limit, then forgets the counts.
void end_load_messages();
