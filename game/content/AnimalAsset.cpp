/*
 * Reads the animal catalogue from its JSON file, finds animals in it and writes it back, leaving
 * the record format and the file checks to AssetJson.
 */
#include "game/content/AnimalAsset.h"

#include "game/content/AssetJson.h"

const AnimalItem* AnimalAsset::GetData(AnimalNameEnum animalType) const {
    // Should two entries share an identifier, the earlier one wins.
    for (const auto& item : dataList)
        if (item.AnimalId == animalType) return &item;
    return nullptr;
}

std::unique_ptr<AnimalAsset> AnimalAsset::LoadFromFile(const std::filesystem::path& path,
                                                       engine::Log& log) {
    auto asset = std::make_unique<AnimalAsset>();
    const auto document = AssetJson::ReadFile(path, asset->GetClassName(), log);
    if (!document) return nullptr;
    try {
        AssetJson::ForEachEntry(*document, "dataList", [&](const AssetJson::Json& item) {
            asset->dataList.push_back(AssetJson::AnimalItemFromJson(item));
        });
    } catch (const std::exception& e) {
        AssetJson::LogMalformed(path, e.what(), log);
        // One bad entry drops the whole catalogue, including the entries already read.
        return nullptr;
    }
    return asset;
}

std::string AnimalAsset::ToJsonText() const {
    auto document = AssetJson::Document(GetClassName());
    // The reference points into document, and ordered_json may move its members when a key is
    // added, so add none while filling the list.
    auto& list = document["dataList"] = AssetJson::Json::array();
    for (const auto& item : dataList) list.push_back(AssetJson::ToJson(item));
    return AssetJson::Dump(document);
}

bool AnimalAsset::SaveToFile(const std::filesystem::path& path) const {
    return AssetJson::WriteFile(path, ToJsonText());
}
