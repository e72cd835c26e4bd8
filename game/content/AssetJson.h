#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

struct AnimalItem;
struct Mix2AnimalItem;
struct CreatureDataInfo;
struct CreaturePower;

// The JSON form shared by the asset files: a document {"class": <asset class>, ...}, written
// with two-space indents so the committed files diff well. Reading throws on a malformed
// record; the assets' loaders catch it and log, so nothing escapes to the game.
class AssetJson {
public:
    using Json = nlohmann::ordered_json;

    // An empty document for the class.
    static Json Document(std::string_view className);
    // The text written to disk: indented JSON ending in a line break.
    static std::string Dump(const Json& document);
    // Writes the text through a temporary file and a rename, so a reader never sees half a file.
    static bool WriteFile(const std::filesystem::path& path, const std::string& text);
    // Reads and parses the file and checks its "class"; logs the reason and returns nothing on
    // any failure.
    static std::optional<Json> ReadFile(const std::filesystem::path& path,
                                        std::string_view className, engine::Log& log);
    static void LogMalformed(const std::filesystem::path& path, std::string_view what,
                             engine::Log& log);

    static Json ToJson(const AnimalItem& item);
    static AnimalItem AnimalItemFromJson(const Json& json);
    static Json ToJson(const Mix2AnimalItem& item);
    static void CreatureFromJson(const Json& json, Mix2AnimalItem& item);
    static Json ToJson(const CreatureDataInfo& info);
    static CreatureDataInfo CreatureDataInfoFromJson(const Json& json);
    static Json ToJson(const CreaturePower& power);
    static CreaturePower CreaturePowerFromJson(const Json& json);

    // An animal's rarity: a finite number within a range far beyond any authored one, else throws.
    static float RarityFrom(const Json& json);
    // Calls `each` for every entry of the list member; an entry that throws is reported with
    // its list and position ("dataList entry 3: Rarity 1e+30 is out of range ...").
    static void ForEachEntry(const Json& document, const char* list,
                             const std::function<void(const Json&)>& each);

    // A float as the shortest decimal that reads back to it (1.1f is written 1.1).
    static double FloatForJson(float value);
};
