#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/services/MediationAds.h"
#include "engine/services/simulated/SimulatedAdUnit.h"

namespace engine {

class Engine;

// The mediation SDK with simulated units: the headless run's, or the desktop stand-in when
// given drawing units. Initialisation completes in the next frame.
class SimulatedMediationAds : public MediationAds {
public:
    SimulatedMediationAds(Engine& engine, std::unique_ptr<SimulatedAdUnit> interstitial,
                          std::unique_ptr<SimulatedAdUnit> rewarded);
    // Offline: both units without fill.
    static std::unique_ptr<SimulatedMediationAds> MakeOffline(Engine& engine);

    void SetSdkKey(const std::string& key) override { keySet_ = !key.empty(); }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    std::string platformName() const override { return "simulated"; }
    AdUnit& interstitial() override { return *interstitial_; }
    AdUnit& rewarded() override { return *rewarded_; }

    SimulatedAdUnit& simInterstitial() { return *interstitial_; }
    SimulatedAdUnit& simRewarded() { return *rewarded_; }
    bool keySet() const { return keySet_; }
    int initializeCount = 0;
    // When false, Initialize never completes (a stuck SDK).
    bool initializes = true;

private:
    Engine& engine_;
    std::unique_ptr<SimulatedAdUnit> interstitial_, rewarded_;
    bool initialized_ = false;
    bool keySet_ = false;
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
