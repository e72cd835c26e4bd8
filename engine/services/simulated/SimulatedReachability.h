#pragma once
#include "engine/services/Reachability.h"

namespace engine {

// Reports what it is told (the runner's "network on" / "network off").
class SimulatedReachability : public Reachability {
public:
    NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
    void SetReachable(bool on) {
        state = on ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
    }
    NetworkReachability internetReachability() override { return state; }
};

}  // namespace engine
