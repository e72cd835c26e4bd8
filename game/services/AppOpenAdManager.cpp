/*
 * Holds at most one loaded app-open advertisement and shows it on request or when the application
 * comes back from the background. LoadAd fills ad through onLoaded; ShowAdIfAvailable stores the
 * continuation in actionFullAds, binds the unit's events to the dispatcher and calls Show. The
 * Handle methods then run from the dispatcher's queue, and a close or a failed display drops ad,
 * runs the continuation and starts the next load. The class-wide flags are shared with other
 * advertisement code: the fallback interstitial sets ResumeFromAds before it shows.
 */
#include "game/services/AppOpenAdManager.h"

#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "game/base/ClassInstance.h"
#include "game/services/AdsConfig.h"
#include "game/services/RemoteConfigControl.h"

namespace {

// The class-wide flags live in the engine, so a torn-down world leaves none behind.
struct AppOpenFlags : engine::Subsystem {
    explicit AppOpenFlags(engine::Engine&) {}
    bool configResumeApp = true;
    bool resumeFromAds = false;
};

// Gives the flag getters something to refer to without an engine. It is reset on each call, so a
// value written through it does not last, and both flags read false, even configResumeApp, whose
// default is true.
bool& Fallback() {
    static thread_local bool spare = false;  // only when no engine exists
    spare = false;
    return spare;
}

}  // namespace

AppOpenAdManager* AppOpenAdManager::instance() {
    return ClassInstance<AppOpenAdManager>::Get();
}

bool& AppOpenAdManager::ConfigResumeApp() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Get<AppOpenFlags>().configResumeApp : Fallback();
}

bool& AppOpenAdManager::ResumeFromAds() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Get<AppOpenFlags>().resumeFromAds : Fallback();
}

void AppOpenAdManager::Awake() {
    // A duplicate destroys its own game object before it registers or loads, so the first manager
    // keeps its state and its loaded advertisement.
    if (instance() && instance() != this) {
        engine().Destroy(gameObject);
        return;
    }
    ClassInstance<AppOpenAdManager>::Set(this);
    engine().DontDestroyOnLoad(gameObject);
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    // A held advertisement makes this a no-op. The close and failure handlers therefore have to
    // clear ad before they call LoadAd again.
    if (ad) return;
    engine().log().Error("------------------------App open ad is loading...");
    engine::AdUnit& unit = engine().Get<engine::Services>().adNetwork().appOpen();
    // The callbacks keep a handle instead of this, so an event that arrives after the component is
    // gone finds nothing and returns.
    auto self = GetHandleAs(this);
    unit.events.onLoaded = [self, &unit] {
        auto* me = self.Get();
        if (!me) return;
        me->engine().log().Error("-======App open ad is loaded.");
        me->ad = &unit;
        me->tierIndex = 1;
        me->actionFullAds = nullptr;
    };
    unit.events.onLoadFailed = [self](const engine::AdError& e) {
        auto* me = self.Get();
        if (!me) return;
        me->engine().log().Error("======Failed to load the ad. (reason: " + e.message + ")");
        // tierIndex starts at 1 and counts attempts: the first failure makes it 2 and the second
        // 3, each loading again at once. The third makes it 4, which ends the run and resets the
        // count.
        if (++me->tierIndex > 3) {
            me->tierIndex = 1;  // three attempts in all, until the next trigger
            return;
        }
        me->LoadAd();
    };
    unit.Load({engine().Get<AdsConfig>().appOpenUnit, {}, {{"orientation", "portrait"}}});
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    auto* remote = RemoteConfigControl::instance();
    const bool allowed = !isDebug && (!remote || remote->appOpenAds != 0);
    if (!allowed || !ad || isShowingAd) {
        if (actionDone) actionDone();
        return;
    }
    // Every event goes through the dispatcher and runs in a later frame's update.
    auto self = GetHandleAs(this);
    auto& dispatcher = engine().Get<engine::Services>().dispatcher();
    // Builds a handler for the events without arguments. The handle is resolved when the queued
    // call runs, not when it is queued, because the component may go away in between. The two
    // events with arguments copy them into the queued call, as the references may not outlive the
    // event.
    auto queue = [self, &dispatcher](void (AppOpenAdManager::*fn)()) {
        return [self, &dispatcher, fn] {
            dispatcher.Enqueue([self, fn] {
                if (auto* m = self.Get()) (m->*fn)();
            });
        };
    };
    ad->events.onHidden = queue(&AppOpenAdManager::HandleAdFullScreenContentClosed);
    ad->events.onDisplayed = queue(&AppOpenAdManager::HandleAdFullScreenContentOpened);
    ad->events.onImpression = queue(&AppOpenAdManager::HandleAdImpressionRecorded);
    ad->events.onDisplayFailed = [self, &dispatcher](const engine::AdError& e) {
        dispatcher.Enqueue([self, e] {
            if (auto* m = self.Get()) m->HandleAdFullScreenContentFailed(e);
        });
    };
    ad->events.onRevenuePaid = [self, &dispatcher](const engine::AdRevenue& r) {
        dispatcher.Enqueue([self, r] {
            if (auto* m = self.Get()) m->HandleAdPaid(r);
        });
    };
    // Stored before Show, so the continuation is in place whatever event the call leads to.
    actionFullAds = std::move(actionDone);
    ad->Show("app_open");
}

void AppOpenAdManager::RunPending() {
    // The member is emptied before the call, so the continuation may store a new one without it
    // being wiped afterwards. Whichever of the paid, closed or failed events comes first runs it,
    // and later ones find nothing.
    auto run = std::exchange(actionFullAds, nullptr);
    if (run) run();
}

void AppOpenAdManager::HandleAdFullScreenContentClosed() {
    ad = nullptr;
    isShowingAd = false;
    // Runs before LoadAd, because onLoaded clears actionFullAds and a load that finished at once
    // would drop a continuation still waiting.
    RunPending();
    LoadAd();
}

void AppOpenAdManager::HandleAdFullScreenContentFailed(const engine::AdError& error) {
    engine().log().Info("App open ad failed to present: " + error.message);
    ad = nullptr;
    // A failure after the advertisement came up must not leave it marked as showing.
    isShowingAd = false;
    RunPending();
    LoadAd();
}

void AppOpenAdManager::HandleAdFullScreenContentOpened() {
    engine().log().Info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::HandleAdImpressionRecorded() {
    engine().log().Info("Recorded ad impression");
}

void AppOpenAdManager::HandleAdPaid(const engine::AdRevenue& revenue) {
    RunPending();
    char value[64];
    std::snprintf(value, sizeof value, "%g", revenue.value);
    engine().log().Info("Received paid event. (currency: " + revenue.currency +
                        ", value: " + value);
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // No continuation is passed, since nothing waits for this show. isStart holds it back until
    // the loading scene has handed over, and ResumeFromAds when the pause came from one of the
    // game's own advertisements.
    if (ConfigResumeApp() && !ResumeFromAds() && !isStart) ShowAdIfAvailable({});
}
