#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdUnit.h"

namespace engine {

// The state of one adapter of a network, as its initialisation reports it.
struct AdapterStatus {
    std::string name;
    bool ready = false;
};

// The second ad network: interstitial, banner and app-open units.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Asks for events on the main thread (the simulated networks always deliver there).
    virtual void SetRaiseEventsOnMainThread(bool on) = 0;
    // Starts the initialisation; done follows in a later frame with each adapter's state.
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual std::string networkName() const = 0;

    virtual AdUnit& interstitial() = 0;
    virtual AdUnit& banner() = 0;
    virtual AdUnit& appOpen() = 0;
};

}  // namespace engine
