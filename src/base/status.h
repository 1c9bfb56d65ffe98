// Status codes: 16-bit results where 0 is success; 1000.. general,
// 2000.. file loading. status_message never fails ("unknown" when unlisted).
#pragma once
#include <cstdint>

using status_code = int16_t;

// The thousands digit picks the table in status_message: 1001 to 1007 index the general texts, and
// 2001 to 2015 index the loading texts.
enum : status_code {
  st_ok = 0,
  st_out_of_memory = 1001,
  st_cant_open = 1002,
  st_write_error = 1003,
  st_read_error = 1004,
  st_unimplemented = 1005,
  st_hit_eof = 1006,
  st_bad_magic = 1007,
  st_nothing_in_file = 2001,
  st_not_3d = 2002,
  st_not_nff = 2003,
  st_not_geo = 2004,
  st_nff_problem = 2005,
  st_nff_bad_viewpoint = 2006,
  st_nff_eof = 2007,
  st_nff_bad_vertex = 2008,
  st_nff_bad_polygon = 2009,
  st_no_mem_vertices = 2010,
  st_no_mem_faces = 2011,
  st_no_mem_polygons = 2012,
  st_bad_face = 2013,
  st_bad_vertex_number = 2014,
  st_unknown_filetype = 2015,
  st_missing_vertex = 2018,
  // 2019 and 2020 lie past the loading table's last index, so only the exact-match list in
  // status_message finds their texts.
  st_bad_gltf = 2019,
  st_gltf_unsupported = 2020,
};

const char* status_message(int code);
