#pragma once
#include <vector>

#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"

// The creatures of one power row: two-animal ones first, then three-animal ones, each in
// catalogue order.
struct CreaturePowerGroup {
    CreaturePower PowerInfo;
    std::vector<CreatureDataInfo> CreatureList;
};
