/*
 * Keeps the player's running counts in memory and writes the whole record out after each counted
 * event. BeginFight raises a flag that EndFight and LeaveFight lower, so a second outcome for the
 * same fight is ignored. The flag is not part of the saved record. The catalogue tally at the end
 * is separate from it: it works only on what the caller passes in and saves nothing.
 */
#include "game/data/DataStatistics.h"

#include <algorithm>
#include <set>

#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"

DataStatistics* DataStatistics::Get() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetData<DataStatistics>() : nullptr;
}

void DataStatistics::NewData() {
    dataSave = {};
    SaveData();
}

// A count that fails to reach the disk stays in memory and goes out with the next one.
engine::SaveResult DataStatistics::SaveData() {
    auto* dm = DataManager::Instance();
    return dm ? dm->SaveData(GetName(), dataSave) : engine::SaveResult{true, {}, {}};
}

void DataStatistics::LoadData() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    if (auto loaded = dm->LoadData<DataSaveStatistics>(GetName())) dataSave = *loaded;
}

void DataStatistics::CountCreation() {
    ++dataSave.creationsMade;
    SaveData();
}

void DataStatistics::BeginFight(int teamPower) {
    fightRunning_ = true;
    // The best power is taken at the start, so a fight later lost or left counts towards it too.
    dataSave.bestTeamPower = std::max(dataSave.bestTeamPower, teamPower);
    SaveData();
}

void DataStatistics::EndFight(bool won) {
    if (!fightRunning_) return;
    fightRunning_ = false;
    if (won) {
        ++dataSave.fightsWon;
        ++dataSave.currentWinStreak;
        dataSave.bestWinStreak = std::max(dataSave.bestWinStreak, dataSave.currentWinStreak);
    } else {
        ++dataSave.fightsLost;
        dataSave.currentWinStreak = 0;
    }
    SaveData();
}

// The win streak is not touched: three wins, a fight left and another win make a streak of four.
void DataStatistics::LeaveFight() {
    if (!fightRunning_) return;
    fightRunning_ = false;
    ++dataSave.fightsLeft;
    SaveData();
}

namespace {

template <class Item>
void CountCatalogue(const std::vector<Item>& list, MixType mode, const DataDiscovery& discovery,
                    const AnimalAsset& animals, DataStatistics::RarityCounts& counts) {
    std::set<int> seen;
    for (const Item& c : list) {
        // A repeated index is skipped before either count, so `found` cannot exceed `total`.
        if (!seen.insert(c.Index).second) continue;
        const int rarity =
            int(CreatureRarity::GetRarity(CreatureRarity::StarValueOf(c, mode, animals)));
        // The clamp keeps the slot inside the five counts: rarity 1 goes to slot 0, and a 7 would
        // go to slot 4.
        DataStatistics::RarityCount& n = counts[size_t(std::clamp(rarity, 1, 5) - 1)];
        ++n.total;
        if (discovery.IsDiscovered(c.Index, mode)) ++n.found;
    }
}

}  // namespace

DataStatistics::RarityCounts DataStatistics::DiscoveredByRarity(MixType mode,
                                                                const DataDiscovery& discovery,
                                                                const Mix2AnimalAsset* mix2,
                                                                const Mix3AnimalAsset* mix3,
                                                                const AnimalAsset& animals) {
    RarityCounts counts{};
    // A missing catalogue leaves all five counts at zero.
    if (mode == MixType::Mix2 && mix2)
        CountCatalogue(mix2->dataList, mode, discovery, animals, counts);
    if (mode == MixType::Mix3 && mix3)
        CountCatalogue(mix3->dataList, mode, discovery, animals, counts);
    return counts;
}
