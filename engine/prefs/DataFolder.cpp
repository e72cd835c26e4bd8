#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

constexpr const char* appFolder = "chimeralab";
constexpr const char* probePrefix = ".write-probe-";

// A run killed between creating its probe and removing it leaves the probe behind: remove
// the probes of processes that are gone ("<prefix><pid>" from older builds, "<prefix><pid>-<n>").
void RemoveStaleProbes(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    const std::string prefix = probePrefix;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits =
            name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = pid_t(std::stol(digits));
        if (pid == getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) stale.push_back(e.path());
    }
    for (const auto& p : stale) ::unlink(p.c_str());
}

std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    // A relative value counts as unset, and Resolve moves on to its next source.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) {
        std::error_code ec;
        auto abs = std::filesystem::absolute(*override, ec);
        // If no absolute form can be worked out, the override is used as given.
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
    RemoveStaleProbes(folder);
    // Created exclusively under a fresh name and never through a link, so a file planted in
    // the folder is not truncated. The name has the form of the store's temporary files with
    // a counter longer than a run reaches, so a folder whose path leaves no room for them
    // fails here rather than at every save.
    std::filesystem::path probe;
    int fd = -1;
    for (unsigned long attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        probe = AtomicFile::TemporaryName(folder / Prefs::defaultFileName, 999999900ul + attempt);
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log.Error("Data folder " + folder.string() + " is not writable: " + std::strerror(errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::filesystem::path DataFolder::MakeTemporary(std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "chimeralab-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::string& error) {
    const std::filesystem::path file = folder / fileName;
    // Never through a link, never blocking on a planted FIFO; the file stays, so two games
    // never race over creating it.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = file.string() + " is not a regular file";
        ::close(fd);
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return Outcome::Busy;
        error = "cannot lock " + file.string() + ": " + std::strerror(e);
        return Outcome::Failed;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Outcome::Held;
}

}  // namespace engine
