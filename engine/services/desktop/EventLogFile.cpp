#include "engine/services/desktop/EventLogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"

namespace engine {

void EventLogFile::Append(const Json::Value& line) {
    const std::string text = Json::Dump(line) + '\n';
    // The data folder is the player's: a link planted in the log's place is not followed.
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (!ok && !reported_) {
        reported_ = true;
        log_.Warning("Cannot write the event log " + path_.string());
    }
}

}  // namespace engine
