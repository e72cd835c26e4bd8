/*
 * Numbers the game's sounds from 1 without gaps, so that a value less one is its index in the name
 * table.
 */
#pragma once
#include <optional>
#include <string_view>

// The game's sound names.
enum class AudioType : int {
    BG_MUSIC = 1,
    Click = 2,
    Delete = 3,
    Item1 = 4,
    Item2 = 5,
    Item3 = 6,
    Item4 = 7,
    Menu_Select = 8,
    Merge = 9,
    Next = 10,
    Popup = 11,
    Reveal1 = 12,
    Reveal2 = 13,
    Reveal3 = 14,
    Reveal4 = 15,
    Reveal5 = 16,
    Reveal6 = 17,
    Reveal7 = 18,
    Save = 19,
    Star = 20,
    Stars_lock = 21,
    View_list = 22,
    Praise3 = 23,
    Praise4 = 24,
    Praise6 = 25,
    Click_fight = 26,
    Fight = 27,
    Die = 28,
    Win1 = 29,
    Win2 = 30,
    Lose = 31,
    Battle_BGM = 32,
};

// Must equal the last enum value: it sizes the name table and is the upper bound of the name
// lookup.
inline constexpr int kAudioTypeCount = 32;

// "BG_MUSIC" for BG_MUSIC; empty for a value outside the enumeration.
std::string_view AudioTypeName(AudioType type);
