#include "engine/services/desktop/DesktopReachability.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/core/Engine.h"

namespace engine {

bool DesktopReachability::AnyInterfaceUp() const {
    // Asked once a second for the whole run: plain descriptors and a buffer on the stack, so
    // the check costs no allocation of ours.
    const int dir = ::open(interfaces_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return true;  // nothing to tell: assume reachable rather than nag the player
    DIR* list = ::fdopendir(dir);
    if (!list) {
        ::close(dir);
        return true;
    }
    bool up = false;
    while (const dirent* e = ::readdir(list)) {
        if (e->d_name[0] == '.' || std::strcmp(e->d_name, "lo") == 0) continue;
        char path[NAME_MAX + 16];
        std::snprintf(path, sizeof path, "%s/operstate", e->d_name);
        const int fd = ::openat(dir, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        char word[16] = {};
        const ssize_t n = ::read(fd, word, sizeof word - 1);
        ::close(fd);
        if (n <= 0) continue;
        word[n] = 0;
        if (std::strncmp(word, "up", 2) == 0 || std::strncmp(word, "unknown", 7) == 0) {
            up = true;
            break;
        }
    }
    ::closedir(list);  // closes `dir` too
    return up;
}

NetworkReachability DesktopReachability::internetReachability() {
    const Ticks now = engine_.time().realTicks();
    // Without known_, calls in the first second would return the initial up_ without having
    // looked.
    if (!known_ || now - checkedAt_ >= kTicksPerSecond) {
        up_ = AnyInterfaceUp();
        known_ = true;
        checkedAt_ = now;
    }
    return up_ ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

}  // namespace engine
