/*
 * Looks up battle power by star value and sorts creatures into groups, one for each power row.
 * RefreshGroupData derives the groups from the rows and the catalogues, while LoadFromFile takes
 * the stored groups as they are, so after changing rows or creatures the groups are out of date
 * until refreshed. The lookups scan in order, return the first match, and give null when there is
 * none. Their pointers lead into the asset's own vectors and do not survive a refresh or other
 * change to those lists.
 */
#include "game/content/CreaturePowerAsset.h"

#include "game/content/AnimalAsset.h"
#include "game/content/AssetJson.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

// Both parts are compared because a two-animal and a three-animal creature may have the same
// Index.
const CreaturePowerGroup* CreaturePowerAsset::GetCreaturePowerByIndex(int index,
                                                                      MixType type) const {
    for (const auto& group : groupDataList)
        for (const auto& info : group.CreatureList)
            if (info.Index == index && info.Type == type) return &group;
    return nullptr;
}

// When several rows share a power, only the first such group is found.
const CreaturePowerGroup* CreaturePowerAsset::GetCreaturePowerGroupByPower(int power) const {
    for (const auto& group : groupDataList)
        if (group.PowerInfo.Power == power) return &group;
    return nullptr;
}

const CreaturePowerGroup* CreaturePowerAsset::GetCreaturePowerGroupByRarity(int rarity) const {
    for (const auto& group : groupDataList)
        if (group.PowerInfo.Rarity == rarity) return &group;
    return nullptr;
}

// Searches the rows rather than the groups, so it works before any refresh.
const CreaturePower* CreaturePowerAsset::GetCreaturePower(int rarity) const {
    for (const auto& row : dataList)
        if (row.Rarity == rarity) return &row;
    return nullptr;
}

// Gives RefreshGroupData a group it can append to.
CreaturePowerGroup* CreaturePowerAsset::FindGroupByRarity(int rarity) {
    for (auto& group : groupDataList)
        if (group.PowerInfo.Rarity == rarity) return &group;
    return nullptr;
}

// Needs the catalogue pointers set. An asset from LoadFromFile has them null, and refreshing it
// would leave the groups without creatures.
void CreaturePowerAsset::RefreshGroupData() {
    groupDataList.clear();
    // All groups are created before any creature is placed, so groupDataList does not grow while a
    // group pointer is in use. If two rows share a Rarity, the second group stays empty.
    for (const auto& row : dataList)
        groupDataList.push_back(CreaturePowerGroup{CreaturePower{row.Rarity, row.Power}, {}});

    // Without an animal catalogue every animal is unknown and adds nothing.
    const AnimalAsset noAnimals;
    const AnimalAsset& animals = animalAsset ? *animalAsset : noAnimals;
    auto place = [&](const Mix2AnimalItem& creature, MixType type) {
        // For a three-animal creature with rarities 3, 4 and 4 the sum is 11, less 5 is 6, so it
        // goes to the group with Rarity 6. Without such a row it is left out.
        const int key = CreatureRarity::StarValueOf(creature, type, animals);
        if (CreaturePowerGroup* group = FindGroupByRarity(key))
            group->CreatureList.push_back(CreatureDataInfo{creature.Index, type});
    };
    // Two-animal creatures go first, which sets the order within each CreatureList.
    if (mix2AnimalAsset)
        for (const auto& creature : mix2AnimalAsset->dataList) place(creature, MixType::Mix2);
    if (mix3AnimalAsset)
        for (const auto& creature : mix3AnimalAsset->dataList) place(creature, MixType::Mix3);
}

std::unique_ptr<CreaturePowerAsset> CreaturePowerAsset::LoadFromFile(
    const std::filesystem::path& path, engine::Log& log) {
    auto asset = std::make_unique<CreaturePowerAsset>();
    const auto document = AssetJson::ReadFile(path, asset->GetClassName(), log);
    if (!document) return nullptr;
    // A malformed entry throws from inside the callbacks. It is logged and the half-filled asset
    // is dropped, so callers get a complete table or null.
    try {
        AssetJson::ForEachEntry(*document, "dataList", [&](const AssetJson::Json& row) {
            asset->dataList.push_back(AssetJson::CreaturePowerFromJson(row));
        });
        AssetJson::ForEachEntry(*document, "groupDataList", [&](const AssetJson::Json& json) {
            CreaturePowerGroup group;
            group.PowerInfo = AssetJson::CreaturePowerFromJson(json.at("PowerInfo"));
            AssetJson::ForEachEntry(json, "CreatureList", [&](const AssetJson::Json& info) {
                group.CreatureList.push_back(AssetJson::CreatureDataInfoFromJson(info));
            });
            asset->groupDataList.push_back(std::move(group));
        });
    } catch (const std::exception& e) {
        AssetJson::LogMalformed(path, e.what(), log);
        return nullptr;
    }
    return asset;
}

// Writes rows and groups as they stand without refreshing, so RefreshGroupData has to run before
// saving changed data.
std::string CreaturePowerAsset::ToJsonText() const {
    auto document = AssetJson::Document(GetClassName());
    auto& rows = document["dataList"] = AssetJson::Json::array();
    for (const auto& row : dataList) rows.push_back(AssetJson::ToJson(row));
    auto& groups = document["groupDataList"] = AssetJson::Json::array();
    for (const auto& group : groupDataList) {
        AssetJson::Json json = AssetJson::Json::object();
        json["PowerInfo"] = AssetJson::ToJson(group.PowerInfo);
        auto& list = json["CreatureList"] = AssetJson::Json::array();
        for (const auto& info : group.CreatureList) list.push_back(AssetJson::ToJson(info));
        groups.push_back(std::move(json));
    }
    return AssetJson::Dump(document);
}

bool CreaturePowerAsset::SaveToFile(const std::filesystem::path& path) const {
    return AssetJson::WriteFile(path, ToJsonText());
}
