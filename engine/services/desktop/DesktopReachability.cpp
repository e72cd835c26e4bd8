/*
 * Reads each network interface's state file and caches the verdict for a second of real time, so
 * frequent callers rarely touch the file system.
 */
#include "engine/services/desktop/DesktopReachability.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"

namespace engine {

bool DesktopReachability::AnyInterfaceUp() const {
    std::error_code ec;
    std::filesystem::directory_iterator it(interfaces_, ec), end;
    if (ec) return true;  // nothing to tell: assume reachable rather than nag the player
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (it->path().filename() == "lo") continue;
        std::ifstream state(it->path() / "operstate");
        std::string word;
        // Some drivers never report a state and stay at "unknown" while working, so that word
        // counts as up.
        if (state >> word && (word == "up" || word == "unknown")) return true;
    }
    return false;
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
