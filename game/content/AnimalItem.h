#pragma once
#include <string>

#include "game/content/AnimalNameEnum.h"

// One animal of the catalogue.
struct AnimalItem {
    AnimalNameEnum AnimalId = AnimalNameEnum::Mouse;
    std::string Name;
    std::string Icon;  // picture name; empty when the animal has no picture
    float Rarity = 0.0f;
    bool isLock = false;
};
