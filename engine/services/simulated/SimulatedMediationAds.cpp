/*
 * Owns the two ad units and finishes Initialize through a delayed call, so IsInitialized turns
 * true and onInitialized runs only after the caller has gone on.
 */
#include "engine/services/simulated/SimulatedMediationAds.h"

#include "engine/core/Engine.h"

namespace engine {

SimulatedMediationAds::SimulatedMediationAds(Engine& engine,
                                             std::unique_ptr<SimulatedAdUnit> interstitial,
                                             std::unique_ptr<SimulatedAdUnit> rewarded)
    : engine_(engine), interstitial_(std::move(interstitial)), rewarded_(std::move(rewarded)) {}

std::unique_ptr<SimulatedMediationAds> SimulatedMediationAds::MakeOffline(Engine& engine) {
    return std::make_unique<SimulatedMediationAds>(
        engine, std::make_unique<SimulatedAdUnit>(engine, AdFormat::Interstitial, "simulated"),
        std::make_unique<SimulatedAdUnit>(engine, AdFormat::Rewarded, "simulated"));
}

void SimulatedMediationAds::Initialize() {
    // Counted ahead of the early return, so calls that have no effect show up too.
    ++initializeCount;
    if (!initializes || initialized_) return;
    std::weak_ptr<char> alive = life_;
    engine_.DelayedCall(
        0,
        [this, alive] {
            // Two Initialize calls before the first callback queue two of them; this check lets
            // just one announce completion.
            if (alive.expired() || initialized_) return;
            initialized_ = true;
            if (onInitialized) onInitialized();
        },
        true);
}

}  // namespace engine
