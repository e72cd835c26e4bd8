#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/prefs/Json.h"

namespace engine {

namespace {

using nlohmann::json;

std::string Errno() {
    return std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Makes the rename itself durable: the new directory entry is on disk before Save() returns.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

Prefs::Prefs(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

bool Prefs::Load() {
    values_.clear();
    setAsidePending_ = false;
    unsaved_ = false;
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (status.type() != std::filesystem::file_type::regular) return SetAside("is not a file");

    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) return SetAside("cannot be read");

    const auto root = Json::TryParse(text.str());
    if (!root) return SetAside("cannot be parsed");
    if (!root->is_object()) return SetAside("does not hold a JSON object");

    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : root->items()) {
        int number = 0;
        std::string str;
        if (entry.is_object() && entry.size() == 1 && Json::ReadInt(entry, "int", number))
            loaded.emplace(key, number);
        else if (entry.is_object() && entry.size() == 1 && Json::ReadString(entry, "string", str))
            loaded.emplace(key, std::move(str));
        else
            // Dropping one entry would lose it at the next save: keep the whole file instead.
            return SetAside("has an entry that is not {\"int\": N} or {\"string\": S}: " + key);
    }
    values_ = std::move(loaded);
    setAsidePending_ = false;
    return true;
}

bool Prefs::SetAside(const std::string& reason) {
    // The next free number, so every earlier copy is kept.
    int n = 1;
    std::error_code ec;
    const std::string prefix = file_.filename().string() + ".corrupt-";
    for (const auto& e : std::filesystem::directory_iterator(FolderOf(file_), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        n = std::max(n, std::stoi(digits) + 1);
    }
    std::filesystem::path target;
    for (;; ++n) {
        target = file_;
        target += ".corrupt-" + std::to_string(n);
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
    SyncFolder(FolderOf(file_));
    setAsidePending_ = false;
    log_.Error("Prefs file " + file_.string() + " " + reason + "; moved it to " + target.string() +
               " and started empty");
    return false;
}

std::string Prefs::Serialise() const {
    // nlohmann::json sorts keys, which keeps the file stable between saves.
    json root = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            root[key] = json{{"int", *i}};
        else
            root[key] = json{{"string", std::get<std::string>(value)}};
    }
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool Prefs::WriteFile(const std::string& text, std::string& error) const {
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + Errno();
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) error = "cannot write " + tmp.string() + ": " + Errno();
    // The data must be on disk before the rename makes it the file.
    if (ok && ::fsync(fd) != 0) {
        error = "cannot sync " + tmp.string() + ": " + Errno();
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = "cannot close " + tmp.string() + ": " + Errno();
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), file_.c_str()) != 0) {
        error = "cannot rename " + tmp.string() + ": " + Errno();
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!SyncFolder(FolderOf(file_))) {
        error = "cannot sync folder " + FolderOf(file_).string() + ": " + Errno();
        return false;
    }
    return true;
}

bool Prefs::Save() {
    try {
        if (setAsidePending_) {
            SetAside("could not be read earlier");
            if (setAsidePending_) {
                log_.Error("Prefs not saved to " + file_.string() +
                           ": the unreadable file there is kept");
                return false;
            }
        }
        std::string error;
        if (WriteFile(Serialise(), error)) return true;
        log_.Error("Prefs not saved to " + file_.string() + ": " + error);
    } catch (const std::exception& e) {
        log_.Error("Prefs not saved to " + file_.string() + ": " + e.what());
    }
    return false;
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
    } else if (const std::string* old = std::get_if<std::string>(&it->second); !old || *old != value) {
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
    values_.erase(it);
    unsaved_ = true;
}

void Prefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

}  // namespace engine
