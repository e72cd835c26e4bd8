/*
 * Works out and draws what a grid says about creatures already found. Apply adds a cell's animal
 * to the picks: if that fills the mode's set, IsFound decides a check mark, otherwise CountWith
 * supplies a found and total count. Both resolve a set of animals through Lookup and ask the
 * discovery data about the resulting creature's index, so check and count agree. A null catalogue
 * for the mode gives no check and a zero count.
 */
#include "game/screens/creation/pick/FoundMarks.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalItem.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/screens/creation/pick/AnimalUIItem.h"

namespace FoundMarks {

namespace {

size_t Size(MixType mode) {
    return mode == MixType::Mix2 ? 2 : 3;
}

const Mix2AnimalItem* Lookup(const std::vector<AnimalNameEnum>& a, MixType mode,
                             const Mix2AnimalAsset* mix2, const Mix3AnimalAsset* mix3) {
    // A list of the wrong length has no creature, and the test also keeps the fixed indexes below
    // within bounds.
    if (a.size() != Size(mode)) return nullptr;
    if (mode == MixType::Mix2) return mix2 ? mix2->GetItemByAnimal(a[0], a[1]) : nullptr;
    return mix3 ? mix3->GetItemByAnimal(a[0], a[1], a[2]) : nullptr;
}

template <class Item>
Count CountIn(const std::vector<Item>& list, const std::vector<AnimalNameEnum>& animals,
              MixType mode, const DataDiscovery& discovery, const Mix2AnimalAsset* mix2,
              const Mix3AnimalAsset* mix3) {
    Count c;
    std::set<std::vector<AnimalNameEnum>> sets;
    for (const Item& item : list) {
        if (item.AnimalIds.size() != Size(mode)) continue;
        if (!std::all_of(animals.begin(), animals.end(),
                         [&](AnimalNameEnum a) { return item.Contains(a); }))
            continue;
        std::vector<AnimalNameEnum> ids = item.AnimalIds;
        // Sorted so that the same animals in another order form the same key: entries {1, 2} and
        // {2, 1} both become {1, 2} and add one to the total, not two.
        std::sort(ids.begin(), ids.end());
        if (!sets.insert(ids).second) continue;
        ++c.total;
        // The creature this set of animals reveals, which is the one the player can find.
        const Mix2AnimalItem* made = Lookup(ids, mode, mix2, mix3);
        if (made && discovery.IsDiscovered(made->Index, mode)) ++c.found;
    }
    return c;
}

}  // namespace

Count CountWith(const std::vector<AnimalNameEnum>& animals, MixType mode,
                const DataDiscovery& discovery, const Mix2AnimalAsset* mix2,
                const Mix3AnimalAsset* mix3) {
    if (mode == MixType::Mix2)
        return mix2 ? CountIn(mix2->dataList, animals, mode, discovery, mix2, mix3) : Count{};
    return mix3 ? CountIn(mix3->dataList, animals, mode, discovery, mix2, mix3) : Count{};
}

bool IsFound(const std::vector<AnimalNameEnum>& animals, MixType mode,
             const DataDiscovery& discovery, const Mix2AnimalAsset* mix2,
             const Mix3AnimalAsset* mix3) {
    const Mix2AnimalItem* made = Lookup(animals, mode, mix2, mix3);
    return made && discovery.IsDiscovered(made->Index, mode);
}

void Apply(const std::vector<AnimalUIItem*>& cells, MixType mode,
           const std::vector<AnimalNameEnum>& picked) {
    auto* dm = DataManager::Instance();
    auto* discovery = dm ? dm->GetData<DataDiscovery>() : nullptr;
    auto* mix2 = dm ? dm->GetAsset<Mix2AnimalAsset>() : nullptr;
    auto* mix3 = dm ? dm->GetAsset<Mix3AnimalAsset>() : nullptr;
    // With Mix2 one earlier pick makes this true; with Mix3 it takes two, so zero or one pick
    // there gives counts.
    const bool completes = picked.size() + 1 == Size(mode);
    for (AnimalUIItem* cell : cells) {
        if (!cell) continue;
        // A hidden cell is treated as having no animal, so its marks are cleared below rather than
        // left from an earlier pass.
        const AnimalItem* animal = cell->gameObject->activeSelf() ? cell->Item() : nullptr;
        bool check = false;
        std::string count;
        if (animal && discovery) {
            std::vector<AnimalNameEnum> with = picked;
            with.push_back(animal->AnimalId);
            if (completes) {
                check = IsFound(with, mode, *discovery, mix2, mix3);
            } else {
                const Count c = CountWith(with, mode, *discovery, mix2, mix3);
                count = std::to_string(c.found) + " / " + std::to_string(c.total);
            }
        }
        if (cell->goFound) cell->goFound->SetActive(check);
        if (cell->txtFound) cell->txtFound->text = count;
        // An empty string means no count applies; a count of nothing still reads "0 / 0" and is
        // shown.
        if (cell->goFoundCount) cell->goFoundCount->SetActive(!count.empty());
    }
}

}  // namespace FoundMarks
