/*
 * Loads and writes creature catalogues as JSON for asset types that offer GetClassName and a
 * dataList of creatures. Both directions use the asset's own class name.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/AssetJson.h"

// The file form both creature catalogues share: {"class": ..., "dataList": [creature...]}.
class CreatureCatalogJson {
public:
    template <typename Asset>
    static std::unique_ptr<Asset> Load(const std::filesystem::path& path, engine::Log& log) {
        // The asset is built apart and handed to the caller only when complete, so an entry that
        // throws midway discards the whole load instead of leaving a shortened catalogue.
        auto asset = std::make_unique<Asset>();
        const auto document = AssetJson::ReadFile(path, asset->GetClassName(), log);
        if (!document) return nullptr;
        try {
            AssetJson::ForEachEntry(*document, "dataList", [&](const AssetJson::Json& json) {
                auto& item = asset->dataList.emplace_back();
                AssetJson::CreatureFromJson(json, item);
            });
        } catch (const std::exception& e) {
            AssetJson::LogMalformed(path, e.what(), log);
            return nullptr;
        }
        return asset;
    }

    template <typename Asset>
    static std::string Text(const Asset& asset) {
        auto document = AssetJson::Document(asset.GetClassName());
        auto& list = document["dataList"] = AssetJson::Json::array();
        // Entries are written in dataList order, so unchanged data keeps its order between runs.
        for (const auto& item : asset.dataList) list.push_back(AssetJson::ToJson(item));
        return AssetJson::Dump(document);
    }
};
