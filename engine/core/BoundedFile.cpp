/*
 * Reads size-limited regular files into strings. Both readers get their descriptor from one helper
 * that opens first and then checks what was opened, so a path swapped in between cannot change
 * which file is judged. The caller's text is cleared at the start and filled only on success, so a
 * failure never leaves part of a file in it.
 */
#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/core/UniqueFd.h"

namespace engine {

namespace {

// Opens `file` for reading when it is a regular file of at most `maxBytes` bytes.
BoundedFile::Result OpenChecked(const std::filesystem::path& file, size_t maxBytes, int& fdOut,
                                uint64_t& size, std::string& error,
                                BoundedFile::Links links = BoundedFile::Links::Follow) {
    // O_NONBLOCK keeps a planted FIFO from blocking the open; the type is checked right after.
    const int noFollow = links == BoundedFile::Links::Refuse ? O_NOFOLLOW : 0;
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            error = "does not exist";
            return BoundedFile::Result::Missing;
        }
        // Under O_NOFOLLOW, ELOOP means the last name in the path is a symbolic link; links in the
        // folders before it are still followed. Without that flag ELOOP is a chain of links too
        // long to resolve, which falls through to Unreadable.
        if (noFollow && errno == ELOOP) {
            error = "is a link, not a file";
            return BoundedFile::Result::NotRegular;
        }
        error = std::string("cannot be read: ") + std::strerror(errno);
        return BoundedFile::Result::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return BoundedFile::Result::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return BoundedFile::Result::NotRegular;
    }
    // The limit is inclusive: with maxBytes 100, a file of 100 bytes passes and one of 101 is
    // refused before any of it is read.
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return BoundedFile::Result::TooLarge;
    }
    size = uint64_t(st.st_size);
    // Ownership moves to the caller, which must put the raw descriptor in its own UniqueFd at
    // once.
    fdOut = fd.release();
    return BoundedFile::Result::Ok;
}

}  // namespace

BoundedFile::Result BoundedFile::ReadStart(const std::filesystem::path& file, size_t maxBytes,
                                           size_t startBytes, std::string& text, uint64_t& size,
                                           std::string& error) {
    text.clear();
    error.clear();
    size = 0;
    int raw = -1;
    if (Result r = OpenChecked(file, maxBytes, raw, size, error); r != Result::Ok) return r;
    UniqueFd fd(raw);
    // For a file of 10 bytes and startBytes 4 this asks for 4; for startBytes 50 it asks for 10.
    std::string out(size_t(std::min<uint64_t>(size, startBytes)), '\0');
    size_t got = 0;
    // One read may deliver fewer bytes than asked for, so the loop continues from `got` until the
    // buffer is full or the file ends.
    while (got < out.size()) {
        const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot be read: ") + std::strerror(errno);
            return Result::Unreadable;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    // If the file shrank after the size check, this cuts off the zero bytes that were never
    // filled. `size` still tells the size found at opening.
    out.resize(got);
    text = std::move(out);
    return Result::Ok;
}

BoundedFile::Result BoundedFile::Read(const std::filesystem::path& file, size_t maxBytes,
                                      std::string& text, std::string& error, Links links) {
    text.clear();
    error.clear();
    int raw = -1;
    uint64_t size = 0;
    if (Result r = OpenChecked(file, maxBytes, raw, size, error, links); r != Result::Ok) return r;
    UniqueFd fd(raw);
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    // The size may change while reading: read to the end, but never past the limit.
    std::string out;
    out.reserve(size_t(size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot be read: ") + std::strerror(errno);
            return Result::Unreadable;
        }
        if (n == 0) break;
        // Checked before appending: with maxBytes 100 and 90 bytes held, a chunk of 20 is refused,
        // so a file that grew after opening cannot pass the limit.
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
