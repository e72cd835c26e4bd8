/*
 * Turns two settings files into reminder data: a JSON object whose dataList holds the entries, and
 * a plain text file of message bodies. Both are read through the bounded reader with the same size
 * limit. LoadFromFile settles the kind of an entry first, then lets ReadEntry fill in the other
 * members. A file that fails gives nullptr for the configuration but only an empty list for the
 * bodies.
 */
#include "game/reminders/NotificationConfig.h"

#include <sstream>

#include "engine/core/BoundedFile.h"
#include "engine/prefs/Json.h"

namespace Json = engine::Json;

namespace {

// Leaves notiType at NONE; the caller sets it, having already parsed it. The keys must match the
// file letter for letter, "virationPattern" included.
NotiData ReadEntry(const Json::Value& j) {
    NotiData d;
    Json::ReadString(j, "channelID", d.channelID);
    Json::ReadString(j, "channelName", d.channelName);
    Json::ReadString(j, "channelDes", d.channelDes);
    Json::ReadBool(j, "canShowBadge", d.canShowBadge);
    Json::ReadBool(j, "canBypassDnd", d.canBypassDnd);
    Json::ReadBool(j, "enableLights", d.enableLights);
    Json::ReadBool(j, "enableVibration", d.enableVibration);
    Json::ReadArray(j, "virationPattern", [&](const Json::Value& v) {
        // Elements that are not whole numbers are skipped, so the pattern can end up shorter than
        // the array in the file.
        if (v.is_number_integer()) d.virationPattern.push_back(v.get<int64_t>());
    });
    Json::ReadInt(j, "explicitID", d.explicitID);
    Json::ReadString(j, "title", d.title);
    Json::ReadString(j, "content", d.content);
    Json::ReadString(j, "group", d.group);
    Json::ReadString(j, "smallIconName", d.smallIconName);
    Json::ReadString(j, "largeIconName", d.largeIconName);
    return d;
}

}  // namespace

// The pointer leads into dataList and holds only while that list is unchanged. Where two entries
// share a kind, the later one is not reached.
const NotiData* NotificationConfig::FindByType(NotiType type) const {
    for (const NotiData& d : dataList)
        if (d.notiType == type) return &d;
    return nullptr;
}

std::shared_ptr<NotificationConfig> NotificationConfig::LoadFromFile(
    const std::filesystem::path& file, engine::Log& log) {
    std::string text;
    std::string error;
    if (engine::BoundedFile::Read(file, engine::BoundedFile::kSettingsLimit, text, error) !=
        engine::BoundedFile::Result::Ok) {
        log.Error("NotificationConfig: " + file.string() + " " + error);
        return nullptr;
    }
    auto root = Json::TryParse(text);
    if (!root || !root->is_object()) {
        log.Error("NotificationConfig: " + file.string() + " is not a JSON object");
        return nullptr;
    }
    auto config = std::make_shared<NotificationConfig>();
    Json::ReadArray(*root, "dataList", [&](const Json::Value& j) {
        std::string kind;
        std::optional<NotiType> type;
        int number = 0;
        // The kind may be written as a name or as a number. A number counts only if the name table
        // knows it: 8 gives WEEKEND_11AM, while 12 has no name and leaves the type unset.
        if (Json::ReadString(j, "notiType", kind))
            type = ParseNotiType(kind);
        else if (Json::ReadInt(j, "notiType", number) && !NotiTypeName(NotiType(number)).empty())
            type = NotiType(number);
        if (!type) {
            log.Warning("NotificationConfig: left out an entry of unknown kind in " +
                        file.string());
            return;
        }
        NotiData d = ReadEntry(j);
        d.notiType = *type;
        config->dataList.push_back(std::move(d));
    });
    return config;
}

std::vector<std::string> NotificationConfig::LoadBodies(const std::filesystem::path& file,
                                                        engine::Log& log) {
    std::vector<std::string> bodies;
    std::string text;
    std::string error;
    if (engine::BoundedFile::Read(file, engine::BoundedFile::kSettingsLimit, text, error) !=
        engine::BoundedFile::Result::Ok) {
        log.Warning("NotificationConfig: cannot read the reminder texts " + file.string() + ": " +
                    error);
        return bodies;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes the newline but not the carriage return of a file with Windows line
        // ends, which would otherwise end up in the reminder text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        // The npos test must come first, since a blank line has no character to look at. An
        // indented "  # note" is skipped as well.
        if (start == std::string::npos || line[start] == '#') continue;
        // Drops leading blanks only; trailing ones stay part of the body.
        bodies.push_back(line.substr(start));
    }
    return bodies;
}
