/*
 * Keeps the set of revealed creatures in two forms that must agree: dataSave.discoveredList is
 * what gets stored, in order of discovery, and known_ holds the same (index, type) pairs for
 * lookup. Loading or resetting replaces the list and then rebuilds the set from it, while a new
 * discovery goes through Add, which extends both.
 */
#include "game/data/DataDiscovery.h"

#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"

void DataDiscovery::Initiate() {
    // The user record is loaded first; every creature it keeps was revealed to be kept. An
    // entry that names no creature of the catalogues is no discovery.
    auto* dm = DataManager::Instance();
    DataUser* user = dm ? dm->GetData<DataUser>() : nullptr;
    if (!user) return;
    std::set<std::pair<int, int>> catalogue;
    if (auto* mix2 = dm->GetAsset<Mix2AnimalAsset>())
        for (const Mix2AnimalItem& c : mix2->dataList)
            catalogue.insert({c.Index, int(MixType::Mix2)});
    if (auto* mix3 = dm->GetAsset<Mix3AnimalAsset>())
        for (const Mix3AnimalItem& c : mix3->dataList)
            catalogue.insert({c.Index, int(MixType::Mix3)});
    // Add does not save, so one save at the end covers all the creatures taken over, and a start
    // that finds nothing new makes none.
    bool grew = false;
    for (const auto* list : {&user->dataSave.savedCreatureList, &user->dataSave.savedFavoriteList})
        for (const CreatureDataItem& c : *list) {
            // A list entry may carry a type that is neither catalogue's number; a stored 5 is
            // looked up, and recorded, as Mix3.
            const MixType type = CatalogueOf(c.type);
            if (catalogue.count({c.creatureIndex, int(type)})) grew |= Add(c.creatureIndex, type);
        }
    if (grew) SaveData();
}

void DataDiscovery::NewData() {
    dataSave = {};
    Rebuild();
    SaveData();
}

engine::SaveResult DataDiscovery::SaveData() {
    auto* dm = DataManager::Instance();
    // Without a manager nothing is written, yet the result reads as a success.
    return dm ? dm->SaveData(GetName(), dataSave) : engine::SaveResult{true, {}, {}};
}

void DataDiscovery::LoadData() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    if (auto loaded = dm->LoadData<DataSaveDiscovery>(GetName())) dataSave = std::move(*loaded);
    Rebuild();
}

// Keeps the first of equal entries and so the order: (4, Mix2), (7, Mix3), (4, Mix2) becomes (4,
// Mix2), (7, Mix3).
void DataDiscovery::Rebuild() {
    known_.clear();
    std::vector<CreatureDataItem> once;
    once.reserve(dataSave.discoveredList.size());
    for (const CreatureDataItem& c : dataSave.discoveredList)
        if (known_.insert({c.creatureIndex, int(c.type)}).second) once.push_back(c);
    dataSave.discoveredList = std::move(once);
}

bool DataDiscovery::Add(int index, MixType mixType) {
    mixType = CatalogueOf(mixType);
    if (!known_.insert({index, int(mixType)}).second) return false;
    dataSave.discoveredList.push_back({index, mixType});
    return true;
}

bool DataDiscovery::RecordDiscovered(int index, MixType mixType) {
    if (!Add(index, mixType)) return false;
    SaveData();
    return true;
}

bool DataDiscovery::IsDiscovered(int index, MixType mixType) const {
    return known_.count({index, int(CatalogueOf(mixType))}) != 0;
}

std::pair<int, int> DataDiscovery::CountIn(const Mix2AnimalAsset* mix2,
                                           const Mix3AnimalAsset* mix3) const {
    // Each catalogue index counts once, as the lookups find only its first entry.
    std::set<int> seen2, seen3;
    int found = 0;
    if (mix2)
        for (const Mix2AnimalItem& c : mix2->dataList)
            if (seen2.insert(c.Index).second && IsDiscovered(c.Index, MixType::Mix2)) ++found;
    if (mix3)
        for (const Mix3AnimalItem& c : mix3->dataList)
            if (seen3.insert(c.Index).second && IsDiscovered(c.Index, MixType::Mix3)) ++found;
    // Indices are distinct only within a catalogue: two-animal indices 1, 1, 2 and three-animal
    // index 1 give a total of 3.
    return {found, int(seen2.size() + seen3.size())};
}
