#pragma once
#include "engine/core/Component.h"

// The second network: the fallback interstitial and the bottom banner.
class FallbackAdsManager : public engine::Component {
public:
    static FallbackAdsManager* instance();

    bool isBannerShowing = false;
    int showBannerCount = 0;  // how often the banner was asked to show

    void Awake() override;
    void ShowBanner();
    void HideBanner();
};
