// VR386 PLG: one object with integer coordinates; a poly colour is a 16-bit
// code "0xTHBB" of surface type, hue (index into a 16-entry hue table) and
// brightness. The encoder computes in single precision, step by step.
#pragma once
#include <cstdint>

#include "base/status.h"

struct object;

// Decodes a colour word "0xTHBB". A character that is not a hexadecimal
// digit, or a digit place past the end of a short word, counts as 0.
void plg_decode_color(const char* word, uint8_t rgb[3]);
// The four characters T H B1 B2 (type always 0) plus a terminator.
// Black, which has no largest component to scale by, encodes as "0000".
void plg_encode_color(const uint8_t rgb[3], char code[5]);

// 0, 2001 (no vertices), 1002 (cannot create), 1003 (write failed).
status_code write_plg_file(const object* obj, const char* path);
// The new object (in the object list), or none with load_status set.
object* read_plg_file(const char* path);
