#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AnimalItem.h"

class AnimalAsset;

// Authoring-time import of the animal table (Id,Name,Rarity,Lock) into a preview, then into
// the animal catalogue.
class GenerateOriginAsset {
public:
    static constexpr std::string_view kCommandGetData = "GetData";
    static constexpr std::string_view kCommandAdd = "Add new origin data";
    static constexpr int kColumns = 4;

    // "GetData": empty the preview, then one record per data row, in row order.
    void GetData();
    // "Add new origin data": append the whole preview to the catalogue (twice duplicates).
    // False when there is no target catalogue.
    bool AddNewOriginData();
    // Runs a command by its menu label; false for an unknown label or a failed command.
    bool RunCommand(std::string_view label);
    std::string GetSpriteByName(const std::vector<std::string>& tokens) const;

    AnimalAsset* animalAsset = nullptr;
    std::string csvData;
    std::vector<AnimalItem> shownDataList;
    std::vector<std::string> listSprite;
};
