// The "merge_verts" requester of the merge of close vertices.
#pragma once

// Filled from the core's merge settings, waits until closed.
void open_merge_requester();
