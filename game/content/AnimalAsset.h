#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/GameAsset.h"
#include "game/content/AnimalItem.h"

// The animal catalogue. Its order is the order in which the two-animal screen offers the
// first animal. Read-only while the game runs, so pointers into dataList stay valid.
class AnimalAsset : public GameAsset {
public:
    std::string GetClassName() const override { return "AnimalAsset"; }

    // The first animal with the identifier, or null.
    const AnimalItem* GetData(AnimalNameEnum animalType) const;
    const std::vector<AnimalItem>& GetListAnimal() const { return dataList; }

    // The asset file form; a missing or malformed file is logged and gives null.
    static std::unique_ptr<AnimalAsset> LoadFromFile(const std::filesystem::path& path,
                                                     engine::Log& log);
    bool SaveToFile(const std::filesystem::path& path) const;
    std::string ToJsonText() const;

    std::vector<AnimalItem> dataList;
};
