// Poly colours as glTF materials. metallicFactor is written as 0 since
// glTF's default of 1 would show a palette colour as dark metal.
#include "formats/gltf_materials.h"

#include <cmath>
#include <cstdio>

// try_emplace leaves an existing entry alone, so a key keeps the number it first got and a new key
// gets the current size. The first three distinct keys get 0, 1 and 2, and a repeat of the first
// gets 0 again.
int material_of(std::map<material_key, int>& materials, material_key key) {
  return materials.try_emplace(key, static_cast<int>(materials.size())).first->second;
}

nlohmann::ordered_json material_table(const std::map<material_key, int>& materials) {
  nlohmann::ordered_json table = nlohmann::ordered_json::array();
  // Numbers made by material_of run densely from 0, so every slot is filled and each table
  // position equals its material number.
  std::vector<const material_key*> by_number(materials.size());
  for (const auto& [key, number] : materials) by_number[number] = &key;
  for (const material_key* key : by_number) {
    char name[32];
    std::snprintf(name, sizeof name, "colour %d %d %d%s", key->color.red, key->color.green, key->color.blue,
                  key->both_sides ? " both sides" : "");
    nlohmann::ordered_json m = {
        {"name", name},
        {"pbrMetallicRoughness",
         {{"baseColorFactor", {srgb_to_linear(key->color.red), srgb_to_linear(key->color.green),
                               srgb_to_linear(key->color.blue), 1.0}},
          {"metallicFactor", 0.0},
          {"roughnessFactor", 1.0}}}};
    if (key->both_sides) m["doubleSided"] = true;
    table.push_back(std::move(m));
  }
  return table;
}

double srgb_to_linear(uint8_t value) {
  const double c = value / 255.0;
  // The sRGB curve is linear below 0.04045 and a 2.4 power above it. A value of 0 gives 0 and 255
  // gives 1.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t linear_to_srgb(double value) {
  // Zero, negatives and NaN all give 0.
  if (!(value > 0.0)) return 0;
  if (value >= 1.0) return 255;
  const double c = value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1.0 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(c * 255.0));
}
