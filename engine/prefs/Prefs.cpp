/*
 * Holds the preferences in a map, checks and loads them from one JSON file, and writes them back
 * only on Save. Load reads the text and hands it to Parse; any refusal goes to SetAside, which
 * renames the file so that a later save cannot replace it. The setters and deleters touch only the
 * map and raise unsaved_, which Save consults before it calls Write. If a bad file could not be
 * renamed, setAsidePending_ makes Write try again first and give up while the file is still in the
 * way.
 */
#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Json.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads errno at the moment of the call, so use it straight after the call that failed.
std::string Errno() {
    return std::strerror(errno);
}

}  // namespace

Prefs::Prefs(Engine& engine) : log_(engine.log()) {}

// Only records the path; the values stay empty until Load is called.
Prefs::Prefs(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log), persistent_(true) {}

// Values set before this call are dropped, because Load clears the map. Its result is not passed
// on: a refused file shows up in the log and as an empty store.
void Prefs::Open(const std::filesystem::path& file) {
    file_ = file;
    persistent_ = true;
    unsaved_ = false;
    Load();
}

bool Prefs::Load() {
    // Cleared before any check, so every early return below leaves an empty store and not the
    // previous values.
    values_.clear();
    setAsidePending_ = false;
    RemoveStaleTemporaries();
    unsaved_ = false;
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (status.type() != std::filesystem::file_type::regular) return SetAside("is not a file");

    std::string text;
    std::string why;
    switch (BoundedFile::Read(file_, BoundedFile::kPrefsLimit, text, why)) {
        case BoundedFile::Result::Ok:
            break;
        // The file can vanish between the status check and the read; that counts as absent, not as
        // damaged.
        case BoundedFile::Result::Missing:
            return true;
        case BoundedFile::Result::Unreadable:
            return SetAside("cannot be read");
        default:
            return SetAside(why);
    }

    // Parsed into a local map, so values_ is replaced only by a complete result.
    Values loaded;
    if (!Parse(text, loaded, why)) return SetAside(why);
    values_ = std::move(loaded);
    setAsidePending_ = false;
    return true;
}

// Returns false whether or not the rename worked, so Load can return it directly; callers that
// need the outcome look at setAsidePending_.
bool Prefs::SetAside(const std::string& reason) {
    // The next free number, so every earlier copy is kept.
    int n = 1;
    std::error_code ec;
    const std::string prefix = file_.filename().string() + ".corrupt-";
    // If the folder cannot be opened the loop does not run and n stays 1; the search below still
    // looks for a free name.
    for (const auto& e : std::filesystem::directory_iterator(AtomicFile::FolderOf(file_), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // At most nine digits, so stoi and the + 1 stay within int. With copies 2 and 7 present, n
        // becomes 8; gaps are not filled.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        n = std::max(n, std::stoi(digits) + 1);
    }
    std::filesystem::path target;
    for (;; ++n) {
        target = file_;
        target += ".corrupt-" + std::to_string(n);
        // rename would silently replace an existing target, so the name must be known to be free.
        // An error from exists leaves that unknown, and the move is given up.
        if (!std::filesystem::exists(target, ec) && !ec) break;
        if (ec || n == std::numeric_limits<int>::max()) {
            target.clear();
            break;
        }
    }
    if (target.empty() || ::rename(file_.c_str(), target.c_str()) != 0) {
        setAsidePending_ = true;
        log_.Error("Prefs file " + file_.string() + " " + reason + " and cannot be moved aside (" +
                   (target.empty() ? "no free name" : Errno()) +
                   "); it is kept and not saved over");
        return false;
    }
    AtomicFile::SyncFolder(AtomicFile::FolderOf(file_));
    setAsidePending_ = false;
    log_.Error("Prefs file " + file_.string() + " " + reason + "; moved it to " + target.string() +
               " and started empty");
    return false;
}

bool Prefs::Parse(std::string_view text, Values& out, std::string& why) {
    out.clear();
    const auto root = Json::TryParse(text);
    if (!root) {
        why = "cannot be parsed";
        return false;
    }
    if (!root->is_object()) {
        why = "does not hold a JSON object";
        return false;
    }
    for (const auto& [key, entry] : root->items()) {
        int number = 0;
        std::string str;
        // The size check refuses an entry with additional members, such as {"int": 5, "x": 1},
        // which the next save would otherwise strip.
        if (entry.is_object() && entry.size() == 1 && Json::ReadInt(entry, "int", number)) {
            out.emplace(key, number);
        } else if (entry.is_object() && entry.size() == 1 &&
                   Json::ReadString(entry, "string", str)) {
            out.emplace(key, std::move(str));
        } else {
            // Dropping one entry would lose it at the next save: keep the whole file instead.
            out.clear();
            why = "has an entry that is not {\"int\": N} or {\"string\": S}: " + key;
            return false;
        }
    }
    return true;
}

std::string Prefs::Serialise() const {
    return Serialise(values_);
}

std::string Prefs::Serialise(const Values& values) {
    // nlohmann::json sorts keys, which keeps the file stable between saves.
    json root = json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            root[key] = json{{"int", *i}};
        else
            root[key] = json{{"string", std::get<std::string>(value)}};
    }
    // Indents by two spaces and leaves non-ASCII text unescaped; the replace handler turns invalid
    // UTF-8 into U+FFFD where the default would throw.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void Prefs::RemoveStaleTemporaries() const {
    // A save killed between creating its temporary file and the rename leaves the file behind.
    for (const auto& p : AtomicFile::RemoveStale(file_))
        log_.Warning("Removed a temporary file left by an interrupted save: " + p.string());
}

SaveResult Prefs::Save() {
    ++saveCount_;
    std::error_code ec;
    // A store in memory has no file to miss, so for it unsaved_ alone decides.
    const bool fileThere = !persistent_ || std::filesystem::exists(file_, ec);
    // The same bytes again would only wear the disk (and cost two flushes).
    if (!unsaved_ && fileThere) return {true, {}, {}};
    // Counted before the attempt, so failed writes are included.
    ++writeCount_;
    SaveResult r = persistent_ ? Write() : SaveResult{true, {}, {}};
    if (r.ok) unsaved_ = false;
    return r;
}

SaveResult Prefs::Write() {
    SaveResult r;
    try {
        if (setAsidePending_) {
            SetAside("could not be read earlier");
            // SetAside clears the flag once the rename succeeds; still set means that writing now
            // would overwrite the file.
            if (setAsidePending_) {
                r.reason = "the unreadable save file there cannot be moved aside";
                r.error = "the unreadable file there is kept";
                log_.Error("Prefs not saved to " + file_.string() + ": " + r.error);
                return r;
            }
        }
        r = AtomicFile::Write(file_, Serialise(), BoundedFile::kPrefsLimit);
    } catch (const std::exception& e) {
        r.ok = false;
        r.error = e.what();
        r.reason = e.what();
    }
    if (!r.ok) log_.Error("Prefs not saved to " + file_.string() + ": " + r.error);
    return r;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
        // A new key is a change even when its value equals the default that GetInt would return.
        unsaved_ = true;
    } else if (const int* old = std::get_if<int>(&it->second); !old || *old != value) {
        it->second = value;
        unsaved_ = true;
    }
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
        unsaved_ = true;
    } else if (const std::string* old = std::get_if<std::string>(&it->second);
               !old || *old != value) {
        it->second = std::string(value);
        unsaved_ = true;
    }
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Erased through the iterator, since std::map::erase accepts a string_view key only from
    // C++23.
    values_.erase(it);
    unsaved_ = true;
}

void Prefs::DeleteAll() {
    // Emptying an empty store is no change, but an earlier unsaved one stays pending.
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

}  // namespace engine
