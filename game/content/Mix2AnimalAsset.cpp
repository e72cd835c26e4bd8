/*
 * Answers queries over dataList by linear scans and leaves reading and writing to the shared JSON
 * helpers. The pointers handed out refer to elements of dataList, so adding to or replacing that
 * list invalidates them. GetListCreatureContains can start a search, and GetSubListFromList
 * narrows its result without going back to the catalogue.
 */
#include "game/content/Mix2AnimalAsset.h"

#include "game/content/CreatureCatalogJson.h"

std::vector<const Mix2AnimalItem*> Mix2AnimalAsset::GetListCreatureContains(
    AnimalNameEnum animalType) const {
    std::vector<const Mix2AnimalItem*> found;
    for (const auto& item : dataList)
        if (item.Contains(animalType)) found.push_back(&item);
    return found;
}

const Mix2AnimalItem* Mix2AnimalAsset::GetItemByIndex(int index) const {
    for (const auto& item : dataList)
        if (item.Index == index) return &item;
    return nullptr;
}

const Mix2AnimalItem* Mix2AnimalAsset::GetItemByAnimal(AnimalNameEnum type1,
                                                       AnimalNameEnum type2) const {
    // Without the size test, a record with ids 1, 2 and 3 would match a query for 1 and 2.
    for (const auto& item : dataList)
        if (item.AnimalIds.size() == 2 && item.Contains(type1) && item.Contains(type2))
            return &item;
    return nullptr;
}

std::vector<const Mix2AnimalItem*> Mix2AnimalAsset::GetSubListFromList(
    const std::vector<const Mix2AnimalItem*>& list, AnimalNameEnum animalType) {
    std::vector<const Mix2AnimalItem*> found;
    // Null entries are skipped, and the input list is left unchanged.
    for (const auto* item : list)
        if (item && item->Contains(animalType)) found.push_back(item);
    return found;
}

std::unique_ptr<Mix2AnimalAsset> Mix2AnimalAsset::LoadFromFile(const std::filesystem::path& path,
                                                               engine::Log& log) {
    return CreatureCatalogJson::Load<Mix2AnimalAsset>(path, log);
}

std::string Mix2AnimalAsset::ToJsonText() const {
    return CreatureCatalogJson::Text(*this);
}

bool Mix2AnimalAsset::SaveToFile(const std::filesystem::path& path) const {
    return AssetJson::WriteFile(path, ToJsonText());
}
