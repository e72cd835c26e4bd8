/*
 * Feeds three integer settings from the preference store and then from the remote service, and
 * caches what was fetched for the next launch. Control runs in one chain: Awake checks the
 * dependencies, InitializeRemoteSettings loads the cached values and hands them over as defaults,
 * FetchDataAsync asks the service, and FetchComplete adopts the answer. Other code reads the
 * public members through instance at any time, so they hold usable values at each stage. If the
 * dependency check fails, the chain stops and the members keep their defaults.
 */
#include "game/services/RemoteConfigControl.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/base/ClassInstance.h"

namespace {
// Each key serves both the preference store and the remote service, so a changed name loses the
// cached value and no longer matches the remote entry.
constexpr const char* kAppOpen = "appOpenAds";
constexpr const char* kLoadTime = "time_load_startapp";
constexpr const char* kInterval = "ads_interval_android";
}  // namespace

RemoteConfigControl* RemoteConfigControl::instance() {
    return ClassInstance<RemoteConfigControl>::Get();
}

// A second one simply takes over the reference. The settings serve the whole run, so the
// object survives the switch to the game scene like the ad services it configures.
void RemoteConfigControl::Awake() {
    ClassInstance<RemoteConfigControl>::Set(this);
    engine().DontDestroyOnLoad(gameObject);
    // The answer may come after this object is gone, so the callback holds a handle and checks it
    // before going on.
    auto self = GetHandleAs(this);
    engine().Get<engine::Services>().analytics().CheckDependencies([self](bool available) {
        auto* me = self.Get();
        if (!me) return;
        if (available)
            me->InitializeRemoteSettings();
        else
            me->engine().log().Error("Could not resolve all analytics dependencies");
    });
}

void RemoteConfigControl::InitializeRemoteSettings() {
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    // The fallbacks 1, 6 and 25 repeat the member initialisers in the class, and the two sets have
    // to change together. They apply on a first launch, when nothing is cached yet.
    appOpenAds = prefs.GetInt(kAppOpen, 1);
    time_load_startapp = prefs.GetInt(kLoadTime, 6);
    ads_interval_android = prefs.GetInt(kInterval, 25);
    engine().Get<engine::Services>().remoteConfig().SetDefaults(
        {{kAppOpen, appOpenAds},
         {kLoadTime, time_load_startapp},
         {kInterval, ads_interval_android}});
    engine().log().Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine().log().Info("Fetching data...");
    auto self = GetHandleAs(this);
    engine().Get<engine::Services>().remoteConfig().FetchAsync(0,
                                                               [self](engine::FetchTaskOutcome o) {
                                                                   if (auto* me = self.Get())
                                                                       me->FetchComplete(o);
                                                               });
}

void RemoteConfigControl::FetchComplete(engine::FetchTaskOutcome outcome) {
    auto& log = engine().log();
    // The outcome only picks a log line. Whether values are taken is decided further down by the
    // status the service itself records.
    switch (outcome) {
        case engine::FetchTaskOutcome::Canceled:
            log.Info("Fetch canceled.");
            break;
        case engine::FetchTaskOutcome::Faulted:
            log.Info("Fetch encountered an error.");
            break;
        case engine::FetchTaskOutcome::Completed:
            log.Info("Fetch completed successfully!");
            break;
    }
    auto& remote = engine().Get<engine::Services>().remoteConfig();
    const engine::RemoteFetchInfo info = remote.info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            // Activation comes before the reads, since fetched remote values take effect only once
            // they are activated.
            remote.Activate();
            log.Info("Remote data loaded and ready (last fetch time " + info.fetchTime + ").");
            // The present value goes in as the one to keep, so a bad remote number leaves that
            // setting alone and the other two are still updated.
            appOpenAds = ReadInt(kAppOpen, appOpenAds);
            time_load_startapp = ReadInt(kLoadTime, time_load_startapp);
            ads_interval_android = ReadInt(kInterval, ads_interval_android);
            auto& prefs = engine().Get<engine::PlayerPrefs>();
            // The cached copies are written only when a value is new: most launches fetch
            // what the last one did.
            bool changed = false;
            for (auto [key, value] :
                 {std::pair{kAppOpen, appOpenAds}, std::pair{kLoadTime, time_load_startapp},
                  std::pair{kInterval, ads_interval_android}}) {
                // HasKey is asked first, because the fallback for an absent key could equal the
                // fetched value, and the key would then never be written.
                if (prefs.HasKey(key) && prefs.GetInt(key) == value) continue;
                prefs.SetInt(key, value);
                changed = true;
            }
            if (changed) prefs.Save();
            // Set in the success branch alone. After a failed or pending fetch it keeps its
            // earlier value, and the settings stay as cached.
            isDataFetched = true;
            break;
        }
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                log.Info("Fetch throttled until " + info.throttledEndTime);
            else
                log.Info("Fetch failed for unknown reason");
            break;
        case engine::LastFetchStatus::Pending:
            log.Info("Latest Fetch call still pending.");
            break;
    }
}

int RemoteConfigControl::ReadInt(const char* key, int current) const {
    const double v = engine().Get<engine::Services>().remoteConfig().GetDouble(key);
    // Converting a double outside the range of int is undefined, so such values are refused before
    // the cast. The limits are one past each end because the cast drops the fraction: 2147483647.5
    // still becomes 2147483647, while 2147483648 is refused. The isfinite test is needed for NaN,
    // which would pass both comparisons.
    if (!std::isfinite(v) || v >= double(std::numeric_limits<int>::max()) + 1.0 ||
        v <= double(std::numeric_limits<int>::min()) - 1.0) {
        engine().log().Warning(std::string("Remote setting ") + key + " out of range; kept");
        return current;
    }
    // The fraction is cut toward zero, so 6.9 gives 6 and -0.5 gives 0.
    return int(v);  // truncated, as the service's numbers are read
}
