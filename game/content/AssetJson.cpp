#include "game/content/AssetJson.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/BoundedFile.h"
#include "engine/core/FloatChars.h"
#include "game/content/AnimalItem.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"
#include "game/content/Mix2AnimalItem.h"

namespace {

AnimalNameEnum AnimalFromJson(const AssetJson::Json& json) {
    const auto value = json.get<std::int32_t>();
    if (!IsAnimalNameValue(value))
        throw std::runtime_error("unknown animal " + std::to_string(value));
    return static_cast<AnimalNameEnum>(value);
}

}  // namespace

AssetJson::Json AssetJson::Document(std::string_view className) {
    Json document = Json::object();
    document["class"] = std::string(className);
    return document;
}

std::string AssetJson::Dump(const Json& document) {
    // A table cell with bytes that are not UTF-8 must not stop the import: such bytes are
    // written as U+FFFD, as the user record's writer does.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool AssetJson::WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<AssetJson::Json> AssetJson::ReadFile(const std::filesystem::path& path,
                                                   std::string_view className, engine::Log& log) {
    std::string text;
    std::string why;
    if (engine::BoundedFile::Read(path, engine::BoundedFile::kAssetLimit, text, why) !=
        engine::BoundedFile::Result::Ok) {
        log.Error("can not read asset file " + path.string() + ": it " + why);
        return std::nullopt;
    }
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || text.find('\0') != std::string::npos) {
        LogMalformed(path, "not JSON", log);
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("class") || !document["class"].is_string() ||
        document["class"].get<std::string>() != className) {
        LogMalformed(path, "not a " + std::string(className), log);
        return std::nullopt;
    }
    return document;
}

void AssetJson::LogMalformed(const std::filesystem::path& path, std::string_view what,
                             engine::Log& log) {
    log.Error("malformed asset file " + path.string() + ": " + std::string(what));
}

AssetJson::Json AssetJson::ToJson(const AnimalItem& item) {
    Json json = Json::object();
    json["AnimalId"] = static_cast<std::int32_t>(item.AnimalId);
    json["Name"] = item.Name;
    json["Icon"] = item.Icon;
    json["Rarity"] = FloatForJson(item.Rarity);
    json["isLock"] = item.isLock;
    return json;
}

AnimalItem AssetJson::AnimalItemFromJson(const Json& json) {
    AnimalItem item;
    item.AnimalId = AnimalFromJson(json.at("AnimalId"));
    item.Name = json.at("Name").get<std::string>();
    item.Icon = json.at("Icon").get<std::string>();
    item.Rarity = json.at("Rarity").get<float>();
    item.isLock = json.at("isLock").get<bool>();
    return item;
}

AssetJson::Json AssetJson::ToJson(const Mix2AnimalItem& item) {
    Json json = Json::object();
    json["Index"] = item.Index;
    Json ids = Json::array();
    for (AnimalNameEnum id : item.AnimalIds) ids.push_back(static_cast<std::int32_t>(id));
    json["AnimalIds"] = std::move(ids);
    json["Name"] = item.Name;
    json["Icon"] = item.Icon;
    json["Info"] = Json{{"Description", item.Info.Description}, {"Skill", item.Info.Skill}};
    return json;
}

void AssetJson::CreatureFromJson(const Json& json, Mix2AnimalItem& item) {
    item.Index = json.at("Index").get<int>();
    item.AnimalIds.clear();
    for (const auto& id : json.at("AnimalIds")) item.AnimalIds.push_back(AnimalFromJson(id));
    item.Name = json.at("Name").get<std::string>();
    item.Icon = json.at("Icon").get<std::string>();
    const Json& info = json.at("Info");
    item.Info.Description = info.at("Description").get<std::string>();
    item.Info.Skill = info.at("Skill").get<std::string>();
}

AssetJson::Json AssetJson::ToJson(const CreatureDataInfo& info) {
    return Json{{"Index", info.Index}, {"Type", static_cast<std::int32_t>(info.Type)}};
}

CreatureDataInfo AssetJson::CreatureDataInfoFromJson(const Json& json) {
    CreatureDataInfo info;
    info.Index = json.at("Index").get<int>();
    const auto type = json.at("Type").get<std::int32_t>();
    if (type != static_cast<std::int32_t>(MixType::Mix2) &&
        type != static_cast<std::int32_t>(MixType::Mix3))
        throw std::runtime_error("unknown mix type " + std::to_string(type));
    info.Type = static_cast<MixType>(type);
    return info;
}

AssetJson::Json AssetJson::ToJson(const CreaturePower& power) {
    return Json{{"Rarity", power.Rarity}, {"Power", power.Power}};
}

CreaturePower AssetJson::CreaturePowerFromJson(const Json& json) {
    CreaturePower power;
    power.Rarity = json.at("Rarity").get<int>();
    power.Power = json.at("Power").get<int>();
    return power;
}

double AssetJson::FloatForJson(float value) {
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) return value;
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}
