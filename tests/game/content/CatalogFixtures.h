/*
 * Builds catalogue records from just an id or index, the animals and a rarity, leaving the other
 * fields at their defaults, so that tests can write their tables inline.
 */
#pragma once
#include <initializer_list>
#include <vector>

#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

// Small hand-made catalogues for the lookup and power tests.
namespace fixtures {

inline AnimalItem Animal(AnimalNameEnum id, float rarity, bool locked = false) {
    AnimalItem item;
    item.AnimalId = id;
    item.Name = std::string(AnimalNameToString(id));
    item.Rarity = rarity;
    item.isLock = locked;
    return item;
}

// The number of ids is not checked against the record type, which lets a test put three animals
// into a two-animal record to try the size rule.
template <typename Item>
Item Creature(int index, std::initializer_list<AnimalNameEnum> ids) {
    Item item;
    item.Index = index;
    item.AnimalIds = ids;
    item.Name = "creature " + std::to_string(index);
    return item;
}

inline Mix2AnimalItem Mix2(int index, std::initializer_list<AnimalNameEnum> ids) {
    return Creature<Mix2AnimalItem>(index, ids);
}

inline Mix3AnimalItem Mix3(int index, std::initializer_list<AnimalNameEnum> ids) {
    return Creature<Mix3AnimalItem>(index, ids);
}

}  // namespace fixtures
