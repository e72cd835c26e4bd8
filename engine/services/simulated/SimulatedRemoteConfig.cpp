/*
 * Moves values through three maps: a successful fetch copies serverValues to fetched_, Activate
 * makes that copy active_, and GetDouble reads active_ before falling back to the defaults and
 * then to 0.
 */
#include "engine/services/simulated/SimulatedRemoteConfig.h"

#include "engine/core/Engine.h"

namespace engine {

void SimulatedRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                       std::function<void(FetchTaskOutcome)> done) {
    ++fetchCount;
    lastCacheExpiration = cacheExpirationSeconds;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The status stays Pending and done is never called.
    if (!completes) return;
    std::weak_ptr<char> alive = life_;
    engine_.DelayedCall(
        0,
        [this, alive, done = std::move(done)] {
            if (alive.expired()) return;
            // Runs before the scripted results are read, so an override can still change them for
            // this very fetch.
            Serve();
            info_.lastFetchStatus = status;
            info_.lastFetchFailureReason = failureReason;
            info_.throttledEndTime = throttledEndTime;
            if (status == LastFetchStatus::Success) {
                fetched_ = serverValues;
                hasFetched_ = true;
                info_.fetchTime = std::to_string(engine_.time().realtimeSinceStartup()) + " s";
            }
            if (done) done(outcome);
        },
        true);
}

bool SimulatedRemoteConfig::Activate() {
    if (!hasFetched_) return false;
    // The whole map is replaced: a key absent from the new fetch goes back to its default.
    active_ = fetched_;
    hasFetched_ = false;
    return true;
}

double SimulatedRemoteConfig::GetDouble(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return 0;
}

}  // namespace engine
