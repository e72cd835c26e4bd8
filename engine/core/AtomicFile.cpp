#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/BrowserStorage.h"

namespace engine {

namespace {

std::string Errno() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Numbers the temporary files of this process, across every file it writes.
std::atomic<unsigned long> nextTemporary{0};

}  // namespace

// Makes the rename itself durable: the new directory entry is on disk before Write returns.
bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path AtomicFile::FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string AtomicFile::TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

std::filesystem::path AtomicFile::TemporaryName(const std::filesystem::path& file,
                                                unsigned long n) {
    return FolderOf(file) /
           (TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(n));
}

AtomicFile::Result AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes,
                                     size_t maxBytes) {
    Result r;
    if (bytes.size() > maxBytes) {
        r.reason = "the data has grown past the " + std::to_string(maxBytes >> 20) +
                   " MiB a save may hold";
        r.error = "the new content (" + std::to_string(bytes.size()) +
                  " bytes) is larger than the " + std::to_string(maxBytes) +
                  " bytes it may be read back with; the last good file is kept";
        return r;
    }
    // A fresh name, created exclusively: a file or link planted under the name is never
    // opened, so a write cannot be turned into a write elsewhere.
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = TemporaryName(file, nextTemporary++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        r.reason = Errno();
        r.error = "cannot create " + tmp.string() + ": " + r.reason;
        return r;
    }
    const auto fail = [&](const char* what) {
        r.reason = Errno();
        r.error = std::string(what) + " " + tmp.string() + ": " + r.reason;
        return false;
    };
    bool ok = WriteAll(fd, bytes) || fail("cannot write");
    // The data must be on disk before the rename makes it the file.
    if (ok && ::fsync(fd) != 0) ok = fail("cannot sync");
    if (::close(fd) != 0 && ok) ok = fail("cannot close");
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) ok = fail("cannot rename");
    if (!ok) {
        ::unlink(tmp.c_str());
        return r;
    }
    if (!SyncFolder(FolderOf(file))) {
        r.reason = Errno();
        r.error = "cannot sync folder " + FolderOf(file).string() + ": " + r.reason;
        return r;
    }
    r.ok = true;
#if defined(__EMSCRIPTEN__)
    // In the browser the folder lives in memory until it is copied to the browser's store.
    BrowserStorage::FileReplaced(file);
#endif
    return r;
}

std::vector<std::filesystem::path> AtomicFile::RemoveStale(const std::filesystem::path& file) {
    // Ours are "<file>.tmp-<pid>-<n>" (and plain "<file>.tmp" from older builds); one whose
    // process is gone is removed. unlink never follows a link, so a planted one only goes away.
    std::error_code ec;
    const std::string prefix = TemporaryPrefix(file);
    const std::string legacy = file.filename().string() + ".tmp";
    std::vector<std::filesystem::path> stale;
    for (const auto& e : std::filesystem::directory_iterator(FolderOf(file), ec)) {
        const std::string name = e.path().filename().string();
        if (name == legacy) {
            stale.push_back(e.path());
            continue;
        }
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        const std::string digits = rest.substr(0, dash);
        if (dash == std::string::npos || digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = pid_t(std::stol(digits));
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) stale.push_back(e.path());
    }
    std::vector<std::filesystem::path> removed;
    for (const auto& p : stale) {
        if (::unlink(p.c_str()) == 0) removed.push_back(p);
    }
    return removed;
}

}  // namespace engine
