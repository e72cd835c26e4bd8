#pragma once
#include <cstdint>
#include <string>

// The five rarity classes; there is no member 0.
enum class RarityEnum : std::int32_t {
    Common = 1,
    Rare = 2,
    Very_Rare = 3,
    Epic = 4,
    Legendary = 5,
};

// The member's name as written ("Very_Rare"); empty for a value that is no member.
std::string RarityEnumName(RarityEnum rarity);

// The class as shown to the player: the member name with every "_" made a space ("Very Rare").
std::string RarityEnumLabel(RarityEnum rarity);
