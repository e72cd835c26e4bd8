#pragma once
#include "game/content/MixType.h"

// A reference to one creature: its Index in the catalogue that Type names.
struct CreatureDataInfo {
    int Index = 0;
    MixType Type = MixType::Mix2;
};
