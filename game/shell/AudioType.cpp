/*
 * Turns a sound type into its name through a table indexed by the enum's numeric value.
 */
#include "game/shell/AudioType.h"

#include <array>

namespace {
// Names are found by position alone, so the order must match the enum's.
constexpr std::array<std::string_view, kAudioTypeCount> kNames = {
    "BG_MUSIC",    "Click",   "Delete",  "Item1",     "Item2",       "Item3",   "Item4",
    "Menu_Select", "Merge",   "Next",    "Popup",     "Reveal1",     "Reveal2", "Reveal3",
    "Reveal4",     "Reveal5", "Reveal6", "Reveal7",   "Save",        "Star",    "Stars_lock",
    "View_list",   "Praise3", "Praise4", "Praise6",   "Click_fight", "Fight",   "Die",
    "Win1",        "Win2",    "Lose",    "Battle_BGM"};
}  // namespace

std::string_view AudioTypeName(AudioType type) {
    int v = int(type);
    // Values start at 1: BG_MUSIC (1) reads index 0, Battle_BGM (32) reads index 31, and 0 or 33
    // gives an empty view.
    return v >= 1 && v <= kAudioTypeCount ? kNames[size_t(v - 1)] : std::string_view{};
}
