/*
 * Maps rarity values to their text, with the label derived from the name so that the two cannot
 * drift apart.
 */
#include "game/content/RarityEnum.h"

#include <algorithm>

std::string RarityEnumName(RarityEnum rarity) {
    switch (rarity) {
        case RarityEnum::Common:
            return "Common";
        case RarityEnum::Rare:
            return "Rare";
        case RarityEnum::Very_Rare:
            return "Very_Rare";
        case RarityEnum::Epic:
            return "Epic";
        case RarityEnum::Legendary:
            return "Legendary";
    }
    // Reached by a value cast from outside 1 to 5, such as 0; its label is empty as well.
    return {};
}

std::string RarityEnumLabel(RarityEnum rarity) {
    std::string label = RarityEnumName(rarity);
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}
