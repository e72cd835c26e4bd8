#pragma once
#include <functional>
#include <string>

#include "engine/services/AdUnit.h"

namespace engine {

// The ad mediation SDK: one interstitial and one rewarded unit behind a key and an
// initialisation step.
class MediationAds {
public:
    virtual ~MediationAds() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the initialisation; onInitialized follows in a later frame.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // The mediation platform's name, as impressions report it.
    virtual std::string platformName() const = 0;

    virtual AdUnit& interstitial() = 0;
    virtual AdUnit& rewarded() = 0;

    std::function<void()> onInitialized;
};

}  // namespace engine
