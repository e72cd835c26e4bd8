#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/simulated/SimulatedAdUnit.h"

namespace engine {

class Engine;

// The second network with simulated units: the headless run's, or the desktop stand-in when
// given drawing units.
class SimulatedAdNetwork : public AdNetwork {
public:
    SimulatedAdNetwork(Engine& engine, std::unique_ptr<SimulatedAdUnit> interstitial,
                       std::unique_ptr<SimulatedAdUnit> banner,
                       std::unique_ptr<SimulatedAdUnit> appOpen);
    // Offline: every unit without fill.
    static std::unique_ptr<SimulatedAdNetwork> MakeOffline(Engine& engine);

    void SetRaiseEventsOnMainThread(bool on) override { mainThreadEvents = on; }
    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    std::string networkName() const override { return "simulated"; }
    AdUnit& interstitial() override { return *interstitial_; }
    AdUnit& banner() override { return *banner_; }
    AdUnit& appOpen() override { return *appOpen_; }

    SimulatedAdUnit& simInterstitial() { return *interstitial_; }
    SimulatedAdUnit& simBanner() { return *banner_; }
    SimulatedAdUnit& simAppOpen() { return *appOpen_; }

    bool mainThreadEvents = false;
    // What the initialisation reports.
    std::vector<AdapterStatus> adapters{{"simulated", true}};

private:
    Engine& engine_;
    std::unique_ptr<SimulatedAdUnit> interstitial_, banner_, appOpen_;
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
