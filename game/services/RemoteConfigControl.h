#pragma once
#include "engine/core/Component.h"

// The three remote integer settings. They hold their defaults until the remote settings
// arrive.
class RemoteConfigControl : public engine::Component {
public:
    static RemoteConfigControl* instance();

    int appOpenAds = 1;
    int time_load_startapp = 6;
    int ads_interval_android = 25;
    bool isDataFetched = false;

    void Awake() override;
};
