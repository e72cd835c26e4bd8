/*
 * Converts the asset records to and from JSON and moves whole documents between memory and disk.
 * Reading runs in two stages: ReadFile checks size, syntax and class and logs its own failures,
 * then a loader walks the list with ForEachEntry, whose record readers throw on the first bad
 * value. Those exceptions have to be caught by the loader, which reports them through
 * LogMalformed. Writing goes from ToJson through Document and Dump to WriteFile.
 */
#include "game/content/AssetJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/FloatChars.h"
#include "game/content/AnimalItem.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"
#include "game/content/Mix2AnimalItem.h"

namespace {

// Far beyond any authored rarity, and small enough that sums and roundings stay in range.
constexpr double kRarityLimit = 1.0e6;

// Cuts the value to 40 characters, so a huge one can't flood an error message.
std::string Shown(const AssetJson::Json& json) {
    std::string text = json.dump();
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
}

// A whole number in int32's range; a float, a huge or a fractional number is refused before
// any conversion, which would be undefined for a value out of range.
std::int32_t WholeNumber(const AssetJson::Json& json, std::string_view what) {
    // Unsigned has to be tested first, because is_number_integer is true for unsigned values as
    // well. 3000000000 arrives here, fails the limit and drops to the throw at the end.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u <= std::uint64_t(INT32_MAX)) return static_cast<std::int32_t>(u);
    } else if (json.is_number_integer()) {
        const auto i = json.get<std::int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<std::int32_t>(i);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // A float with a whole value passes: 12.0 gives 12, while 12.5 goes on to the throw.
        if (std::isfinite(d) && d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX)
            return static_cast<std::int32_t>(d);
    } else {
        throw std::runtime_error(std::string(what) + " is not a number: " + Shown(json));
    }
    throw std::runtime_error(std::string(what) + " " + Shown(json) +
                             " is not a whole number in range");
}

AnimalNameEnum AnimalFromJson(const AssetJson::Json& json) {
    const auto value = WholeNumber(json, "AnimalId");
    // The cast below would take any number, so membership is checked before it.
    if (!IsAnimalNameValue(value))
        throw std::runtime_error("unknown animal " + std::to_string(value));
    return static_cast<AnimalNameEnum>(value);
}

}  // namespace

AssetJson::Json AssetJson::Document(std::string_view className) {
    Json document = Json::object();
    // The ordered JSON type keeps keys as inserted, so setting the class here puts it at the top
    // of the written file.
    document["class"] = std::string(className);
    return document;
}

std::string AssetJson::Dump(const Json& document) {
    // A table cell with bytes that are not UTF-8 must not stop the import: such bytes are
    // written as U+FFFD, as the user record's writer does.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool AssetJson::WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Whole or not at all, through a fresh temporary name; never larger than ReadFile reads.
    return engine::AtomicFile::Write(path, text, engine::BoundedFile::kAssetLimit).ok;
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
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    Json document = Json::parse(text, nullptr, false);
    // The parser takes a zero byte as the end of its input, so without the second test whatever
    // follows one would be silently ignored.
    if (document.is_discarded() || text.find('\0') != std::string::npos) {
        LogMalformed(path, "not JSON", log);
        return std::nullopt;
    }
    // The order of the tests matters: contains comes before the index, which would otherwise
    // insert a null member, and is_string comes before get, which throws on another type.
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
    // JSON numbers are stored as doubles, so a plain assignment would write the float's widened
    // digits.
    json["Rarity"] = FloatForJson(item.Rarity);
    json["isLock"] = item.isLock;
    return json;
}

// Each key is required: at throws when one is missing and get throws on the wrong type, so a
// record is read whole or not at all.
AnimalItem AssetJson::AnimalItemFromJson(const Json& json) {
    AnimalItem item;
    item.AnimalId = AnimalFromJson(json.at("AnimalId"));
    item.Name = json.at("Name").get<std::string>();
    item.Icon = json.at("Icon").get<std::string>();
    item.Rarity = AssetJson::RarityFrom(json.at("Rarity"));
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

// Fills the caller's item in place and replaces its animal list, keeping the file's order and any
// repeats. A throw part way leaves the item half filled, so use it only after a normal return.
void AssetJson::CreatureFromJson(const Json& json, Mix2AnimalItem& item) {
    item.Index = WholeNumber(json.at("Index"), "Index");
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
    info.Index = WholeNumber(json.at("Index"), "Index");
    const auto type = WholeNumber(json.at("Type"), "Type");
    // Only the two known mix types get past this test, so the cast yields a named member.
    if (type != static_cast<std::int32_t>(MixType::Mix2) &&
        type != static_cast<std::int32_t>(MixType::Mix3))
        throw std::runtime_error("unknown mix type " + std::to_string(type));
    info.Type = static_cast<MixType>(type);
    return info;
}

AssetJson::Json AssetJson::ToJson(const CreaturePower& power) {
    return Json{{"Rarity", power.Rarity}, {"Power", power.Power}};
}

// Both values must be whole numbers here, unlike an animal's Rarity, which may have a fraction.
CreaturePower AssetJson::CreaturePowerFromJson(const Json& json) {
    CreaturePower power;
    power.Rarity = WholeNumber(json.at("Rarity"), "Rarity");
    power.Power = WholeNumber(json.at("Power"), "Power");
    return power;
}

float AssetJson::RarityFrom(const Json& json) {
    if (!json.is_number()) throw std::runtime_error("Rarity is not a number: " + Shown(json));
    const double value = json.get<double>();
    // The range is tested on the double, before narrowing, since converting a value too large for
    // a float is undefined. Negative values down to the same limit are accepted.
    if (!std::isfinite(value) || std::fabs(value) > kRarityLimit)
        throw std::runtime_error("Rarity " + Shown(json) + " is out of range (at most " +
                                 std::to_string(int(kRarityLimit)) + " either way)");
    return static_cast<float>(value);
}

void AssetJson::ForEachEntry(const Json& document, const char* list,
                             const std::function<void(const Json&)>& each) {
    // A document without the list throws here, just as a list of the wrong kind does on the next
    // line.
    const Json& entries = document.at(list);
    if (!entries.is_array()) throw std::runtime_error(std::string(list) + " is not a list");
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            each(entries[i]);
        } catch (const std::exception& e) {
            // Rethrows with the position, counted from 0, and so stops at the first bad entry.
            // Earlier entries have already been handed to the callback, so the caller must discard
            // what it collected.
            throw std::runtime_error(std::string(list) + " entry " + std::to_string(i) + ": " +
                                     e.what());
        }
    }
}

// Goes through text to lose the widening noise: 1.1f widened directly is about 1.10000002, but its
// shortest text is "1.1", which reads back as the double 1.1 and is written that way.
double AssetJson::FloatForJson(float value) {
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    // If the text can't be made, the widened value is still the same number, only longer when
    // written.
    if (result.ec != std::errc()) return value;
    *result.ptr = '\0';
    // strtod reads up to a terminator, hence the zero put after the last digit.
    return std::strtod(buffer, nullptr);
}
