#pragma once
#include "engine/core/Component.h"

namespace engine {
enum class FetchTaskOutcome;
}

// The three remote integer settings, with a cached copy in the preference store. They hold
// their defaults until the remote settings are set up, then the cached values, then the
// fetched ones.
class RemoteConfigControl : public engine::Component {
public:
    static RemoteConfigControl* instance();

    int appOpenAds = 1;
    int time_load_startapp = 6;
    int ads_interval_android = 25;
    bool isDataFetched = false;

    void Awake() override;
    // Cached values become the service's defaults, then a fetch starts.
    void InitializeRemoteSettings();
    void FetchDataAsync();
    void FetchComplete(engine::FetchTaskOutcome outcome);

private:
    // The remote value as an integer; a value that is no number or out of range keeps `current`.
    int ReadInt(const char* key, int current) const;
};
