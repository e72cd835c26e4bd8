#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Mix3AnimalItem.h"

class Mix3AnimalAsset;

// Authoring-time import of the three-animal creatures; read like the two-animal table, except
// that "_" also separates the animals and the name is taken as written.
class GenetareMix3Animal {
public:
    static constexpr std::string_view kCommandGetData = "GetData";
    static constexpr std::string_view kCommandFill = "FillData";
    static constexpr int kColumns = 3;

    bool GetData();
    // "FillData": replace the catalogue's list with the preview.
    bool FillData();
    bool RunCommand(std::string_view label);
    std::string GetSpriteByName(const std::vector<std::string>& tokens) const;
    const std::string& GetLastError() const { return lastError_; }

    Mix3AnimalAsset* mix3AnimalAsset = nullptr;
    std::string textAssetData_SimpleData;
    std::string textAssetData_Introdution;
    std::string textAssetData_Location;
    std::vector<Mix3AnimalItem> shownDataList;
    std::vector<std::string> listSprite;

private:
    std::string lastError_;
};
