#pragma once
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/services/Reachability.h"

namespace engine {

class Engine;

// Reachable when a network interface other than loopback is up (read from the kernel's
// interface list, at most once a second since callers ask every frame).
class DesktopReachability : public Reachability {
public:
    explicit DesktopReachability(Engine& engine,
                                 std::filesystem::path interfaces = "/sys/class/net")
        : engine_(engine), interfaces_(std::move(interfaces)) {}
    NetworkReachability internetReachability() override;

private:
    bool AnyInterfaceUp() const;
    Engine& engine_;
    std::filesystem::path interfaces_;
    bool known_ = false;
    bool up_ = true;
    Ticks checkedAt_ = 0;
};

}  // namespace engine
