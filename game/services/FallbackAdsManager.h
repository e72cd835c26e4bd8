#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/AdTypes.h"
#include "game/services/LoadFailureReport.h"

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

private:
    engine::AdNetwork& network() const;
    void FinishInterstitial();
    void BindInterstitialLoadEvents(engine::AdUnit& unit);
    engine::Routine IEWaitInterval();
    engine::RoutineHandle intervalRoutine_;
    // A unit without fill retries forever: its failures are logged once, then on a change.
    LoadFailureReport interstitialFailures_, bannerFailures_;
    // The requests, kept between loads so that a retry copies nothing.
    engine::AdRequest interstitialRequest_, bannerRequest_;
    // The unit whose load events are bound; they stay the same from one load to the next.
    engine::AdUnit* interstitialEventsOf_ = nullptr;
};
