#pragma once
#include <string>
#include <vector>

#include "game/content/AnimalNameEnum.h"
#include "game/content/CreatureInfo.h"

// One creature of the two-animal catalogue (and the base of the three-animal record).
struct Mix2AnimalItem {
    Mix2AnimalItem() { AnimalIds.reserve(2); }
    virtual ~Mix2AnimalItem() = default;
    Mix2AnimalItem(const Mix2AnimalItem&) = default;
    Mix2AnimalItem& operator=(const Mix2AnimalItem&) = default;
    Mix2AnimalItem(Mix2AnimalItem&&) = default;
    Mix2AnimalItem& operator=(Mix2AnimalItem&&) = default;

    // Same count, and every entry of checkId occurs in AnimalIds (membership, not
    // multiplicity).
    bool HasSameIdList(const std::vector<int>& checkId) const;
    // Whether AnimalIds holds the animal.
    bool Contains(AnimalNameEnum animal) const;

    int Index = 0;
    std::vector<AnimalNameEnum> AnimalIds;
    std::string Name;
    std::string Icon;  // picture name; empty when the creature has no picture
    CreatureInfo Info;
};
