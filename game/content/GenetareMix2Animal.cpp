/*
 * Joins a two-animal creature table with its description and skill texts into a preview, then
 * appends that preview to the catalogue. GetData must succeed before the add command has anything
 * to append. Both commands are also reachable through RunCommand by label.
 */
#include "game/content/GenetareMix2Animal.h"

#include "game/content/CatalogText.h"
#include "game/content/CreatureTexts.h"
#include "game/content/Mix2AnimalAsset.h"

bool GenetareMix2Animal::GetData() {
    shownDataList.clear();
    lastError_.clear();
    const auto cells = CatalogText::SplitCells(textAssetData_SimpleData);
    const int rows = CatalogText::RowCount(cells.size(), kColumns);
    CreatureTexts texts;
    // Checked before any record is built, so a short text leaves the preview empty and the reason
    // in lastError_.
    if (!texts.Load(textAssetData_Introdution, textAssetData_Location, rows, lastError_))
        return false;
    for (int row = 1; row <= rows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * kColumns;
        const std::string animals = CatalogText::Trim(cells[at + 1]);
        Mix2AnimalItem item;
        item.Index = CatalogText::ParseInt(cells[at]);
        // Underscores stay inside an animal name here but split the icon tokens below:
        // "SNOW_FOX.LION" gives two animals and three tokens. A doubled separator adds an entry
        // for the empty piece.
        for (const auto& piece : CatalogText::Split(animals, " ."))
            item.AnimalIds.push_back(CatalogText::ParseAnimal(piece));
        item.Icon = GetSpriteByName(CatalogText::Split(animals, "_ ."));
        item.Name = CatalogText::UnderscoresToSpaces(CatalogText::Trim(cells[at + 2]));
        // Table row and text line share the same number, so line order must follow row order.
        item.Info = texts.InfoForRow(row);
        shownDataList.push_back(std::move(item));
    }
    return true;
}

bool GenetareMix2Animal::AddNewDataToAnimalMix2() {
    if (!mix2AnimalAsset) return false;
    mix2AnimalAsset->dataList.insert(mix2AnimalAsset->dataList.end(), shownDataList.begin(),
                                     shownDataList.end());
    return true;
}

bool GenetareMix2Animal::RunCommand(std::string_view label) {
    if (label == kCommandGetData) return GetData();
    if (label == kCommandAdd) return AddNewDataToAnimalMix2();
    return false;
}

std::string GenetareMix2Animal::GetSpriteByName(const std::vector<std::string>& tokens) const {
    return CatalogText::GetSpriteByName(tokens, listSprite);
}
