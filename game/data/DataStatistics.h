#pragma once
#include <array>

#include "game/content/MixType.h"
#include "game/data/DataSaveStatistics.h"
#include "game/data/GameData.h"

class AnimalAsset;
class Mix2AnimalAsset;
class Mix3AnimalAsset;
class DataDiscovery;

// The player's lasting progress: creations, fights and their outcomes, win streaks and the
// strongest team fielded, each counted (and saved) when it happens, under its own preference
// key. A fight counts once: won, lost, or left for home before it ended.
class DataStatistics : public GameData {
public:
    DataSaveStatistics dataSave;

    // The game's record, or null before the data store is there.
    static DataStatistics* Get();

    void NewData() override;
    engine::SaveResult SaveData() override;
    void LoadData() override;

    // A reveal of a creature has started.
    void CountCreation();
    // A fight has started with the player's team at this total power.
    void BeginFight(int teamPower);
    // The running fight is decided; nothing when no fight runs (already counted or left).
    void EndFight(bool won);
    // The player went home from the running fight; nothing when no fight runs.
    void LeaveFight();
    bool FightRunning() const { return fightRunning_; }

    // Discovered and catalogue counts for each rarity (index RarityEnum - 1) of one mode.
    struct RarityCount {
        int found = 0;
        int total = 0;
    };
    using RarityCounts = std::array<RarityCount, 5>;
    // Each catalogue index counts once, as the lookups find only its first entry.
    static RarityCounts DiscoveredByRarity(MixType mode, const DataDiscovery& discovery,
                                           const Mix2AnimalAsset* mix2, const Mix3AnimalAsset* mix3,
                                           const AnimalAsset& animals);

private:
    bool fightRunning_ = false;
};
