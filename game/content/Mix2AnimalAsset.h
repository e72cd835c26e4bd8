#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/GameAsset.h"
#include "game/content/Mix2AnimalItem.h"

// The catalogue of creatures made of two animals. Lookups scan front to back and return
// pointers into dataList (never copies); the catalogue is read-only while the game runs.
class Mix2AnimalAsset : public GameAsset {
public:
    std::string GetClassName() const override { return "Mix2AnimalAsset"; }

    // Every creature that holds the animal, in catalogue order; empty if none.
    std::vector<const Mix2AnimalItem*> GetListCreatureContains(AnimalNameEnum animalType) const;
    // The first creature with the index, or null.
    const Mix2AnimalItem* GetItemByIndex(int index) const;
    // The first creature of exactly two animals that holds both; the order of the arguments
    // does not matter and (DOG, DOG) finds the first creature holding DOG.
    const Mix2AnimalItem* GetItemByAnimal(AnimalNameEnum type1, AnimalNameEnum type2) const;
    const std::vector<Mix2AnimalItem>& GetListCreature() const { return dataList; }
    // The entries of the list that hold the animal, in the list's order.
    static std::vector<const Mix2AnimalItem*> GetSubListFromList(
        const std::vector<const Mix2AnimalItem*>& list, AnimalNameEnum animalType);

    static std::unique_ptr<Mix2AnimalAsset> LoadFromFile(const std::filesystem::path& path,
                                                         engine::Log& log);
    bool SaveToFile(const std::filesystem::path& path) const;
    std::string ToJsonText() const;

    std::vector<Mix2AnimalItem> dataList;
};
