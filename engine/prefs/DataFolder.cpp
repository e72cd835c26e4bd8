#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr const char* appFolder = "chimeralab";

std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) {
        std::error_code ec;
        auto abs = std::filesystem::absolute(*override, ec);
        return ec ? *override : abs;
    }
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / appFolder;
    if (auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / appFolder;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return std::filesystem::path(pw->pw_dir) / ".local" / "share" / appFolder;
    return {};
}

bool DataFolder::EnsureWritable(const std::filesystem::path& folder, Log& log) {
    if (folder.empty()) {
        log.Error("Data folder unknown: no --data-dir, XDG_DATA_HOME or HOME");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log.Error("Data folder " + folder.string() +
                  " cannot be created: " + (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    const auto probe = folder / (".write-probe-" + std::to_string(getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log.Error("Data folder " + folder.string() + " is not writable: " + std::strerror(errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace engine
