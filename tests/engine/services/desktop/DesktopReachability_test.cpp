#include "engine/services/desktop/DesktopReachability.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/core/Engine.h"

namespace {

namespace fs = std::filesystem;

struct Interface {
    const char* name;
    const char* operstate;  // nullptr: no state file
};

// Reachable exactly when an interface other than loopback is up (or cannot tell), read from a
// kernel-like interface list.
TEST(DesktopReachability, AnInterfaceOtherThanLoopbackUpMakesItReachable) {
    struct Case {
        std::vector<Interface> interfaces;
        bool reachable;
    };
    const Case cases[] = {
        {{{"lo", "unknown\n"}}, false},
        {{{"lo", "up\n"}, {"eth0", "down\n"}}, false},
        {{{"lo", "up\n"}, {"eth0", "down\n"}, {"wlan0", "up\n"}}, true},
        {{{"tun0", "unknown\n"}}, true},
        {{{"eth0", "dormant\n"}, {"eth1", nullptr}, {"eth2", ""}}, false},
        {{}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TempDir dir;
        for (const Interface& itf : cases[i].interfaces) {
            fs::create_directories(dir.Path() / itf.name);
            if (itf.operstate) std::ofstream(dir.Path() / itf.name / "operstate") << itf.operstate;
        }
        engine::Engine engine;
        engine::DesktopReachability reach(engine, dir.Path());
        EXPECT_EQ(reach.internetReachability() != engine::NetworkReachability::NotReachable,
                  cases[i].reachable)
            << "case " << i;
    }
}

// No list to read (a system without it): reachable, so the player is never nagged for nothing.
TEST(DesktopReachability, NoInterfaceListCountsAsReachable) {
    TempDir dir;
    engine::Engine engine;
    engine::DesktopReachability reach(engine, dir.Path() / "absent");
    EXPECT_NE(reach.internetReachability(), engine::NetworkReachability::NotReachable);
}

}  // namespace
