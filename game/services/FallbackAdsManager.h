#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AdUnit;
class AdNetwork;
struct AdError;
struct AdRevenue;
}  // namespace engine

// The second network: the fallback interstitial and the bottom banner.
class FallbackAdsManager : public engine::Component {
public:
    static FallbackAdsManager* instance();

    bool doneAdsInterval = true;
    // Nothing is shown, not even the banner, and every continuation runs at once (--no-ads).
    bool isDebug = false;
    // The loaded fallback interstitial and the banner view, or empty.
    engine::AdUnit* interstitialAd = nullptr;
    engine::AdUnit* bannerViewAd = nullptr;
    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int showBannerCount = 0;  // how often the banner was asked to show
    std::function<void()> actionFullAds;

    void Awake() override;

    // Shows the fallback interstitial when the interval allows and one is loaded; action runs
    // once, when it closes or fails, or at once when none is shown.
    void ShowAdInter(std::function<void()> action);
    void LoadInterstitialAd();
    void LoadBannerAds();
    void ShowBanner();
    void HideBanner();

    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const engine::AdError& error);
    void OnBannerLoaded();
    void OnBannerLoadFailed(const engine::AdError& error);
    void OnBannerPaid(const engine::AdRevenue& revenue);

    bool isIntervalWaiting() const;

private:
    engine::AdNetwork& network() const;
    void FinishInterstitial();
    engine::Routine IEWaitInterval();
    engine::RoutineHandle intervalRoutine_;
};
