/*
 * Converts the notification schedule between its in-memory form and three keys of a preference
 * store: a counter and two strings that each hold a JSON array. Load reads leniently, record by
 * record, so a damaged entry costs only itself. Save rebuilds both arrays from the contents it is
 * given, so changing one notification means loading, editing and saving the whole schedule, and an
 * entry that Load skipped is gone once those contents are saved.
 */
#include "engine/services/desktop/NotificationScheduleFile.h"

#include <algorithm>

#include "engine/prefs/Json.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

constexpr const char* kChannels = "channels";
constexpr const char* kNotifications = "notifications";
constexpr const char* kNextId = "nextId";

Json::Value ToJson(const LocalNotification& n) {
    Json::Value j = {{"id", n.id},
                     {"title", n.title},
                     {"body", n.body},
                     {"group", n.group},
                     {"smallIcon", n.smallIcon},
                     {"largeIcon", n.largeIcon},
                     {"deliveryTime", n.deliveryTime.ToString()}};
    // Written only when set, so that a notification without a badge number comes back without one.
    if (n.badgeNumber) j["badgeNumber"] = *n.badgeNumber;
    return j;
}

std::optional<LocalNotification> NotificationFromJson(const Json::Value& j) {
    LocalNotification n;
    std::string when;
    // The identifier and the delivery time are the two required fields; a text field missing
    // further down just keeps its default.
    if (!Json::ReadInt(j, "id", n.id) || !Json::ReadString(j, "deliveryTime", when)) return {};
    auto time = LocalDateTime::Parse(when);
    if (!time) return {};
    n.deliveryTime = *time;
    Json::ReadString(j, "title", n.title);
    Json::ReadString(j, "body", n.body);
    Json::ReadString(j, "group", n.group);
    Json::ReadString(j, "smallIcon", n.smallIcon);
    Json::ReadString(j, "largeIcon", n.largeIcon);
    // Read through a local because the field is optional: a stored 0 comes back as a badge number
    // of 0, not as an absent one.
    int badge = 0;
    if (Json::ReadInt(j, "badgeNumber", badge)) n.badgeNumber = badge;
    return n;
}

// The array stored under the key; an absent or unreadable one reads as empty (with a warning).
Json::Value ReadArrayKey(const Prefs& store, const char* key, Log& log) {
    if (!store.HasKey(key)) return Json::Value::array();
    auto j = Json::TryParse(store.GetString(key));
    if (j && j->is_array()) return *j;
    log.Warning(std::string("Notifications: the ") + key + " in " + store.File().string() +
                " cannot be read; starting without them");
    return Json::Value::array();
}

}  // namespace

NotificationScheduleFile::NotificationScheduleFile(std::filesystem::path file, Log& log)
    : log_(log), store_(std::move(file), log) {}

NotificationScheduleFile::Contents NotificationScheduleFile::Load() {
    Contents c;
    Prefs& store = store_;
    if (!store.Load()) return c;  // set aside by the store, with its log line
    // A missing counter starts at 1, and a stored zero or negative one is raised to 1.
    c.nextId = std::max(1, store.GetInt(kNextId, 1));
    for (const Json::Value& j : ReadArrayKey(store, kChannels, log_)) {
        NotificationChannel ch;
        if (!Json::ReadString(j, "id", ch.id)) {
            log_.Warning("Notifications: skipped a channel without an identifier in " +
                         File().string());
            continue;
        }
        Json::ReadString(j, "name", ch.name);
        Json::ReadString(j, "description", ch.description);
        c.channels.push_back(std::move(ch));
    }
    for (const Json::Value& j : ReadArrayKey(store, kNotifications, log_)) {
        auto n = NotificationFromJson(j);
        if (!n) {
            log_.Warning("Notifications: skipped an entry without an identifier or a delivery time in " +
                         File().string());
            continue;
        }
        // Keeps the counter above each identifier in use: with a stored nextId of 4 and an entry
        // numbered 7 it becomes 8, so a new notification cannot take the number of a scheduled
        // one.
        c.nextId = std::max(c.nextId, n->id + 1);
        c.notifications.push_back(std::move(*n));
    }
    return c;
}

bool NotificationScheduleFile::Save(const Contents& c) {
    Prefs& store = store_;
    Json::Value channels = Json::Value::array();
    for (const NotificationChannel& ch : c.channels)
        channels.push_back({{"id", ch.id}, {"name", ch.name}, {"description", ch.description}});
    Json::Value notifications = Json::Value::array();
    for (const LocalNotification& n : c.notifications) notifications.push_back(ToJson(n));
    store.SetInt(kNextId, c.nextId);
    // The arrays go in as text, which is why ReadArrayKey has to parse them again.
    store.SetString(kChannels, Json::Dump(channels));
    store.SetString(kNotifications, Json::Dump(notifications));
    return store.Save();
}

}  // namespace engine
