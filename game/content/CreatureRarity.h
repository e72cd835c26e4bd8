#pragma once
#include <string>
#include <vector>

#include "game/content/AnimalNameEnum.h"
#include "game/content/MixType.h"
#include "game/content/RarityEnum.h"

class AnimalAsset;
struct Mix2AnimalItem;

// The one rule from a creature's animals to its star value and rarity class, shared by the
// power table, the result reveal, the collection and the battle card.
class CreatureRarity {
public:
    // The animals' Rarity added up as 32-bit floats (an animal the catalogue lacks adds
    // nothing), minus 5 for a three-animal creature.
    static float RaritySum(const std::vector<AnimalNameEnum>& animalIds, MixType type,
                           const AnimalAsset& animals);
    // The sum taken to the nearest integer, an exact half to the even neighbour
    // (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). Sums beyond any real star value are clamped.
    static int StarValue(float raritySum);
    static int StarValueOf(const Mix2AnimalItem& creature, MixType type,
                           const AnimalAsset& animals);
    // 10 and more Legendary, 8-9 Epic, 6-7 Very_Rare, 4-5 Rare, 3 or less Common.
    static RarityEnum GetRarity(int starValue);
    // The rarity in words with the star value ("Very Rare 7"), so it reads without the stars'
    // colours; empty for a star value of 0 or less.
    static std::string Label(int starValue);
};
