#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/AdTypes.h"
#include "game/services/LoadFailureReport.h"

namespace engine {
class Services;
struct AdError;
struct AdRevenue;
}  // namespace engine

// The ad service every game flow goes through: interstitials between steps and rewarded
// videos that unlock something. Callers hand over a continuation that runs when the
// advertisement is over (or at once when none is shown; for a reward, only when earned).
class AdsManager : public engine::Component {
public:
    using Action = std::function<void()>;

    static AdsManager* instance();

    bool doneAdsInterval = true;
    // Seconds of real time between a granted reward and its continuation.
    float waitRewarded = 0.2f;
    // Every request runs its continuation at once and nothing is shown (--no-ads).
    bool isDebug = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int tracking_timeLoadAds = 0;

    Action actionFullAds;
    Action actionRewarded;
    std::string forceAdsPosition;
    std::string rewardAdsPosition;
    // The placement of the last request of either kind (what the automation checks).
    std::string lastRequestPosition;
    int requestCount = 0;

    void Awake() override;

    void ShowAdUnit(Action actionDone, const std::string& position, Action hasAd = {},
                    bool ignore_ads_interval = false);
    void ShowRewardVideo(Action actionDone, const std::string& position);
    void SetDone();
    bool IsDone();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LogAdEvent(const std::string& evName, const std::string& placement,
                    const std::string& error = "");
    void ShowMessage(const std::string& msg);

    // The SDK's events, public so the platform can be driven through them.
    void OnSdkInitialized();
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(const engine::AdError& error);
    void OnInterstitialDisplayedEvent();
    void OnInterstitialAdFailedToDisplayEvent(const engine::AdError& error);
    void OnInterstitialClickedEvent();
    void OnInterstitialHiddenEvent();
    void OnAdRevenuePaidEvent(const engine::AdRevenue& revenue);
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent(const engine::AdError& error);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdFailedToDisplayEvent(const engine::AdError& error);
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();

private:
    engine::Services& services() const;
    // After an interstitial closed (or failed to show): runs the continuations it was holding.
    void FinishInterstitial(bool closed);
    // The reward of an interstitial standing in for a rewarded video, once it was both shown
    // and closed, in whichever order the network reports the two.
    void GrantStandInIfEarned();
    void DropPendingReward();
    void StartIntervalWait();
    engine::Routine IEWaitInterval();
    engine::Routine IEWaitReward(Action reward);
    static float BackOffSeconds(int attempt);

    engine::RoutineHandle intervalRoutine_;
    // What the pending reward continuation waits for: the rewarded video's reward, or the
    // display and the close of the interstitial standing in for it.
    enum class RewardSource { None, RewardedVideo, StandIn };
    RewardSource rewardSource_ = RewardSource::None;
    bool standInShown_ = false;
    bool standInClosed_ = false;
    // A unit without fill retries forever: its failures are reported once, then on a change.
    LoadFailureReport interstitialFailures_, rewardedFailures_;
    // The requests, kept between loads so that a retry copies nothing.
    engine::AdRequest interstitialRequest_, rewardedRequest_;
};
