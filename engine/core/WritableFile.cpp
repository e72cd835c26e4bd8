/*
 * Opens files for writing in place, accepting regular files only, and can rename whatever occupies
 * a name to a numbered one. Failures come back as a result and a message, and a descriptor that
 * fails a check is closed before returning.
 */
#include "engine/core/WritableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// lstat examines a link itself, so a link counts as not regular. A name that cannot be examined
// gives false and stays a plain failure.
bool NotRegularAt(const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

WritableFile::Result WritableFile::Open(const std::filesystem::path& file, int flags, int& fd,
                                        std::string& error) {
    fd = -1;
    error.clear();
    // O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) rather than waiting for one.
    const int access = (flags & O_ACCMODE) == O_RDWR ? O_RDWR : O_WRONLY;
    const int raw = ::open(
        file.c_str(),
        access | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | (flags & ~O_ACCMODE), 0644);
    if (raw < 0) {
        // Saved first, since the lstat in NotRegularAt may overwrite errno.
        const int why = errno;
        if (NotRegularAt(file)) {
            error = "is not a regular file";
            return Result::NotRegular;
        }
        error = std::string("cannot be opened: ") + std::strerror(why);
        return Result::Failed;
    }
    struct stat st {};
    // Asks about the open descriptor, so the answer holds even if the name now leads elsewhere.
    if (::fstat(raw, &st) != 0) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        ::close(raw);
        return Result::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        ::close(raw);
        return Result::NotRegular;
    }
    // Writes to a regular file wait as usual.
    const int fl = ::fcntl(raw, F_GETFL);
    if (fl >= 0) ::fcntl(raw, F_SETFL, fl & ~O_NONBLOCK);
    fd = raw;
    return Result::Ok;
}

std::filesystem::path WritableFile::SetAside(const std::filesystem::path& file,
                                             std::string& error) {
    error.clear();
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += ".corrupt-" + std::to_string(n);
        struct stat st {};
        // Any entry makes the name taken, even a dangling link.
        if (::lstat(target.c_str(), &st) == 0) continue;
        // rename moves the name itself: a link is moved, never what it points at.
        if (std::rename(file.c_str(), target.c_str()) == 0) return target;
        error = std::strerror(errno);
        return {};
    }
    error = "no free name";
    return {};
}

}  // namespace engine
