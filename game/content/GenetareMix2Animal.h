#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Mix2AnimalItem.h"

class Mix2AnimalAsset;

// Authoring-time import of the two-animal creatures (Index,Animals,Name) with their
// description and skill texts (line k of each text belongs to data row k).
class GenetareMix2Animal {
public:
    static constexpr std::string_view kCommandGetData = "GetData";
    static constexpr std::string_view kCommandAdd = "Add new data to animal mix 2";
    static constexpr int kColumns = 3;

    // "GetData": empty the preview, then one record per data row. False, with an empty
    // preview and GetLastError() telling why, when a text has fewer lines than the table rows.
    bool GetData();
    // "Add new data to animal mix 2": append the whole preview (twice duplicates).
    bool AddNewDataToAnimalMix2();
    bool RunCommand(std::string_view label);
    std::string GetSpriteByName(const std::vector<std::string>& tokens) const;
    const std::string& GetLastError() const { return lastError_; }

    Mix2AnimalAsset* mix2AnimalAsset = nullptr;
    std::string textAssetData_SimpleData;
    std::string textAssetData_Introdution;
    std::string textAssetData_Location;
    std::vector<Mix2AnimalItem> shownDataList;
    std::vector<std::string> listSprite;

private:
    std::string lastError_;
};
