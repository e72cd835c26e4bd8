/*
 * Turns the stored progress into a checksummed JSON save and puts such a save back. On the way
 * out, Collect reads the store, Write wraps the records and WriteFile puts the text on disk. On
 * the way in, ReadFile and Read refuse a bad save before the store is involved; Import then keeps
 * the present progress as a file and lets Store replace the records. A Progress is what passes
 * between these steps, and only Store changes the preferences.
 */
#include "game/data/SaveTransfer.h"

#include <array>
#include <cstdio>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataSaveDiscovery.h"
#include "game/data/DataSaveUser.h"

namespace fs = std::filesystem;
using engine::Json::Value;

namespace {

constexpr const char* kSettings = "settings";
// These names serve both the user record and the settings object, so Write and Read can copy the
// switches by name.
constexpr const char* kSwitches[] = {"isMusicOn", "isSoundOn", "isVibrationOn"};

// The record's own members in its own order, then whatever else the object held, so a member
// written by a newer version survives the trip.
Value WithUnknownMembers(Value canonical, const Value& original) {
    // The canonical value wins: {a: 1} completed from {a: 2, x: 3} gives {a: 1, x: 3}.
    for (const auto& [name, value] : original.items())
        if (!canonical.contains(name)) canonical[name] = value;
    return canonical;
}

// The user record of a JSON object, refused when any member would need repairing.
std::optional<Value> StrictUser(const Value& j, std::string& why) {
    std::vector<std::string> repairs;
    auto rec = DataSaveUser::FromJson(j, &repairs);
    if (!rec) {
        why = "holds a bad DataUser record: it is not an object";
        return std::nullopt;
    }
    if (!repairs.empty()) {
        // Only the first repair is named, so a record with several bad members reports one of them
        // at a time.
        why = "holds a bad DataUser record: " + repairs.front();
        return std::nullopt;
    }
    return WithUnknownMembers(rec->ToJson(), j);
}

std::optional<Value> StrictDiscovery(const Value& j, std::string& why) {
    // Only a list that is present with the wrong type is refused here; a missing one goes on to
    // FromJson.
    if (const Value* list = engine::Json::Find(j, "discoveredList"); list && !list->is_array()) {
        why = "holds a bad DataDiscovery record: discoveredList is not a list";
        return std::nullopt;
    }
    std::vector<std::string> repairs;
    auto rec = DataSaveDiscovery::FromJson(j, &repairs);
    if (!rec) {
        why = "holds a bad DataDiscovery record: it is not an object";
        return std::nullopt;
    }
    if (!repairs.empty()) {
        why = "holds a bad DataDiscovery record: " + repairs.front();
        return std::nullopt;
    }
    return WithUnknownMembers(rec->ToJson(), j);
}

// Counts the creatures of the user record and the creatures revealed (the discovery record
// and every kept creature, as the game counts them once it loads).
void Count(SaveTransfer::Progress& p) {
    // Pairs of index and catalogue, so a creature that is saved, favorite and discovered counts
    // once, while index 5 in two catalogues counts twice. Entries without a readable index and
    // type are passed over.
    std::set<std::pair<int, int>> found;
    auto add = [&](const Value& list) {
        if (!list.is_array()) return;
        for (const Value& v : list) {
            int index = 0, type = 0;
            if (engine::Json::ReadInt(v, "creatureIndex", index) &&
                engine::Json::ReadInt(v, "type", type))
                found.insert({index, int(DataDiscovery::CatalogueOf(MixType(type)))});
        }
    };
    const Value* saved = engine::Json::Find(p.user, "savedCreatureList");
    // This is the plain length of the list, with repeated or unreadable entries included, unlike
    // the set above.
    p.savedCreatures = saved && saved->is_array() ? int(saved->size()) : 0;
    if (saved) add(*saved);
    if (const Value* fav = engine::Json::Find(p.user, "savedFavoriteList")) add(*fav);
    if (const Value* d = engine::Json::Find(p.discovery, "discoveredList")) add(*d);
    p.discovered = int(found.size());
}

// `why` is worded as the end of a sentence, because Collect sets it after "the stored user
// record".
std::optional<Value> StoredJson(const engine::Prefs& store, const char* key, std::string& why) {
    if (!store.HasKey(key)) {
        why = "is not there";
        return std::nullopt;
    }
    return engine::StoredRecord::Decode(store.GetString(key), why);
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

uint32_t SaveTransfer::Crc32(std::string_view bytes) {
    // Built once, on the first call. Each entry holds the effect of eight single-bit steps on one
    // byte value, so the loop below can take a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // The low bit decides whether the polynomial is mixed in after the shift: 1 becomes
            // 0xEDB88320 in its first step, while 2 becomes 1.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes change the result. With the inversion at the
    // end, empty input gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string SaveTransfer::ChecksumOf(const Value& content) {
    char buf[24];
    // Read compares this as text, so the padding and the lower case are part of the format: a sum
    // of 0x1a2b is written crc32:00001a2b.
    std::snprintf(buf, sizeof buf, "crc32:%08x", unsigned(Crc32(engine::Json::Dump(content))));
    return buf;
}

std::string SaveTransfer::TimeText(const engine::LocalDateTime& w) {
    return std::to_string(w.year) + "-" + TwoDigits(w.month) + "-" + TwoDigits(w.day) + " " +
           TwoDigits(w.hour) + ":" + TwoDigits(w.minute) + ":" + TwoDigits(w.second);
}

fs::path SaveTransfer::ExportPath(const fs::path& dataDir, std::string_view prefix,
                                  const engine::LocalDateTime& w) {
    // With the prefix "before-import", 5 March 2027 at 09:07:02 gives
    // before-import-20270305-090702.
    const std::string stem = std::string(prefix) + "-" + std::to_string(w.year) +
                             TwoDigits(w.month) + TwoDigits(w.day) + "-" + TwoDigits(w.hour) +
                             TwoDigits(w.minute) + TwoDigits(w.second);
    const fs::path folder = dataDir / "exports";
    fs::path file = folder / (stem + ".json");
    std::error_code ec;
    // symlink_status looks at a link itself, so a link to a missing file still counts as a taken
    // name. Only a clear "not found" ends the search early; otherwise it stops at the suffix -999.
    for (int n = 2; fs::symlink_status(file, ec).type() != fs::file_type::not_found && n < 1000;
         ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".json");
    return file;
}

bool SaveTransfer::Collect(const engine::Prefs& store, const std::string& savedAt, Progress& out,
                           std::string& why, std::string* note) {
    // Clearing first means a failed call leaves no records from an earlier use in `out`.
    out = Progress{};
    out.savedAt = savedAt;
    std::string reason;
    auto user = StoredJson(store, kUserKey, reason);
    if (!user) {
        why = store.HasKey(kUserKey) ? "the stored user record " + reason
                                     : "there is no saved progress yet";
        return false;
    }
    // What the game itself would load: a stored record is used repaired.
    std::vector<std::string> repairs;
    auto rec = DataSaveUser::FromJson(*user, &repairs);
    if (!rec) {
        why = "the stored user record is not a record";
        return false;
    }
    out.user = WithUnknownMembers(rec->ToJson(), *user);
    // Unlike the user record, discoveries are not required: when they are missing or cannot be
    // decoded, a default record takes their place and the export goes on.
    if (auto discovery = StoredJson(store, kDiscoveryKey, reason)) {
        auto d = DataSaveDiscovery::FromJson(*discovery);
        // An empty object stands in for a value that is not an object, since items() on an array
        // would yield its positions as member names.
        out.discovery = WithUnknownMembers(d ? d->ToJson() : DataSaveDiscovery{}.ToJson(),
                                           discovery->is_object() ? *discovery : Value::object());
    } else {
        out.discovery = DataSaveDiscovery{}.ToJson();
    }
    if (store.HasKey(kStatisticsKey)) {
        auto stats = StoredJson(store, kStatisticsKey, reason);
        // Statistics that were never stored and those that cannot be read both leave the optional
        // empty; only the second case sets the note.
        if (stats && stats->is_object())
            out.statistics = std::move(*stats);
        else if (note)
            *note = "the stored statistics cannot be read and are left out";
    }
    // Comes last because it reads both the user and the discovery record.
    Count(out);
    return true;
}

std::string SaveTransfer::Write(const Progress& p) {
    Value content = Value::object();
    content["savedAt"] = p.savedAt;
    Value settings = Value::object();
    // The switches are written here as well as inside the user record; Read lets these copies win.
    for (const char* s : kSwitches) {
        bool on = true;
        engine::Json::ReadBool(p.user, s, on);
        settings[s] = on;
    }
    content[kSettings] = std::move(settings);
    content[kUserKey] = p.user;
    content[kDiscoveryKey] = p.discovery;
    // Leaving the member out, rather than writing an empty one, lets Store know that the
    // statistics key is to be removed.
    if (p.statistics) content[kStatisticsKey] = *p.statistics;
    Value file = Value::object();
    file["format"] = kFormat;
    file["version"] = kVersion;
    // The sum has to be taken before the next statement moves `content` away.
    file["checksum"] = ChecksumOf(content);
    file["content"] = std::move(content);
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw. The indentation does not affect the checksum, which is taken over
    // compact text.
    return file.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
}

std::optional<SaveTransfer::Progress> SaveTransfer::Read(std::string_view text, std::string& why) {
    auto parsed = engine::Json::TryParse(text);
    if (!parsed) {
        why = "is not complete JSON (cut short or damaged)";
        return std::nullopt;
    }
    const Value& j = *parsed;
    std::string format;
    if (!j.is_object() || !engine::Json::ReadString(j, "format", format) || format != kFormat) {
        why = "is not a Chimera Lab save file";
        return std::nullopt;
    }
    const Value* version = engine::Json::Find(j, "version");
    if (!version || !version->is_number_integer()) {
        why = "has no format version";
        return std::nullopt;
    }
    // The version is checked before the content and the checksum, so a save of another version is
    // reported as that and not as damaged.
    if (*version != kVersion) {
        why = "is save format version " + engine::Json::Dump(*version) +
              "; this game reads version " + std::to_string(kVersion);
        return std::nullopt;
    }
    const Value* content = engine::Json::Find(j, "content");
    if (!content || !content->is_object()) {
        why = "has no content";
        return std::nullopt;
    }
    std::string checksum;
    if (!engine::Json::ReadString(j, "checksum", checksum) || checksum != ChecksumOf(*content)) {
        why = "does not match its checksum (it was changed or damaged)";
        return std::nullopt;
    }

    Progress p;
    // The time is shown to the player as it is: a short line, no control characters.
    auto printable = [](const std::string& t) {
        // The bytes are read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative chars
        // they would fall below 0x20 and be refused. The limit of 64 counts bytes, not characters.
        for (unsigned char c : t)
            if (c < 0x20 || c == 0x7f) return false;
        return t.size() <= 64;
    };
    if (!engine::Json::ReadString(*content, "savedAt", p.savedAt) || !printable(p.savedAt)) {
        why = "has no savedAt time";
        return std::nullopt;
    }
    const Value* user = engine::Json::Find(*content, kUserKey);
    if (!user || !user->is_object()) {
        why = "holds no DataUser record";
        return std::nullopt;
    }
    auto strictUser = StrictUser(*user, why);
    if (!strictUser) return std::nullopt;
    p.user = std::move(*strictUser);

    // Settings are optional, and so is each switch in them: one that is missing leaves the user
    // record's own value in force.
    if (const Value* settings = engine::Json::Find(*content, kSettings)) {
        if (!settings->is_object()) {
            why = "holds bad settings: they are not an object";
            return std::nullopt;
        }
        // The switches of the settings win over the copies inside the user record.
        for (const char* s : kSwitches) {
            const Value* v = engine::Json::Find(*settings, s);
            if (!v) continue;
            if (!v->is_boolean()) {
                why = std::string("holds bad settings: ") + s + " is not true or false";
                return std::nullopt;
            }
            p.user[s] = *v;
        }
    }
    if (const Value* d = engine::Json::Find(*content, kDiscoveryKey)) {
        if (!d->is_object()) {
            why = "holds a bad DataDiscovery record: it is not an object";
            return std::nullopt;
        }
        auto strict = StrictDiscovery(*d, why);
        if (!strict) return std::nullopt;
        p.discovery = std::move(*strict);
    } else {
        // A save without discoveries is accepted and gets the default record, so Store has
        // something to write under that key.
        p.discovery = DataSaveDiscovery{}.ToJson();
    }
    if (const Value* s = engine::Json::Find(*content, kStatisticsKey)) {
        if (!s->is_object()) {
            why = "holds a bad DataStatistics record: it is not an object";
            return std::nullopt;
        }
        p.statistics = *s;
    }
    // The counts are worked out from the records just accepted; the file does not carry them.
    Count(p);
    return p;
}

std::optional<SaveTransfer::Progress> SaveTransfer::ReadFile(const fs::path& file,
                                                             std::string& why) {
    std::string text, error;
    if (engine::BoundedFile::Read(file, kFileLimit, text, error,
                                  engine::BoundedFile::Links::Refuse) !=
        engine::BoundedFile::Result::Ok) {
        why = error;
        return std::nullopt;
    }
    return Read(text, why);
}

bool SaveTransfer::Import(const Progress& incoming, engine::Prefs& store, const fs::path& dataDir,
                          const engine::LocalDateTime& now, fs::path& kept, std::string& why,
                          const std::function<void(ImportStep)>& at) {
    auto step = [&](ImportStep s) {
        if (at) at(s);
    };
    // Emptied first, so a path left from an earlier import cannot be taken for this one's.
    kept.clear();
    step(ImportStep::Checked);
    Progress current;
    std::string none;
    // Has to run before Store, while the store still holds the old progress.
    if (Collect(store, TimeText(now), current, none)) {
        const fs::path file = ExportPath(dataDir, "before-import", now);
        std::string error;
        // Returning here leaves the store untouched, because nothing has been set in it yet.
        if (!WriteFile(file, current, error)) {
            why = "the current progress could not be kept first: " + error;
            return false;
        }
        kept = file;
    }
    step(ImportStep::KeptCurrent);
    // The callback reports StoreChanged after the keys are set and before they are saved. When
    // Store fails, the file kept above stays on disk and `kept` still names it.
    if (!Store(incoming, store, why, [&] { step(ImportStep::StoreChanged); })) return false;
    step(ImportStep::Stored);
    return true;
}

bool SaveTransfer::Store(const Progress& p, engine::Prefs& store, std::string& why) {
    return Store(p, store, why, {});
}

bool SaveTransfer::Store(const Progress& p, engine::Prefs& store, std::string& why,
                         const std::function<void()>& beforeSave) {
    struct Old {
        const char* key;
        std::optional<std::string> value;
    };
    // The old values are copied before the first key is set. An empty optional records that the
    // key was absent, so that undoing deletes it instead of leaving an empty string behind.
    std::vector<Old> old;
    for (const char* key : {kUserKey, kDiscoveryKey, kStatisticsKey})
        old.push_back(
            {key, store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt});

    store.SetString(kUserKey, engine::StoredRecord::Encode(p.user));
    store.SetString(kDiscoveryKey, engine::StoredRecord::Encode(p.discovery));
    // Statistics of the progress being replaced do not belong to the imported one.
    if (p.statistics)
        store.SetString(kStatisticsKey, engine::StoredRecord::Encode(*p.statistics));
    else
        store.DeleteKey(kStatisticsKey);
    if (beforeSave) beforeSave();
    const auto saved = store.Save();
    if (saved) return true;

    // Puts the old values back in memory. Without this, the next save made for any other reason
    // would write the imported progress after its import was reported as failed.
    for (const Old& o : old) {
        if (o.value)
            store.SetString(o.key, *o.value);
        else
            store.DeleteKey(o.key);
    }
    why = "the preference file " + store.File().string() + " could not be written: " + saved.error;
    return false;
}

bool SaveTransfer::WriteFile(const fs::path& file, const Progress& p, std::string& why) {
    std::error_code ec;
    // The error code is not looked at; whether the file could be written is judged by the write
    // itself.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The limit is the same one ReadFile applies when the file comes back.
    const auto result = engine::AtomicFile::Write(file, Write(p), kFileLimit);
    if (!result) why = result.error;
    return bool(result);
}

std::string SaveTransfer::Summary(const Progress& p) {
    // Only a count of exactly one takes the singular: "1 saved creature, 3 discovered", but "0
    // saved creatures, 0 discovered".
    std::string s = std::to_string(p.savedCreatures) +
                    (p.savedCreatures == 1 ? " saved creature, " : " saved creatures, ") +
                    std::to_string(p.discovered) + " discovered";
    if (!p.savedAt.empty()) s += ", saved on " + p.savedAt;
    return s;
}
