/*
 * Runs the fallback interstitial and the banner on one ad network, each with its own load, failure
 * and retry loop. Awake starts both loads; a failed load schedules the next through Invoke with a
 * growing delay, and a successful one resets its counter. ShowAdInter shows a loaded interstitial
 * if doneAdsInterval allows it, and its close or display failure meets in FinishInterstitial,
 * which runs the stored action and queues the next load. ResumeFromAds, shared with
 * AppOpenAdManager, is true from the show to that finish, so the return does not bring up an
 * app-open advertisement.
 */
#include "game/services/FallbackAdsManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "game/base/ClassInstance.h"
#include "game/services/AdsConfig.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/RemoteConfigControl.h"

namespace {
// The delay doubles with each failure up to a ceiling: attempt 1 waits 2 seconds, attempt 3 waits
// 8, and attempt 6 or later waits 64. The clamp also keeps the shift within the width of int
// however long the retries go on.
float BackOffSeconds(int attempt) {
    return float(1 << std::clamp(attempt, 0, 6));
}

// Brings a kept request up to the settings; only what changed is assigned.
void UpdateRequest(engine::AdRequest& request, const std::string& unit) {
    if (request.unitId != unit) request.unitId = unit;
}
void UpdateRequest(engine::AdRequest& request, const std::string& unit,
                   const std::string& keyword) {
    UpdateRequest(request, unit);
    // The request must carry exactly this one keyword. An empty list is caught by the size test
    // before element 0 is read.
    if (request.keywords.size() != 1 || request.keywords[0] != keyword)
        request.keywords = {keyword};
}
}  // namespace

FallbackAdsManager* FallbackAdsManager::instance() {
    return ClassInstance<FallbackAdsManager>::Get();
}

engine::AdNetwork& FallbackAdsManager::network() const {
    return engine().Get<engine::Services>().adNetwork();
}

void FallbackAdsManager::Awake() {
    // A duplicate leaves before it touches the network, so the events and loads of the first
    // manager stay as they are.
    if (instance() && instance() != this) {
        engine().Destroy(gameObject);
        return;
    }
    ClassInstance<FallbackAdsManager>::Set(this);
    engine().DontDestroyOnLoad(gameObject);

    // Asked for before the network starts and before the loads below, since the handlers here
    // change members without a lock.
    network().SetRaiseEventsOnMainThread(true);
    auto self = GetHandleAs(this);
    network().Initialize([self](const std::vector<engine::AdapterStatus>& adapters) {
        auto* me = self.Get();
        if (!me) return;
        for (const auto& a : adapters)
            me->engine().log().Info("Adapter: " + a.name +
                                    (a.ready ? " is initialized." : " not ready."));
    });
    LoadBannerAds();
    LoadInterstitialAd();
}

// --- fallback interstitial

void FallbackAdsManager::LoadInterstitialAd() {
    engine::AdUnit& unit = network().interstitial();
    // The held advertisement is given up before a new load, and the pointer is cleared with it, so
    // ShowAdInter finds none until onLoaded sets it again.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd = nullptr;
    }
    const auto& config = engine().Get<AdsConfig>();
    // Every retry comes through here, so the load events are bound once per unit and bound again
    // only if the network hands out a different one.
    if (interstitialEventsOf_ != &unit) {
        interstitialEventsOf_ = &unit;
        BindInterstitialLoadEvents(unit);
    }
    UpdateRequest(interstitialRequest_, config.fallbackInterstitialUnit,
                  config.interstitialKeyword);
    unit.Load(interstitialRequest_);
}

void FallbackAdsManager::BindInterstitialLoadEvents(engine::AdUnit& unit) {
    auto self = GetHandleAs(this);
    unit.events.onLoaded = [self, &unit] {
        auto* me = self.Get();
        if (!me) return;
        me->interstitialRetryAttempt = 0;
        me->interstitialFailures_.Succeeded();
        me->interstitialAd = &unit;
        // The show events are bound on each load, while the load events around them stay. Both
        // ways a show can end lead to FinishInterstitial.
        unit.events.onHidden = [self] {
            if (auto* m = self.Get()) m->OnInterstitialClosed();
        };
        unit.events.onDisplayFailed = [self](const engine::AdError& e) {
            if (auto* m = self.Get()) m->OnInterstitialFailedToShow(e);
        };
    };
    unit.events.onLoadFailed = [self](const engine::AdError& e) {
        auto* me = self.Get();
        if (!me) return;
        // Only the log line is filtered. The counter and the retry below run for repeated failures
        // too, so loading goes on silently after the first report.
        if (me->interstitialFailures_.ShouldReport(e.message))
            me->engine().log().Error("interstitial ad failed to load an ad with error : " +
                                     e.message);
        ++me->interstitialRetryAttempt;
        me->Invoke([me] { me->LoadInterstitialAd(); },
                   BackOffSeconds(me->interstitialRetryAttempt));
    };
}

void FallbackAdsManager::ShowAdInter(std::function<void()> action) {
    // With the interval still running, in debug mode or with nothing ready, control falls through
    // to the last line and action runs at once. The caller can therefore continue its flow from
    // action alone, whether or not an advertisement came up.
    if (doneAdsInterval && !isDebug) {
        if (interstitialAd && interstitialAd->IsReady()) {
            // Only an advertisement actually shown suppresses the app-open one on return.
            AppOpenAdManager::ResumeFromAds() = true;
            doneAdsInterval = false;
            actionFullAds = std::move(action);
            interstitialAd->Show("");
            return;
        }
        engine().log().Info("Interstitial ad is not ready yet.");
    }
    if (action) action();
}

void FallbackAdsManager::FinishInterstitial() {
    if (actionFullAds) {
        // Emptied before the call, so a second end event cannot run the action again.
        // doneAdsInterval is still false from the show, so a ShowAdInter made inside the action
        // passes straight on to its own continuation.
        auto run = std::exchange(actionFullAds, nullptr);
        run();
        doneAdsInterval = false;
        // An earlier wait must be stopped first, or it would set doneAdsInterval before the new
        // interval is over.
        StopRoutine(intervalRoutine_);
        intervalRoutine_ = StartRoutine(IEWaitInterval());
    }
    // No advertisement is up any more, so a later return from the background is a real one.
    AppOpenAdManager::ResumeFromAds() = false;
    Invoke([this] { LoadInterstitialAd(); }, 0.5f);
}

void FallbackAdsManager::OnInterstitialClosed() {
    FinishInterstitial();
}

void FallbackAdsManager::OnInterstitialFailedToShow(const engine::AdError& error) {
    engine().log().Info("Fallback interstitial failed to show: " + error.message);
    FinishInterstitial();
}

engine::Routine FallbackAdsManager::IEWaitInterval() {
    auto* remote = RemoteConfigControl::instance();
    // The setting is read when the wait begins, so a value fetched later counts from the next
    // interval. Real time keeps the wait running when game time is paused. Without a remote
    // settings object it lasts 25 seconds.
    co_await engine::WaitForSecondsRealtime(remote ? remote->ads_interval_android : 25);
    doneAdsInterval = true;
}

// --- banner

void FallbackAdsManager::LoadBannerAds() {
    const auto& config = engine().Get<AdsConfig>();
    // The view is set up once. A retry finds bannerViewAd set, skips the binding and keeps the
    // shown or hidden state the game chose meanwhile.
    if (!bannerViewAd) {
        engine::AdUnit& view = network().banner();
        view.Destroy();
        bannerViewAd = &view;
        // A new banner starts hidden.
        isBannerShowing = true;
        HideBanner();
        auto self = GetHandleAs(this);
        view.events.onLoaded = [self] {
            if (auto* m = self.Get()) m->OnBannerLoaded();
        };
        view.events.onLoadFailed = [self](const engine::AdError& e) {
            if (auto* m = self.Get()) m->OnBannerLoadFailed(e);
        };
        view.events.onRevenuePaid = [self](const engine::AdRevenue& r) {
            if (auto* m = self.Get()) m->OnBannerPaid(r);
        };
        view.events.onClicked = [self] {
            if (auto* m = self.Get()) m->engine().log().Info("Banner view opened.");
        };
    }
    // A retry after a failure is not announced again: the failure was logged.
    if (bannerRetryAttempt == 0) engine().log().Info("Loading banner ad.");
    UpdateRequest(bannerRequest_, config.bannerUnit);
    if (bannerRequest_.extras.empty()) bannerRequest_.extras = {{"collapsible", "bottom"}};
    bannerViewAd->Load(bannerRequest_);
}

void FallbackAdsManager::OnBannerLoaded() {
    bannerRetryAttempt = 0;
    bannerFailures_.Succeeded();
}

void FallbackAdsManager::OnBannerLoadFailed(const engine::AdError& error) {
    if (bannerFailures_.ShouldReport(error.message))
        engine().log().Error(
            "================================Banner view failed to load an ad with error : " +
            error.message);
    ++bannerRetryAttempt;
    // Uses the raised count, so the first failure waits 2 seconds. The count also stays above zero
    // until a load succeeds, which keeps the loading line out of the log on retries.
    Invoke([this] { LoadBannerAds(); }, BackOffSeconds(bannerRetryAttempt));
}

void FallbackAdsManager::OnBannerPaid(const engine::AdRevenue& revenue) {
    char value[64];
    // Six significant digits keep very small payments readable: 0.0000012 prints as 1.2e-06, where
    // six fixed decimals would leave 0.000001.
    std::snprintf(value, sizeof value, "%g", revenue.value);
    engine().log().Info(std::string("Banner view paid ") + value + " " + revenue.currency + ".");
    auto& services = engine().Get<engine::Services>();
    services.analytics().LogEvent("ad_impression_abi", {{"ad_platform", network().networkName()},
                                                        {"ad_source", revenue.network},
                                                        {"ad_unit_name", revenue.adUnit},
                                                        {"ad_format", "BANNER"},
                                                        {"value", revenue.value},
                                                        {"currency", "USD"}});
    services.attribution().TrackAdRevenue(revenue);
}

void FallbackAdsManager::ShowBanner() {
    // Counted before the guard, so requests made while the banner is already up or in debug mode
    // are included.
    ++showBannerCount;
    if (isBannerShowing || isDebug) return;
    isBannerShowing = true;
    if (bannerViewAd) bannerViewAd->Show("banner");
}

void FallbackAdsManager::HideBanner() {
    if (!isBannerShowing) return;
    isBannerShowing = false;
    if (bannerViewAd) bannerViewAd->Hide();
}
