#pragma once
#include "game/content/MixType.h"

// An entry of the saved and favourite lists; matched by creatureIndex alone, except that a
// deletion from the collection also matches the type.
struct CreatureDataItem {
    int creatureIndex = 0;
    MixType type = MixType::Mix2;
    bool operator==(const CreatureDataItem&) const = default;
};
