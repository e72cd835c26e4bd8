#pragma once
#include <filesystem>

#include "game/content/MixType.h"

struct Mix2AnimalItem;

namespace shell {

// The data folder: where the preference file lives; empty while the store keeps to memory.
std::filesystem::path DataFolder();

// Draws the creature's share card into cards/ in the data folder, says where in a short note
// (or why not) and puts the path on the clipboard. Returns the file written, or empty.
std::filesystem::path ShareCreature(const Mix2AnimalItem* creature, MixType type);

// Writes the whole progress to exports/ in the data folder and says where (or why not).
// Returns the file written, or empty.
std::filesystem::path ExportProgress();

}  // namespace shell
