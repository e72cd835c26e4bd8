#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

BoundedFile::Result BoundedFile::Read(const std::filesystem::path& file, size_t maxBytes,
                                      std::string& text, std::string& error) {
    text.clear();
    error.clear();
    // O_NONBLOCK keeps a planted FIFO from blocking the open; the type is checked right after.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            error = "does not exist";
            return Result::Missing;
        }
        error = std::string("cannot be read: ") + std::strerror(errno);
        return Result::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return Result::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return Result::NotRegular;
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) {
        error = tooLarge;
        return Result::TooLarge;
    }
    // The size may change while reading: read to the end, but never past the limit.
    std::string out;
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot be read: ") + std::strerror(errno);
            return Result::Unreadable;
        }
        if (n == 0) break;
        if (out.size() + size_t(n) > maxBytes) {
            error = tooLarge;
            return Result::TooLarge;
        }
        out.append(buf, size_t(n));
    }
    text = std::move(out);
    return Result::Ok;
}

}  // namespace engine
