#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/GameAsset.h"
#include "game/content/Mix3AnimalItem.h"

// The catalogue of creatures made of three animals. Its order is the order in which the
// three-animal screen offers its first animal.
class Mix3AnimalAsset : public GameAsset {
public:
    std::string GetClassName() const override { return "Mix3AnimalAsset"; }

    std::vector<const Mix3AnimalItem*> GetListCreatureContains(AnimalNameEnum animalType) const;
    const Mix3AnimalItem* GetItemByIndex(int index) const;
    // The first creature of exactly three animals that holds all three, in any order.
    const Mix3AnimalItem* GetItemByAnimal(AnimalNameEnum type1, AnimalNameEnum type2,
                                          AnimalNameEnum type3) const;
    const std::vector<Mix3AnimalItem>& GetListCreature() const { return dataList; }
    static std::vector<const Mix3AnimalItem*> GetSubListFromList(
        const std::vector<const Mix3AnimalItem*>& list, AnimalNameEnum animalType);

    static std::unique_ptr<Mix3AnimalAsset> LoadFromFile(const std::filesystem::path& path,
                                                         engine::Log& log);
    bool SaveToFile(const std::filesystem::path& path) const;
    std::string ToJsonText() const;

    std::vector<Mix3AnimalItem> dataList;
};
