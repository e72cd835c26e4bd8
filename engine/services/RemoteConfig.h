#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// How a fetch task ended.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
// What the service says of its last fetch.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    std::string fetchTime;         // when the last successful fetch happened
    std::string throttledEndTime;  // until when fetches are refused
};

// The remote-configuration service: defaults, fetch, activate, numeric values.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const std::map<std::string, double>& defaults) = 0;
    // Fetches values older than the cache age; done follows in a later frame.
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(FetchTaskOutcome)> done) = 0;
    virtual RemoteFetchInfo info() const = 0;
    // Makes the fetched values the current ones; false when nothing new was fetched.
    virtual bool Activate() = 0;
    // The current value, else the default, else 0.
    virtual double GetDouble(const std::string& key) const = 0;
};

}  // namespace engine
