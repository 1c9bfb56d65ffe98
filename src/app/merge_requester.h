// The "merge_verts" requester of the merge of close vertices.
#pragma once

// Gadgets of "merge_verts".
enum : int { mv_distance = 1, mv_connected, mv_by_grid, mv_apply, mv_cancel };

// Filled from the core's merge settings, waits until closed.
void open_merge_requester();
