#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Whether the network can be reached.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability internetReachability() = 0;
    bool IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace engine
