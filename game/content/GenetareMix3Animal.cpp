/*
 * Turns the three table texts into a preview of three-animal records, and copies that preview into
 * the catalogue on a separate command. GetData fills shownDataList and FillData hands it over, so
 * GetData has to succeed first: after a failed read the preview is empty, and FillData would then
 * empty the catalogue too.
 */
#include "game/content/GenetareMix3Animal.h"

#include "game/content/CatalogText.h"
#include "game/content/CreatureTexts.h"
#include "game/content/Mix3AnimalAsset.h"

bool GenetareMix3Animal::GetData() {
    shownDataList.clear();
    lastError_.clear();
    const auto cells = CatalogText::SplitCells(textAssetData_SimpleData);
    const int rows = CatalogText::RowCount(cells.size(), kColumns);
    CreatureTexts texts;
    if (!texts.Load(textAssetData_Introdution, textAssetData_Location, rows, lastError_))
        return false;
    for (int row = 1; row <= rows; ++row) {
        // Cells 0 to 2 are the header, so rows count from 1: row 2 starts at cell 6, with its
        // animals in cell 7 and its name in cell 8.
        const std::size_t at = static_cast<std::size_t>(row) * kColumns;
        const auto pieces = CatalogText::Split(CatalogText::Trim(cells[at + 1]), " _.");
        Mix3AnimalItem item;
        item.Index = CatalogText::ParseInt(cells[at]);
        for (const auto& piece : pieces) item.AnimalIds.push_back(CatalogText::ParseAnimal(piece));
        item.Icon = GetSpriteByName(pieces);
        item.Name = cells[at + 2];
        item.Info = texts.InfoForRow(row);
        shownDataList.push_back(std::move(item));
    }
    return true;
}

bool GenetareMix3Animal::FillData() {
    if (!mix3AnimalAsset) return false;
    mix3AnimalAsset->dataList = shownDataList;
    return true;
}

bool GenetareMix3Animal::RunCommand(std::string_view label) {
    if (label == kCommandGetData) return GetData();
    if (label == kCommandFill) return FillData();
    return false;
}

std::string GenetareMix3Animal::GetSpriteByName(const std::vector<std::string>& tokens) const {
    return CatalogText::GetSpriteByName(tokens, listSprite);
}
