/*
 * Fills the engine's Services slots with the desktop implementations, each passed to a setter as a
 * unique_ptr. Both advertisement services are simulated ones built around drawn DesktopAdUnit
 * objects, and analytics and attribution write through a single event log. The Services object
 * must already be obtainable from the engine, since it is fetched before anything else.
 */
#include "engine/services/desktop/DesktopServices.h"

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopAdUnit.h"
#include "engine/services/desktop/DesktopReachability.h"
#include "engine/services/desktop/DesktopToast.h"
#include "engine/services/desktop/DesktopWifiSettings.h"
#include "engine/services/desktop/FileRemoteConfig.h"
#include "engine/services/desktop/JsonLinesAnalytics.h"
#include "engine/services/desktop/JsonLinesAttribution.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"

namespace engine {

void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options) {
    auto& s = engine.Get<Services>();
    // Each call builds a separate unit, so the two interstitials below share the supplier and the
    // style but not the DesktopAdUnit object.
    auto unit = [&](AdFormat f) {
        return std::make_unique<DesktopAdUnit>(engine, f, options.houseAd, options.style);
    };
    s.SetMediation(std::make_unique<SimulatedMediationAds>(engine, unit(AdFormat::Interstitial),
                                                           unit(AdFormat::Rewarded)));
    s.SetAdNetwork(std::make_unique<SimulatedAdNetwork>(
        engine, unit(AdFormat::Interstitial), unit(AdFormat::Banner), unit(AdFormat::AppOpen)));
    // Shared by analytics and attribution, so both go through one set of EventLogFile flags: the
    // tail check and the failure report happen once for the pair rather than once for each.
    auto events = std::make_shared<EventLogFile>(options.dataDir / "events.jsonl", engine.log());
    s.SetAnalytics(std::make_unique<JsonLinesAnalytics>(engine, events));
    s.SetAttribution(std::make_unique<JsonLinesAttribution>(engine, events));
    s.SetRemoteConfig(
        std::make_unique<FileRemoteConfig>(engine, options.dataDir / "remote_config.json"));
    s.SetToast(std::make_unique<DesktopToast>(engine));
    s.SetReachability(std::make_unique<DesktopReachability>(engine));
    s.SetWifiSettings(std::make_unique<DesktopWifiSettings>(engine.log()));
}

}  // namespace engine
