#pragma once
#include <vector>

#include "game/content/AnimalNameEnum.h"
#include "game/content/MixType.h"

class AnimalUIItem;
class DataDiscovery;
class Mix2AnimalAsset;
class Mix3AnimalAsset;

// What the mixing grids say of the creatures already found: a partner that completes a
// discovered creature with the animals picked so far carries a check; an animal that does not
// yet complete one shows how many of the creatures it can still make are found ("k / n").
namespace FoundMarks {

struct Count {
    int found = 0;
    int total = 0;
    bool operator==(const Count&) const = default;
};

// The creatures of the mode's catalogue holding every animal of `animals`, one per set of
// animals (the one the lookup finds), and how many of them are discovered.
Count CountWith(const std::vector<AnimalNameEnum>& animals, MixType mode,
                const DataDiscovery& discovery, const Mix2AnimalAsset* mix2,
                const Mix3AnimalAsset* mix3);

// Whether the creature of exactly these animals is discovered (false when there is none).
bool IsFound(const std::vector<AnimalNameEnum>& animals, MixType mode,
             const DataDiscovery& discovery, const Mix2AnimalAsset* mix2,
             const Mix3AnimalAsset* mix3);

// Marks each shown cell for the picks made so far on the screen of that mode.
void Apply(const std::vector<AnimalUIItem*>& cells, MixType mode,
           const std::vector<AnimalNameEnum>& picked);

}  // namespace FoundMarks
