// glTF materials as the model's poly colours: one material per colour and
// sidedness, base colour in linear light from the sRGB palette colour, and
// back to the nearest 8-bit sRGB colour when read.
#pragma once
#include <map>

#include <nlohmann/json.hpp>

#include "model/mesh.h"

struct material_key {
  rgb color;
  bool both_sides = false;
  bool operator<(const material_key& o) const {
    const auto pack = [](const material_key& k) {
      return (k.color.red << 17) | (k.color.green << 9) | (k.color.blue << 1) | (k.both_sides ? 1 : 0);
    };
    return pack(*this) < pack(o);
  }
};

// The material's number, made when first asked for.
int material_of(std::map<material_key, int>& materials, material_key key);
// The "materials" array, in material number order.
nlohmann::ordered_json material_table(const std::map<material_key, int>& materials);

double srgb_to_linear(uint8_t value);
// The nearest 8-bit sRGB value of a linear value (clamped to 0..1).
uint8_t linear_to_srgb(double value);
