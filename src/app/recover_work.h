// The "Recover Work" requester at start-up: the recovery files of editors
// that are gone, offered back. Recover (the default) reads them into the
// object list, marked unsaved, the last current; Discard removes them;
// Later keeps them for the next start. A file that cannot be read is named
// in a message box and kept.
#pragma once

// Gadgets of "recover_work".
enum : int { recover_accept = 1, recover_discard = 2, recover_later = 3 };

// Offers the work of editors that are gone, when there is any, and takes
// this editor's own place in the recovery folder.
void offer_recovered_work();
