#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/GameAsset.h"
#include "game/content/CreaturePowerGroup.h"

class AnimalAsset;
class Mix2AnimalAsset;
class Mix3AnimalAsset;

// The power table: rows tying a star value to a battle power, and the stored groups of
// creatures per row, rebuilt offline by RefreshGroupData. The game only reads them.
class CreaturePowerAsset : public GameAsset {
public:
    std::string GetClassName() const override { return "CreaturePowerAsset"; }

    // The first group listing the creature; index and catalogue must both match.
    const CreaturePowerGroup* GetCreaturePowerByIndex(int index, MixType type) const;
    const CreaturePowerGroup* GetCreaturePowerGroupByPower(int power) const;
    const CreaturePowerGroup* GetCreaturePowerGroupByRarity(int rarity) const;
    const CreaturePower* GetCreaturePower(int rarity) const;
    const std::vector<CreaturePower>& GetDataList() const { return dataList; }
    const std::vector<CreaturePowerGroup>& GetCreaturePowerGroupList() const {
        return groupDataList;
    }

    // "Refresh Group Data": one group per row, then every creature of both catalogues into
    // the first group whose Rarity is its star value (none when no row has it).
    void RefreshGroupData();

    // The file holds the rows and the groups; the catalogue references are authoring-only.
    static std::unique_ptr<CreaturePowerAsset> LoadFromFile(const std::filesystem::path& path,
                                                            engine::Log& log);
    bool SaveToFile(const std::filesystem::path& path) const;
    std::string ToJsonText() const;

    std::vector<CreaturePower> dataList;
    std::vector<CreaturePowerGroup> groupDataList;
    const AnimalAsset* animalAsset = nullptr;
    const Mix2AnimalAsset* mix2AnimalAsset = nullptr;
    const Mix3AnimalAsset* mix3AnimalAsset = nullptr;

private:
    CreaturePowerGroup* FindGroupByRarity(int rarity);
};
