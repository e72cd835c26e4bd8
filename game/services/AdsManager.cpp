/*
 * Loads and shows interstitials and rewarded videos through the mediation SDK and runs the
 * callers' continuations from its events. Awake starts the SDK, OnSdkInitialized connects the
 * events and begins loading, and each failed load schedules the next try. ShowAdUnit parks its
 * continuation in actionFullAds and ShowRewardVideo in actionRewarded, with rewardSource_ telling
 * which advertisement may complete the latter. Closing, failing and reward events then release or
 * drop them. doneAdsInterval spaces the interstitials, and AppOpenAdManager::ResumeFromAds() is
 * true while an advertisement shown here is up.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/base/ClassInstance.h"
#include "game/services/AdsConfig.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/services/RemoteConfigControl.h"

namespace {

// Takes the continuation out before running it, so one it sets anew is not wiped.
void RunAndClear(std::function<void()>& action) {
    // exchange empties the slot first; a continuation that requests another advertisement can
    // therefore fill the same slot while it runs.
    auto run = std::exchange(action, nullptr);
    if (run) run();
}

// A kept request brought up to the settings; the unit is assigned only when it changed.
const engine::AdRequest& Updated(engine::AdRequest& request, const std::string& unit) {
    if (request.unitId != unit) request.unitId = unit;
    return request;
}

}  // namespace

AdsManager* AdsManager::instance() {
    return ClassInstance<AdsManager>::Get();
}

engine::Services& AdsManager::services() const {
    return engine().Get<engine::Services>();
}

float AdsManager::BackOffSeconds(int attempt) {
    // Doubles with each attempt and stops growing at 64 seconds: attempt 1 gives 2, attempt 3
    // gives 8, attempt 6 and above 64. The clamp also keeps the shift in range however long the
    // failures go on.
    return float(1 << std::clamp(attempt, 0, 6));
}

void AdsManager::Awake() {
    // A second copy removes its object and returns before touching the SDK, so the first one's
    // callback stays in place.
    if (instance() && instance() != this) {
        engine().Destroy(gameObject);
        return;
    }
    ClassInstance<AdsManager>::Set(this);
    engine().DontDestroyOnLoad(gameObject);

    auto& sdk = services().mediation();
    auto self = GetHandleAs(this);
    // Set before Initialize, so that an initialization which completes at once still finds its
    // handler. The handle is resolved when the event arrives, and nothing happens if the component
    // is gone by then.
    sdk.onInitialized = [self] {
        if (auto* m = self.Get()) m->OnSdkInitialized();
    };
    // The key has to be in place before Initialize runs.
    sdk.SetSdkKey(engine().Get<AdsConfig>().sdkKey);
    sdk.Initialize();
}

void AdsManager::OnSdkInitialized() {
    engine().log().Info("Mediation SDK initialized");
    auto self = GetHandleAs(this);
    // Turns a member function into a callback that looks the manager up through its handle on each
    // event, so the SDK never calls into a destroyed component.
    auto call = [self](void (AdsManager::*fn)()) {
        return [self, fn] {
            if (auto* m = self.Get()) (m->*fn)();
        };
    };
    auto callError = [self](void (AdsManager::*fn)(const engine::AdError&)) {
        return [self, fn](const engine::AdError& e) {
            if (auto* m = self.Get()) (m->*fn)(e);
        };
    };
    auto revenue = [self](const engine::AdRevenue& r) {
        if (auto* m = self.Get()) m->OnAdRevenuePaidEvent(r);
    };

    // The handlers are connected before the first load, whose result comes back through them.
    auto& inter = services().mediation().interstitial().events;
    inter.onLoaded = call(&AdsManager::OnInterstitialLoadedEvent);
    inter.onLoadFailed = callError(&AdsManager::OnInterstitialLoadFailedEvent);
    inter.onDisplayed = call(&AdsManager::OnInterstitialDisplayedEvent);
    inter.onDisplayFailed = callError(&AdsManager::OnInterstitialAdFailedToDisplayEvent);
    inter.onClicked = call(&AdsManager::OnInterstitialClickedEvent);
    inter.onHidden = call(&AdsManager::OnInterstitialHiddenEvent);
    inter.onRevenuePaid = revenue;
    LoadInterstitial();

    auto& rew = services().mediation().rewarded().events;
    rew.onLoaded = call(&AdsManager::OnRewardedAdLoadedEvent);
    rew.onLoadFailed = callError(&AdsManager::OnRewardedAdLoadFailedEvent);
    rew.onDisplayed = call(&AdsManager::OnRewardedAdDisplayedEvent);
    rew.onDisplayFailed = callError(&AdsManager::OnRewardedAdFailedToDisplayEvent);
    rew.onHidden = call(&AdsManager::OnRewardedAdHiddenEvent);
    rew.onReward = call(&AdsManager::OnRewardedAdReceivedRewardEvent);
    rew.onRevenuePaid = revenue;
    // The first rewarded load follows 0.3 seconds after the interstitial one instead of starting
    // together with it.
    Invoke([this] { LoadRewardedAd(); }, 0.3f);
}

void AdsManager::LoadInterstitial() {
    // A retry after a failure is not announced again: the failure was reported.
    const bool retry = interstitialRetryAttempt > 0;
    if (!retry) engine().log().Info("Load Full Ads");
    auto& sdk = services().mediation();
    if (!sdk.IsInitialized()) {
        // An SDK that is not ready counts as a failed attempt, so the wait grows here as well: 2
        // seconds, then 4, then 8. The count returns to zero only in OnInterstitialLoadedEvent.
        ++interstitialRetryAttempt;
        if (!retry) engine().log().Info("Load Full Ads - SDK not initialized - retry later");
        Invoke([this] { LoadInterstitial(); }, BackOffSeconds(interstitialRetryAttempt));
        return;
    }
    // Several delayed calls can be pending at once, from retries and from a closed advertisement;
    // those that find one ready end here.
    if (sdk.interstitial().IsReady()) {
        engine().log().Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    // The unit is read from the settings at each load, so a reloaded AdsConfig takes effect with
    // the next request.
    sdk.interstitial().Load(
        Updated(interstitialRequest_, engine().Get<AdsConfig>().interstitialUnit));
    tracking_timeLoadAds = int(engine().time().time());
}

// Does nothing before initialization or while a video is ready, which lets the display, close and
// failure events all ask for a load.
void AdsManager::LoadRewardedAd() {
    auto& sdk = services().mediation();
    if (sdk.IsInitialized() && !sdk.rewarded().IsReady())
        sdk.rewarded().Load(Updated(rewardedRequest_, engine().Get<AdsConfig>().rewardedUnit));
}

void AdsManager::ShowAdUnit(Action actionDone, const std::string& position, Action hasAd,
                            bool ignore_ads_interval) {
    // Recorded ahead of every early exit, so the position and the count also cover requests that
    // show nothing.
    lastRequestPosition = position;
    ++requestCount;
    forceAdsPosition = position;
    // ignore_ads_interval lifts only the waiting time. With done_ads set, or in debug mode, the
    // continuation still runs at once.
    if (isDebug || !IsDone() || (!doneAdsInterval && !ignore_ads_interval)) {
        if (actionDone) actionDone();
        return;
    }
    auto& attribution = services().attribution();
    attribution.TrackEvent("af_inters_logicgame");
    auto& inter = services().mediation().interstitial();
    if (inter.IsReady()) {
        // A stand-in left unfinished can not be completed by this advertisement's events.
        if (rewardSource_ == RewardSource::StandIn) DropPendingReward();
        // The flag and the continuation are set before Show, so events raised from within it
        // already find them.
        AppOpenAdManager::ResumeFromAds() = true;
        engine().log().Error("----ad ready, show ad");
        attribution.TrackEvent("af_inters_successfullyloaded");
        // Closes the gate for further interstitials as soon as this one is shown; IEWaitInterval
        // opens it again.
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        if (hasAd) hasAd();
        inter.Show(position);
        return;
    }
    // With no interstitial ready, the fallback takes over the continuation. hasAd is not called on
    // this path and the interval is left as it was.
    if (auto* fallback = FallbackAdsManager::instance()) {
        fallback->ShowAdInter(std::move(actionDone));
    } else if (actionDone) {
        actionDone();
    }
}

void AdsManager::ShowRewardVideo(Action actionDone, const std::string& position) {
    lastRequestPosition = position;
    ++requestCount;
    // Neither done_ads nor the interval is consulted here: a rewarded request is one the player
    // makes for something in return.
    if (isDebug) {
        if (actionDone) actionDone();
        return;
    }
    rewardAdsPosition = position;
    auto& attribution = services().attribution();
    attribution.TrackEvent("af_rewarded_logicgame");
    auto& sdk = services().mediation();
    if (sdk.rewarded().IsReady()) {
        AppOpenAdManager::ResumeFromAds() = true;
        attribution.TrackEvent("af_rewarded_successfullyloaded");
        // Replaces a continuation still waiting from an earlier request, which then never runs.
        actionRewarded = std::move(actionDone);
        rewardSource_ = RewardSource::RewardedVideo;
        sdk.rewarded().Show(position);
        return;
    }
    // With no video ready, an interstitial serves the request. Both flags are cleared so that only
    // this advertisement's display and close can earn the reward.
    if (sdk.interstitial().IsReady()) {
        engine().log().Info("ad ready, show ad");
        AppOpenAdManager::ResumeFromAds() = true;
        actionRewarded = std::move(actionDone);
        rewardSource_ = RewardSource::StandIn;
        standInShown_ = standInClosed_ = false;
        sdk.interstitial().Show(position);
        return;
    }
    // Nothing could be shown, so actionDone is neither run nor kept, and the player gets a message
    // instead of the reward.
    ShowMessage("Ads not ready yet!");
    if (services().reachability().IsReachable()) {
        LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetReady");
    } else {
        ShowMessage("No internet connection!");
        LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetNotReady");
    }
}

void AdsManager::SetDone() {
    if (IsDone()) return;
    engine().log().Error("-----setdone");
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    // Saved at once, so the mark outlasts the session; from then on ShowAdUnit goes straight to
    // its continuation.
    prefs.SetInt("done_ads", 1);
    prefs.Save();
}

bool AdsManager::IsDone() {
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    return prefs.HasKey("done_ads") && prefs.GetInt("done_ads") == 1;
}

void AdsManager::LogAdEvent(const std::string& evName, const std::string& placement,
                            const std::string& error) {
    services().analytics().LogEvent(evName, {{"placement", placement}, {"error", error}});
}

void AdsManager::ShowMessage(const std::string& msg) {
    services().toast().ShowMessage(msg);
}

// --- interstitial events

void AdsManager::OnInterstitialLoadedEvent() {
    interstitialRetryAttempt = 0;
    interstitialFailures_.Succeeded();
    LogAdEvent("inter_ad", "InterstitialAdLoadedEvent");
    // Both times are cut to whole seconds before subtracting: a load asked for at 12.9 and
    // finished at 15.1 is logged as 3.
    const int seconds = int(engine().time().time()) - tracking_timeLoadAds;
    LogAdEvent("inter_ad", "InterstitialAdLoadedEvent_TimeLoad_" + std::to_string(seconds));
}

void AdsManager::OnInterstitialLoadFailedEvent(const engine::AdError& error) {
    ++interstitialRetryAttempt;
    // The retry is scheduled whether or not the failure is reported; ShouldReport limits only the
    // analytics event.
    Invoke([this] { LoadInterstitial(); }, BackOffSeconds(interstitialRetryAttempt));
    if (interstitialFailures_.ShouldReport(error.message))
        LogAdEvent("inter_ad", "InterstitialAdLoadFailedEvent", error.message);
}

void AdsManager::OnInterstitialDisplayedEvent() {
    services().attribution().TrackEvent("af_inters_displayed");
    if (rewardSource_ == RewardSource::StandIn) {
        standInShown_ = true;
        GrantStandInIfEarned();
    }
}

void AdsManager::OnInterstitialClickedEvent() {
    LogAdEvent("inter_ad", "InterstitialAdClickEvent");
    LogAdEvent("inter_ad", "InterstitialAdClickEvent_" + forceAdsPosition);
}

void AdsManager::FinishInterstitial(bool closed) {
    if (actionFullAds) {
        RunAndClear(actionFullAds);
        // Cleared again because a wait left from an earlier advertisement may have set it while
        // this one was up; the new wait then starts from the close.
        doneAdsInterval = false;
        StartIntervalWait();
    }
    // A rewarded request served by an interstitial completes here, when it was really
    // watched; a failed display grants nothing.
    if (rewardSource_ == RewardSource::StandIn) {
        if (closed) {
            standInClosed_ = true;
            GrantStandInIfEarned();
        } else {
            DropPendingReward();
        }
    }
    AppOpenAdManager::ResumeFromAds() = false;
    Invoke([this] { LoadInterstitial(); }, 0.5f);
}

void AdsManager::GrantStandInIfEarned() {
    // Called from both the display and the close event. Whichever comes first stops here, and the
    // second one grants.
    if (!standInShown_ || !standInClosed_) return;
    // Reset before the continuation runs, so a rewarded request made inside it can set its own
    // source.
    rewardSource_ = RewardSource::None;
    RunAndClear(actionRewarded);
}

void AdsManager::DropPendingReward() {
    rewardSource_ = RewardSource::None;
    actionRewarded = nullptr;
}

void AdsManager::OnInterstitialHiddenEvent() {
    FinishInterstitial(true);
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent");
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent_" + forceAdsPosition);
}

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const engine::AdError& error) {
    engine().log().Info("Interstitial failed to display with error code: " + error.message);
    FinishInterstitial(false);
    LogAdEvent("inter_ad", "InterstitialAdShowFailedEvent", error.message);
}

// Serves interstitials and rewarded videos alike. The same parameters go out under two event
// names, and attribution receives the revenue record itself.
void AdsManager::OnAdRevenuePaidEvent(const engine::AdRevenue& revenue) {
    engine::Json::Value params = {{"ad_platform", services().mediation().platformName()},
                                  {"ad_source", revenue.network},
                                  {"ad_unit_name", revenue.adUnit},
                                  {"ad_format", revenue.format},
                                  {"value", revenue.value},
                                  {"currency", "USD"}};
    services().analytics().LogEvent("ad_impression", params);
    services().analytics().LogEvent("ad_impression_abi", params);
    services().attribution().TrackAdRevenue(revenue);
}

// --- rewarded events

void AdsManager::OnRewardedAdLoadedEvent() {
    rewardedRetryAttempt = 0;
    rewardedFailures_.Succeeded();
    LogAdEvent("reward_ad", "RewardedVideoAdLoadSuccessEvent");
}

void AdsManager::OnRewardedAdLoadFailedEvent(const engine::AdError& error) {
    ++rewardedRetryAttempt;
    Invoke([this] { LoadRewardedAd(); }, BackOffSeconds(rewardedRetryAttempt));
    if (rewardedFailures_.ShouldReport(error.message))
        LogAdEvent("reward_ad", "RewardedVideoAdLoadFailedEvent", error.message);
}

void AdsManager::OnRewardedAdDisplayedEvent() {
    services().attribution().TrackEvent("af_rewarded_displayed");
    // The next video is requested while this one is still on screen, to shorten the gap before
    // another can be offered.
    Invoke([this] { LoadRewardedAd(); }, 0.5f);
    LogAdEvent("reward_ad", "RewardedVideoAdDisplayedEvent");
}

void AdsManager::OnRewardedAdReceivedRewardEvent() {
    // The earned continuation leaves actionRewarded now, so a close that follows cannot drop it.
    if (rewardSource_ == RewardSource::RewardedVideo && actionRewarded) {
        // Clearing the source makes a repeated reward event pay nothing: the condition above no
        // longer holds.
        rewardSource_ = RewardSource::None;
        StartRoutine(IEWaitReward(std::exchange(actionRewarded, nullptr)));
    }
    // A watched video also holds back interstitials, and the full interval counts from its reward.
    doneAdsInterval = false;
    StartIntervalWait();
    LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent");
    LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent_" + rewardAdsPosition);
}

void AdsManager::OnRewardedAdHiddenEvent() {
    Invoke([this] { LoadRewardedAd(); }, 0.5f);
    AppOpenAdManager::ResumeFromAds() = false;
    // Closed before its reward was reported: the continuation stays for a reward that some
    // networks report after the close. Only this video's reward runs it, never a later
    // interstitial, and the next rewarded request replaces it.
    LogAdEvent("reward_ad", "RewardedVideoAdDismissedEvent");
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const engine::AdError& error) {
    Invoke([this] { LoadRewardedAd(); }, 0.5f);
    AppOpenAdManager::ResumeFromAds() = false;
    if (rewardSource_ == RewardSource::RewardedVideo) DropPendingReward();
    LogAdEvent("reward_ad", "RewardedVideoAdShowFailedEvent", error.message);
}

// --- waits

void AdsManager::StartIntervalWait() {
    // One wait at a time: the interval always counts from the latest advertisement.
    StopRoutine(intervalRoutine_);
    // The handle is kept so that the next call can stop this wait; otherwise an older one would
    // reopen the gate too early.
    intervalRoutine_ = StartRoutine(IEWaitInterval());
}

engine::Routine AdsManager::IEWaitInterval() {
    auto* remote = RemoteConfigControl::instance();
    // Without remote settings the interval is 25 seconds; with the extra second below,
    // interstitials open again after 26.
    const int interval = remote ? remote->ads_interval_android : 25;
    co_await engine::WaitForSecondsRealtime(interval);
    co_await engine::WaitForSecondsRealtime(1);
    doneAdsInterval = true;
}

engine::Routine AdsManager::IEWaitReward(Action reward) {
    // The continuation is a parameter of the routine, so it survives the wait even if a new
    // request fills actionRewarded meanwhile.
    co_await engine::WaitForSecondsRealtime(waitRewarded);
    if (reward) reward();
}
