#pragma once
#include "game/content/Mix2AnimalItem.h"

// One creature of the three-animal catalogue: the same record, made of three animals.
struct Mix3AnimalItem : Mix2AnimalItem {
    Mix3AnimalItem() { AnimalIds.reserve(3); }
};
