/*
 * Fills each platform service slot with an offline or simulated implementation, then lets callers
 * replace the slots one by one. The setters come from one macro and share its null rule, and the
 * simulated lookups report what a slot holds at the time of the call, so their answer can change
 * after a replacement.
 */
#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/services/simulated/Offline.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/services/simulated/SimulatedReachability.h"
#include "engine/services/simulated/SimulatedRemoteConfig.h"

namespace engine {

// No slot may be left empty here: the accessors in the header dereference their pointers
// unchecked.
Services::Services(Engine& engine)
    : engine_(engine),
      mediation_(SimulatedMediationAds::MakeOffline(engine)),
      adNetwork_(SimulatedAdNetwork::MakeOffline(engine)),
      analytics_(std::make_unique<OfflineAnalytics>()),
      attribution_(std::make_unique<OfflineAttribution>()),
      remoteConfig_(std::make_unique<SimulatedRemoteConfig>(engine)),
      toast_(std::make_unique<OfflineToast>()),
      reachability_(std::make_unique<SimulatedReachability>()),
      wifiSettings_(std::make_unique<OfflineWifiSettings>()),
      review_(std::make_unique<OfflineInAppReview>()),
      urlOpener_(std::make_unique<OfflineUrlOpener>()) {}

Services::~Services() = default;

// The dispatcher is no slot of this class; it is looked up in the engine on each call.
MainThreadDispatcher& Services::dispatcher() {
    return engine_.Get<MainThreadDispatcher>();
}

// element_type turns the member into its interface, so SetToast takes a std::unique_ptr<Toast>.
// The move destroys the former implementation, and references taken from the accessor earlier then
// dangle.
#define CHIMERA_SERVICE_SETTER(Name, member)                                      \
    void Services::Set##Name(std::unique_ptr<decltype(member)::element_type> s) { \
        if (s) member = std::move(s);                                             \
    }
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
    // The cast needs the complete simulated type, which the header only declares, so these lookups
    // are defined here.
    return dynamic_cast<SimulatedMediationAds*>(mediation_.get());
}
SimulatedAdNetwork* Services::simulatedAdNetwork() {
    return dynamic_cast<SimulatedAdNetwork*>(adNetwork_.get());
}
SimulatedRemoteConfig* Services::simulatedRemoteConfig() {
    return dynamic_cast<SimulatedRemoteConfig*>(remoteConfig_.get());
}
SimulatedReachability* Services::simulatedReachability() {
    return dynamic_cast<SimulatedReachability*>(reachability_.get());
}

}  // namespace engine
