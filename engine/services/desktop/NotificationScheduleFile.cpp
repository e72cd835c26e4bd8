/*
 * Turns a notification schedule into JSON text and back, and guards the file that holds it. Load
 * clears leftovers of interrupted saves, reads the file within a size limit and passes the text to
 * Parse, which tells text that is no schedule at all from one with a few bad entries: the first
 * makes Load set the file aside, the second costs only those entries. Save runs the other way,
 * building the whole text with Serialise before AtomicFile replaces the file. Parse and Serialise
 * touch neither file nor log.
 */
#include "engine/services/desktop/NotificationScheduleFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/prefs/Json.h"

namespace engine {

namespace {

constexpr const char* kChannels = "channels";
constexpr const char* kNotifications = "notifications";
constexpr const char* kNextId = "nextId";

bool IdInRange(int id) {
    return id >= 1 && id <= NotificationScheduleFile::kMaxId;
}

// Compact: empty texts are left out and whole minutes have no seconds, so an entry is never
// written longer than the shortest form it is read from.
Json::Value ToJson(const LocalNotification& n) {
    Json::Value j = Json::Value::object();
    j["id"] = n.id;
    auto text = [&j](const char* key, const std::string& value) {
        if (!value.empty()) j[key] = value;
    };
    text("title", n.title);
    text("body", n.body);
    text("group", n.group);
    text("smallIcon", n.smallIcon);
    text("largeIcon", n.largeIcon);
    std::string when = n.deliveryTime.ToString();
    // Only the full 19-character form loses its last three characters: a time ending in "09:30:00"
    // then ends in "09:30". A text of another length stays as it is.
    if (n.deliveryTime.second == 0 && when.size() == 19) when.resize(16);
    j["deliveryTime"] = when;
    // The test is for presence, not value, so a badge of 0 is written too.
    if (n.badgeNumber) j["badgeNumber"] = *n.badgeNumber;
    return j;
}

std::optional<LocalNotification> NotificationFromJson(const Json::Value& j) {
    LocalNotification n;
    std::string when;
    // Identifier and delivery time are required; without either, or with a time that does not
    // parse, the entry is refused. The texts and the badge read below are optional.
    if (!Json::ReadInt(j, "id", n.id) || !IdInRange(n.id) ||
        !Json::ReadString(j, "deliveryTime", when))
        return {};
    auto time = LocalDateTime::Parse(when);
    if (!time) return {};
    n.deliveryTime = *time;
    Json::ReadString(j, "title", n.title);
    Json::ReadString(j, "body", n.body);
    Json::ReadString(j, "group", n.group);
    Json::ReadString(j, "smallIcon", n.smallIcon);
    Json::ReadString(j, "largeIcon", n.largeIcon);
    int badge = 0;
    if (Json::ReadInt(j, "badgeNumber", badge)) n.badgeNumber = badge;
    return n;
}

// The member as stored now, or unwrapped from the preference store's form ({"int": N},
// {"string": "<JSON text>"}) that earlier versions wrote.
std::optional<Json::Value> Member(const Json::Value& root, const char* key) {
    const Json::Value* m = Json::Find(root, key);
    if (!m) return std::nullopt;
    // Only a one-member object is taken for the wrapped form: {"int": 7} yields 7, and {"string":
    // "[]"} yields the empty array parsed from its text. Other values are returned as they stand.
    if (m->is_object() && m->size() == 1) {
        if (const Json::Value* i = Json::Find(*m, "int")) return *i;
        std::string text;
        if (Json::ReadString(*m, "string", text)) return Json::TryParse(text);
    }
    return *m;
}

// An integer in lo..hi (a float or a number out of range is not one).
bool NumberIn(const Json::Value& v, long long lo, long long hi, int& out) {
    long long n = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        // Compared while still unsigned, since a value beyond the long long range would change in
        // the cast. This needs hi to be zero or more.
        if (u > static_cast<unsigned long long>(hi)) return false;
        n = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        n = v.get<long long>();
    } else {
        return false;
    }
    if (n < lo || n > hi) return false;
    out = static_cast<int>(n);
    return true;
}

std::string Errno() {
    return std::strerror(errno);
}

}  // namespace

NotificationScheduleFile::NotificationScheduleFile(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {}

void NotificationScheduleFile::SetAside(const std::string& reason) {
    std::error_code ec;
    std::filesystem::path target;
    // The first free suffix wins: with .corrupt-1 and .corrupt-2 taken, the file becomes
    // .corrupt-3. With all 999 taken, target stays empty and no rename is tried.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path candidate = file_;
        candidate += ".corrupt-" + std::to_string(n);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            target = candidate;
            break;
        }
    }
    if (target.empty() || std::rename(file_.c_str(), target.c_str()) != 0) {
        keepUnreadable_ = true;
        log_.Error("Notifications: " + file_.string() + " " + reason +
                   " and cannot be moved aside (" + (target.empty() ? "no free name" : Errno()) +
                   "); it is kept and not saved over");
        return;
    }
    log_.Error("Notifications: " + file_.string() + " " + reason + "; moved it to " +
               target.string() + " and started without a schedule");
}

NotificationScheduleFile::Parsed NotificationScheduleFile::Parse(std::string_view text) {
    Parsed p;
    const std::optional<Json::Value> root = Json::TryParse(text);
    if (!root || !root->is_object()) {
        p.why = root ? "does not hold a JSON object" : "cannot be parsed";
        return p;
    }
    // From here on the text counts as a schedule: nothing malformed further down makes Parse fail,
    // so Load leaves the file where it is.
    p.ok = true;
    Contents& c = p.contents;
    if (auto next = Member(*root, kNextId)) {
        int n = 0;
        // The upper bound is one past kMaxId because that is the next identifier once kMaxId
        // itself has been used.
        if (NumberIn(*next, 1, kMaxId + 1, n))
            c.nextId = n;
        else
            ++p.skipped;
    }
    // A member that is present but not a list is named in unreadable and read as empty; an absent
    // one is simply empty.
    auto array = [&](const char* key) {
        std::optional<Json::Value> a = Member(*root, key);
        if (!a) return Json::Value::array();
        if (a->is_array()) return std::move(*a);
        p.unreadable.push_back(key);
        return Json::Value::array();
    };
    for (const Json::Value& j : array(kChannels)) {
        NotificationChannel ch;
        if (!Json::ReadString(j, "id", ch.id)) {
            ++p.skipped;
            continue;
        }
        Json::ReadString(j, "name", ch.name);
        Json::ReadString(j, "description", ch.description);
        c.channels.push_back(std::move(ch));
    }
    // The stored nextId is only a floor: with nextId 3 and an entry of id 7 it ends as 8, while a
    // stored 12 stays 12, so the next identifier is above every loaded one.
    for (const Json::Value& j : array(kNotifications)) {
        auto n = NotificationFromJson(j);
        if (!n) {
            ++p.skipped;
            continue;
        }
        // id <= kMaxId, so the sum cannot overflow.
        if (n->id + 1 > c.nextId) c.nextId = n->id + 1;
        c.notifications.push_back(std::move(*n));
    }
    return p;
}

NotificationScheduleFile::Contents NotificationScheduleFile::Load() {
    keepUnreadable_ = false;
    // A save killed before its rename leaves its temporary file behind.
    for (const auto& p : AtomicFile::RemoveStale(file_))
        log_.Warning("Removed a temporary file left by an interrupted save: " + p.string());

    std::string text, why;
    switch (BoundedFile::Read(file_, kMaxBytes, text, why)) {
        case BoundedFile::Result::Ok:
            break;
        case BoundedFile::Result::Missing:
            return {};
        default:
            SetAside(why);
            return {};
    }
    Parsed p = Parse(text);
    // Frees the file's text, up to kMaxBytes, now that Parse is done; clear() would normally keep
    // the buffer.
    text = std::string();
    if (!p.ok) {
        SetAside(p.why);
        return {};
    }
    for (const std::string& key : p.unreadable)
        log_.Warning("Notifications: the " + key + " in " + file_.string() +
                     " cannot be read; starting without them");
    if (p.skipped > 0)
        log_.Warning("Notifications: skipped " + std::to_string(p.skipped) + " malformed entr" +
                     (p.skipped == 1 ? "y" : "ies") + " in " + file_.string());
    return std::move(p.contents);
}

std::string NotificationScheduleFile::Serialise(const Contents& c) {
    Json::Value root = Json::Value::object();
    root[kNextId] = c.nextId;
    if (!c.channels.empty()) {
        // The reference points into root, so the list is filled before another member is added.
        Json::Value& channels = root[kChannels] = Json::Value::array();
        for (const NotificationChannel& ch : c.channels) {
            Json::Value j = {{"id", ch.id}};
            if (!ch.name.empty()) j["name"] = ch.name;
            if (!ch.description.empty()) j["description"] = ch.description;
            channels.push_back(std::move(j));
        }
    }
    Json::Value& notifications = root[kNotifications] = Json::Value::array();
    for (const LocalNotification& n : c.notifications) notifications.push_back(ToJson(n));
    return Json::Dump(root) + "\n";
}

bool NotificationScheduleFile::Save(const Contents& c) {
    if (keepUnreadable_) {
        SetAside("could not be read earlier");
        if (keepUnreadable_) {
            log_.Error("Notifications: not saved to " + file_.string() +
                       ": the unreadable file there is kept");
            return false;
        }
    }
    std::string text;
    // An exception while the text is built is caught before Write is called, so the stored file is
    // not replaced.
    try {
        text = Serialise(c);
    } catch (const std::exception& e) {
        log_.Error("Notifications: not saved to " + file_.string() + ": " + e.what());
        return false;
    }
    const AtomicFile::Result r = AtomicFile::Write(file_, text, kMaxBytes);
    if (!r) {
        log_.Error("Notifications: not saved to " + file_.string() + ": " + r.error);
        return false;
    }
    return true;
}

}  // namespace engine
