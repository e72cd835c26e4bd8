/*
 * Assembles a network from three ad units it owns and reports its initialisation through the
 * engine's delayed calls.
 */
#include "engine/services/simulated/SimulatedAdNetwork.h"

#include "engine/core/Engine.h"

namespace engine {

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine,
                                       std::unique_ptr<SimulatedAdUnit> interstitial,
                                       std::unique_ptr<SimulatedAdUnit> banner,
                                       std::unique_ptr<SimulatedAdUnit> appOpen)
    : engine_(engine),
      interstitial_(std::move(interstitial)),
      banner_(std::move(banner)),
      appOpen_(std::move(appOpen)) {}

std::unique_ptr<SimulatedAdNetwork> SimulatedAdNetwork::MakeOffline(Engine& engine) {
    return std::make_unique<SimulatedAdNetwork>(
        engine, std::make_unique<SimulatedAdUnit>(engine, AdFormat::Interstitial, "simulated"),
        std::make_unique<SimulatedAdUnit>(engine, AdFormat::Banner, "simulated"),
        std::make_unique<SimulatedAdUnit>(engine, AdFormat::AppOpen, "simulated"));
}

void SimulatedAdNetwork::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    // The queued call may outlive this network, so it tests the life token before it touches a
    // member.
    std::weak_ptr<char> alive = life_;
    engine_.DelayedCall(
        0,
        [this, alive, done = std::move(done)] {
            // The adapters are read when the call runs, so a list changed after Initialize is the
            // one reported; an empty done is allowed.
            if (!alive.expired() && done) done(adapters);
        },
        true);
}

}  // namespace engine
