/*
 * Holds one replaceable implementation behind each platform service interface. The constructor
 * fills every slot with a simulated or recording double, and the macro-made setters swap a slot's
 * object. The accessors at the end look at what a slot holds now and give its concrete type, or
 * nullptr after a swap to an unrelated one. The dispatcher is the exception: it is a subsystem of
 * the engine, not a slot here.
 */
#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/services/doubles/SimulatedAdNetwork.h"
#include "engine/services/doubles/SimulatedMediationAds.h"
#include "engine/services/doubles/SimulatedRemoteConfig.h"
#include "engine/services/doubles/TestAnalytics.h"
#include "engine/services/doubles/TestAttribution.h"
#include "engine/services/doubles/TestInAppReview.h"
#include "engine/services/doubles/TestReachability.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/services/doubles/TestUrlOpener.h"
#include "engine/services/doubles/TestWifiSettings.h"

namespace engine {

// The reference accessors dereference these pointers unchecked, so every slot has to be filled
// here; the setters keep it filled by ignoring null.
Services::Services(Engine& engine)
    : engine_(engine),
      mediation_(SimulatedMediationAds::MakeTestDouble(engine)),
      adNetwork_(SimulatedAdNetwork::MakeTestDouble(engine)),
      analytics_(std::make_unique<TestAnalytics>()),
      attribution_(std::make_unique<TestAttribution>()),
      remoteConfig_(std::make_unique<SimulatedRemoteConfig>(engine)),
      toast_(std::make_unique<TestToast>()),
      reachability_(std::make_unique<TestReachability>()),
      wifiSettings_(std::make_unique<TestWifiSettings>()),
      review_(std::make_unique<TestInAppReview>()),
      urlOpener_(std::make_unique<TestUrlOpener>()) {}

Services::~Services() = default;

MainThreadDispatcher& Services::dispatcher() {
    return engine_.Get<MainThreadDispatcher>();
}

// Defines one setter per slot. The element_type of the member's unique_ptr is the interface class,
// so the parameter matches the header's declaration. The assignment destroys the old
// implementation, and references handed out before it dangle.
#define CHIMERA_SERVICE_SETTER(Name, member)                                      \
    void Services::Set##Name(std::unique_ptr<decltype(member)::element_type> s) { \
        if (s) member = std::move(s);                                             \
    }
// With Mediation and mediation_ this becomes Services::SetMediation(std::unique_ptr<MediationAds>
// s).
CHIMERA_SERVICE_SETTER(Mediation, mediation_)
CHIMERA_SERVICE_SETTER(AdNetwork, adNetwork_)
CHIMERA_SERVICE_SETTER(Analytics, analytics_)
CHIMERA_SERVICE_SETTER(Attribution, attribution_)
CHIMERA_SERVICE_SETTER(RemoteConfig, remoteConfig_)
CHIMERA_SERVICE_SETTER(Toast, toast_)
CHIMERA_SERVICE_SETTER(Reachability, reachability_)
CHIMERA_SERVICE_SETTER(WifiSettings, wifiSettings_)
CHIMERA_SERVICE_SETTER(Review, review_)
CHIMERA_SERVICE_SETTER(UrlOpener, urlOpener_)
#undef CHIMERA_SERVICE_SETTER

SimulatedMediationAds* Services::simulatedMediation() {
    return dynamic_cast<SimulatedMediationAds*>(mediation_.get());
}
SimulatedAdNetwork* Services::simulatedAdNetwork() {
    return dynamic_cast<SimulatedAdNetwork*>(adNetwork_.get());
}
SimulatedRemoteConfig* Services::simulatedRemoteConfig() {
    return dynamic_cast<SimulatedRemoteConfig*>(remoteConfig_.get());
}
TestAnalytics* Services::testAnalytics() {
    return dynamic_cast<TestAnalytics*>(analytics_.get());
}
TestAttribution* Services::testAttribution() {
    return dynamic_cast<TestAttribution*>(attribution_.get());
}
TestToast* Services::testToast() {
    return dynamic_cast<TestToast*>(toast_.get());
}
TestReachability* Services::testReachability() {
    return dynamic_cast<TestReachability*>(reachability_.get());
}
TestWifiSettings* Services::testWifiSettings() {
    return dynamic_cast<TestWifiSettings*>(wifiSettings_.get());
}
TestInAppReview* Services::testReview() {
    return dynamic_cast<TestInAppReview*>(review_.get());
}
TestUrlOpener* Services::testUrlOpener() {
    return dynamic_cast<TestUrlOpener*>(urlOpener_.get());
}

}  // namespace engine
