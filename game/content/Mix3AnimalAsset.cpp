/*
 * Holds the lookups of the three-animal catalogue, which scan dataList from the front, and its
 * JSON reading and writing. Results point into dataList and stay valid only while that list is
 * neither resized nor replaced. A pick can be narrowed step by step: GetListCreatureContains for
 * the first animal, then GetSubListFromList for each further one.
 */
#include "game/content/Mix3AnimalAsset.h"

#include "game/content/CreatureCatalogJson.h"

std::vector<const Mix3AnimalItem*> Mix3AnimalAsset::GetListCreatureContains(
    AnimalNameEnum animalType) const {
    std::vector<const Mix3AnimalItem*> found;
    for (const auto& item : dataList)
        if (item.Contains(animalType)) found.push_back(&item);
    return found;
}

const Mix3AnimalItem* Mix3AnimalAsset::GetItemByIndex(int index) const {
    // Where two records share an index, the earlier one hides the later.
    for (const auto& item : dataList)
        if (item.Index == index) return &item;
    return nullptr;
}

const Mix3AnimalItem* Mix3AnimalAsset::GetItemByAnimal(AnimalNameEnum type1, AnimalNameEnum type2,
                                                       AnimalNameEnum type3) const {
    // Each animal is tested on its own, so a query for 1, 1, 2 also finds a record with ids 1, 2,
    // 3.
    for (const auto& item : dataList)
        if (item.AnimalIds.size() == 3 && item.Contains(type1) && item.Contains(type2) &&
            item.Contains(type3))
            return &item;
    return nullptr;
}

std::vector<const Mix3AnimalItem*> Mix3AnimalAsset::GetSubListFromList(
    const std::vector<const Mix3AnimalItem*>& list, AnimalNameEnum animalType) {
    std::vector<const Mix3AnimalItem*> found;
    // Catalogue order carries over, because matches are appended as they are met.
    for (const auto* item : list)
        if (item && item->Contains(animalType)) found.push_back(item);
    return found;
}

std::unique_ptr<Mix3AnimalAsset> Mix3AnimalAsset::LoadFromFile(const std::filesystem::path& path,
                                                               engine::Log& log) {
    return CreatureCatalogJson::Load<Mix3AnimalAsset>(path, log);
}

std::string Mix3AnimalAsset::ToJsonText() const {
    return CreatureCatalogJson::Text(*this);
}

bool Mix3AnimalAsset::SaveToFile(const std::filesystem::path& path) const {
    return AssetJson::WriteFile(path, ToJsonText());
}
