/*
 * Parses the animal table into a preview list and appends that preview to the animal catalogue.
 * The two steps are separate commands, and GetData has to run first, with csvData and listSprite
 * filled. RunCommand maps menu labels to them.
 */
#include "game/content/GenerateOriginAsset.h"

#include "game/content/AnimalAsset.h"
#include "game/content/CatalogText.h"

void GenerateOriginAsset::GetData() {
    shownDataList.clear();
    const auto cells = CatalogText::SplitCells(csvData);
    const int rows = CatalogText::RowCount(cells.size(), kColumns);
    for (int row = 1; row <= rows; ++row) {
        // Row 1 starts at cell 4, just past the header.
        const std::size_t at = static_cast<std::size_t>(row) * kColumns;
        const std::string name = CatalogText::Trim(cells[at + 1]);
        AnimalItem item;
        item.AnimalId = CatalogText::ParseAnimal(name);
        item.Name = CatalogText::UnderscoresToSpaces(name);
        // Underscores separate tokens here, so "snow_fox" needs a picture containing both "snow"
        // and "fox".
        item.Icon = GetSpriteByName(CatalogText::Split(name, " _."));
        item.Rarity = CatalogText::ParseFloat(cells[at + 2]);
        // Any non-blank text locks the animal, even "0".
        item.isLock = !CatalogText::Trim(cells[at + 3]).empty();
        shownDataList.push_back(std::move(item));
    }
}

bool GenerateOriginAsset::AddNewOriginData() {
    if (!animalAsset) return false;
    // The preview is copied, not emptied.
    animalAsset->dataList.insert(animalAsset->dataList.end(), shownDataList.begin(),
                                 shownDataList.end());
    return true;
}

bool GenerateOriginAsset::RunCommand(std::string_view label) {
    if (label == kCommandGetData) {
        GetData();
        return true;
    }
    if (label == kCommandAdd) return AddNewOriginData();
    return false;
}

std::string GenerateOriginAsset::GetSpriteByName(const std::vector<std::string>& tokens) const {
    return CatalogText::GetSpriteByName(tokens, listSprite);
}
