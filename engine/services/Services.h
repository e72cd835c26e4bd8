#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Subsystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/InAppReview.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/MediationAds.h"
#include "engine/services/Reachability.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Toast.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/WifiSettings.h"

namespace engine {

class Engine;
class SimulatedMediationAds;
class SimulatedAdNetwork;
class SimulatedRemoteConfig;
class SimulatedReachability;

// The platform services of an engine, one implementation of each. It starts offline: the
// simulated ad networks without fill, reachability and remote settings the headless runner
// scripts, and quiet stand-ins for the rest (engine/services/simulated/). A windowed run swaps
// in the desktop stand-ins at start-up (InstallDesktopServices); a test installs the
// recording doubles (engine/services/doubles/, a library of its own).
class Services : public Subsystem {
public:
    explicit Services(Engine& engine);
    ~Services() override;

    MediationAds& mediation() { return *mediation_; }
    AdNetwork& adNetwork() { return *adNetwork_; }
    Analytics& analytics() { return *analytics_; }
    Attribution& attribution() { return *attribution_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    Toast& toast() { return *toast_; }
    Reachability& reachability() { return *reachability_; }
    WifiSettings& wifiSettings() { return *wifiSettings_; }
    InAppReview& review() { return *review_; }
    UrlOpener& urlOpener() { return *urlOpener_; }
    MainThreadDispatcher& dispatcher();

    // Replacements; a null pointer is ignored. Set them before the services' users start.
    void SetMediation(std::unique_ptr<MediationAds> s);
    void SetAdNetwork(std::unique_ptr<AdNetwork> s);
    void SetAnalytics(std::unique_ptr<Analytics> s);
    void SetAttribution(std::unique_ptr<Attribution> s);
    void SetRemoteConfig(std::unique_ptr<RemoteConfig> s);
    void SetToast(std::unique_ptr<Toast> s);
    void SetReachability(std::unique_ptr<Reachability> s);
    void SetWifiSettings(std::unique_ptr<WifiSettings> s);
    void SetReview(std::unique_ptr<InAppReview> s);
    void SetUrlOpener(std::unique_ptr<UrlOpener> s);

    // The simulated implementations when they are the ones in use, else nullptr (the desktop
    // ad stand-ins are simulated units too, so the automation acts on them).
    SimulatedMediationAds* simulatedMediation();
    SimulatedAdNetwork* simulatedAdNetwork();
    SimulatedRemoteConfig* simulatedRemoteConfig();
    SimulatedReachability* simulatedReachability();

    // The implementation in use of the service T implements, when it is a T, else nullptr
    // (a test's recording double: Find<TestToast>()).
    template <class T>
    T* Find();

private:
    Engine& engine_;
    std::unique_ptr<MediationAds> mediation_;
    std::unique_ptr<AdNetwork> adNetwork_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Toast> toast_;
    std::unique_ptr<Reachability> reachability_;
    std::unique_ptr<WifiSettings> wifiSettings_;
    std::unique_ptr<InAppReview> review_;
    std::unique_ptr<UrlOpener> urlOpener_;
};

template <class T>
T* Services::Find() {
    auto as = [](auto& member) { return dynamic_cast<T*>(member.get()); };
    if constexpr (std::is_base_of_v<MediationAds, T>)
        return as(mediation_);
    else if constexpr (std::is_base_of_v<AdNetwork, T>)
        return as(adNetwork_);
    else if constexpr (std::is_base_of_v<Analytics, T>)
        return as(analytics_);
    else if constexpr (std::is_base_of_v<Attribution, T>)
        return as(attribution_);
    else if constexpr (std::is_base_of_v<RemoteConfig, T>)
        return as(remoteConfig_);
    else if constexpr (std::is_base_of_v<Toast, T>)
        return as(toast_);
    else if constexpr (std::is_base_of_v<Reachability, T>)
        return as(reachability_);
    else if constexpr (std::is_base_of_v<WifiSettings, T>)
        return as(wifiSettings_);
    else if constexpr (std::is_base_of_v<InAppReview, T>)
        return as(review_);
    else {
        static_assert(std::is_base_of_v<UrlOpener, T>, "not a platform service");
        return as(urlOpener_);
    }
}

}  // namespace engine
