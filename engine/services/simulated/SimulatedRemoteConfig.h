#pragma once
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/services/RemoteConfig.h"

namespace engine {

class Engine;

// Remote configuration with a scripted server, the headless run's. A fetch completes in the next
// frame with `outcome` and `status`; on success the server values become the fetched ones.
class SimulatedRemoteConfig : public RemoteConfig {
public:
    explicit SimulatedRemoteConfig(Engine& engine) : engine_(engine) {}

    // The scripted server.
    std::map<std::string, double> serverValues;
    FetchTaskOutcome outcome = FetchTaskOutcome::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason failureReason = FetchFailureReason::Unknown;
    std::string throttledEndTime;
    // When false a fetch never completes.
    bool completes = true;

    void SetDefaults(const std::map<std::string, double>& defaults) override {
        defaults_ = defaults;
    }
    void FetchAsync(double cacheExpirationSeconds,
                    std::function<void(FetchTaskOutcome)> done) override;
    RemoteFetchInfo info() const override { return info_; }
    bool Activate() override;
    double GetDouble(const std::string& key) const override;

    const std::map<std::string, double>& defaults() const { return defaults_; }
    int fetchCount = 0;
    double lastCacheExpiration = -1;

protected:
    // Fills the server side just before a fetch answers; the file stand-in reads its file here.
    virtual void Serve() {}
    Engine& engine_;

private:
    std::map<std::string, double> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    RemoteFetchInfo info_;
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
