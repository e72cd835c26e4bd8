/*
 * Keeps a log of one JSON value per line. Append opens the file anew for each line, repairs a torn
 * tail on the first write, rotates when the line would not fit, then writes and cuts back on
 * failure. The size taken after opening drives all of this: it locates the tail, decides the
 * rotation and is the length restored after a failed write. Read works on a path alone and shares
 * no state with a writer.
 */
#include "engine/services/desktop/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/core/UniqueFd.h"
#include "engine/core/WritableFile.h"

namespace engine {

namespace {

// The size up to and including the last line break before `size`, read backwards in blocks.
off_t LastWholeLine(int fd, off_t size) {
    char buf[4096];
    // Blocks are taken from the end: for 5000 bytes the first covers 904 to 4999 and the second 0
    // to 903. A break at offset 2 gives 3, the length that keeps it.
    for (off_t end = size; end > 0;) {
        const off_t start = end > off_t(sizeof buf) ? end - off_t(sizeof buf) : 0;
        const ssize_t n = ::pread(fd, buf, size_t(end - start), start);
        if (n <= 0) return -1;
        for (ssize_t i = n - 1; i >= 0; --i)
            if (buf[i] == '\n') return start + i + 1;
        end = start;
    }
    // No line break at all: the whole content is one torn line, so nothing is kept. A failed read
    // gives -1 instead, which the caller must not truncate to.
    return 0;
}

}  // namespace

std::filesystem::path EventLogFile::previousPath() const {
    // The suffix goes after the full name: events.jsonl becomes events.jsonl.1.
    std::filesystem::path p = path_;
    p += ".1";
    return p;
}

void EventLogFile::Report(const std::string& why) {
    // Only the first failure is logged, whatever its cause; later ones are silent for this
    // object's lifetime.
    if (reported_) return;
    reported_ = true;
    log_.Warning("Cannot write the event log " + path_.string() + ": " + why);
}

int EventLogFile::OpenForAppend() {
    int fd = -1;
    std::string why;
    // Read access is needed for the tail check in Append, and O_APPEND puts each write at the
    // current end, also after a truncation.
    auto r = WritableFile::Open(path_, O_RDWR | O_APPEND | O_CREAT, fd, why);
    if (r == WritableFile::Result::NotRegular) {
        // A link or a FIFO in the log's place is moved aside, never written through.
        std::string error;
        const std::filesystem::path aside = WritableFile::SetAside(path_, error);
        if (aside.empty()) {
            Report(why + " and cannot be moved aside (" + error + ")");
            return -1;
        }
        log_.Warning("Cannot write the event log " + path_.string() + ": it " + why +
                     "; moved it to " + aside.string() + " and started a new one");
        r = WritableFile::Open(path_, O_RDWR | O_APPEND | O_CREAT, fd, why);
    }
    if (r != WritableFile::Result::Ok) {
        Report("it " + why);
        return -1;
    }
    return fd;
}

void EventLogFile::Append(const Json::Value& line) {
    const std::string text = Json::Dump(line) + '\n';
    UniqueFd fd(OpenForAppend());
    if (fd.get() < 0) return;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        Report(std::strerror(errno));
        return;
    }
    off_t size = st.st_size;
    // A line torn by an earlier build is cut off first, so the next line starts on its own.
    if (!checkedTail_ && size > 0) {
        checkedTail_ = true;
        char last = '\n';
        if (::pread(fd.get(), &last, 1, size - 1) == 1 && last != '\n') {
            const off_t whole = LastWholeLine(fd.get(), size);
            if (whole >= 0 && ::ftruncate(fd.get(), whole) == 0) size = whole;
        }
    }
    checkedTail_ = true;
    // With the limit at 1048576, a file of 1048500 bytes and a line of 100 rotates. An empty file
    // never does, so a line larger than the limit is still written, and the repeated call below
    // ends.
    if (size > 0 && size_t(size) + text.size() > kRotateBytes) {
        fd.Close();
        // rename never follows a link: the previous file's name is simply replaced.
        if (std::rename(path_.c_str(), previousPath().c_str()) != 0) {
            Report("cannot rotate it to " + previousPath().string() + ": " + std::strerror(errno));
            return;
        }
        Append(line);
        return;
    }
    // The whole line or nothing: a short write is cut back to the line before it.
    size_t done = 0;
    bool ok = true;
    std::string why;
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing was written";
            ok = false;
            break;
        }
        done += size_t(n);
    }
    // `size` is the length before this line, so cutting to it removes whatever part was written.
    if (!ok && ::ftruncate(fd.get(), size) != 0)
        why += std::string("; and cannot cut the partial line: ") + std::strerror(errno);
    // Close comes first in the condition so that it runs after a failed write too; its own error
    // is used only if the write succeeded.
    if (!fd.Close() && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) Report(why);
}

std::vector<Json::Value> EventLogFile::Read(const std::filesystem::path& path, Log& log) {
    std::vector<Json::Value> lines;
    std::string text, why;
    // Two files' worth at most, whatever is at the name.
    if (BoundedFile::Read(path, 4 * kRotateBytes, text, why) != BoundedFile::Result::Ok) {
        // symlink_status does not follow links, so a dangling link still gets the warning, while a
        // log that was never written quietly yields no lines.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path))) return lines;
        log.Warning("Cannot read the event log " + path.string() + ": it " + why);
        return lines;
    }
    size_t skipped = 0;
    bool torn = false;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        // Append ends each line with a break, so text after the last one is incomplete and is left
        // out even if it would parse.
        if (end == std::string::npos) {
            torn = true;
            break;
        }
        auto v = Json::TryParse(std::string_view(text).substr(start, end - start));
        if (v && v->is_object())
            lines.push_back(std::move(*v));
        else
            ++skipped;
        start = end + 1;
    }
    if (torn) log.Warning("Skipped a torn last line of the event log " + path.string());
    if (skipped > 0)
        log.Warning("Skipped " + std::to_string(skipped) + " unreadable line" +
                    (skipped > 1 ? "s" : "") + " of the event log " + path.string());
    return lines;
}

}  // namespace engine
