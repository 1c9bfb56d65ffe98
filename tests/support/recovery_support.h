// What the recovery tests share: the recovery folder of an app_session, its
// files, a clock the test moves, and a digest that two equal objects share
// (name, exact positions, kept flags, polys and lines in list order).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct object;

std::filesystem::path recovery_folder(const std::filesystem::path& session_dir);
// The names in the folder ending in suffix (".3d", ".lock"), sorted.
std::vector<std::string> recovery_names(const std::filesystem::path& folder, const char* suffix);
// Points autosave at a clock that moves only by advance_clock.
void use_test_clock();
void advance_clock(int64_t ms);
uint64_t object_digest(const object* obj);
