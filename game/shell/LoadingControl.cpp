/*
 * Loads a scene in the background while a progress bar fills, then lets the scene take over. Both
 * loading routines wait a quarter second, start the load with activation held back, and share
 * FillWhileReady for the bar. Loading by id, which Start uses, then goes through the app-open ad
 * and the banner; loading by name activates the scene directly.
 */
#include "game/shell/LoadingControl.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/services/RemoteConfigControl.h"

void LoadingControl::Start() {
    auto* remote = RemoteConfigControl::instance();
    int seconds = remote ? remote->time_load_startapp : 6;
    // A cached or remote value out of reason must not keep the player on this screen.
    if (seconds < 1 || seconds > kMaxLoadSeconds) {
        engine().log().Warning("time_load_startapp " + std::to_string(seconds) +
                               " is outside 1 to " + std::to_string(kMaxLoadSeconds) +
                               " s; loading for 6 s");
        seconds = 6;
    }
    // Sets both the bar's fill time and the wait that follows it, so it must be set before the
    // routine starts.
    time = float(seconds);
    LoadScene(1);
}

void LoadingControl::LoadScene(int id) {
    StartRoutine(IELoadScene(id));
}

void LoadingControl::LoadSceneByName(const std::string& name) {
    StartRoutine(IELoadSceneByName(name));
}

engine::Routine LoadingControl::FillWhileReady() {
    // Activation is held back, so the wait ends at 0.9 and not at 1; only then does the bar begin
    // to move.
    co_await engine::WaitUntil([this] { return async && async->progress() == 0.9f; });
    if (slider) engine::DoFillAmount(slider, 1.f, time).SetEase(engine::Ease::OutQuad);
    // The tween runs on its own, so the routine waits the same time for the bar to fill.
    co_await engine::WaitForSeconds(time);
}

engine::Routine LoadingControl::IELoadScene(int id) {
    co_await engine::WaitForSeconds(0.25);
    async = engine().scenes().LoadSceneAsync(id);
    if (!async) co_return;  // unknown scene: logged by the scene manager
    // Set before any further wait, or the new scene could replace this one before the bar has
    // filled.
    async->allowSceneActivation = false;
    co_await FillWhileReady();

    auto& prefs = engine().Get<engine::PlayerPrefs>();
    auto* appOpen = AppOpenAdManager::instance();
    // Holds the operation itself and not this component, so an ad callback that comes late does
    // not depend on the loading screen.
    auto release = [op = async] { op->allowSceneActivation = true; };
    // The key is missing on the first run only: that run skips the ad and stores the key, and
    // later runs try to show the ad.
    if (prefs.HasKey("frist_open")) {
        if (appOpen) {
            appOpen->ShowAdIfAvailable([release] {
                if (auto* a = AppOpenAdManager::instance()) a->isStart = false;
                release();
            });
        } else {
            release();
        }
    } else {
        prefs.SetInt("frist_open", 0);
        prefs.Save();
        if (appOpen) appOpen->isStart = false;
        release();
    }
    // Asked for on both paths, right after the ad request and not from its callback.
    if (auto* banner = FallbackAdsManager::instance()) banner->ShowBanner();
}

engine::Routine LoadingControl::IELoadSceneByName(std::string name) {
    co_await engine::WaitForSeconds(0.25);
    async = engine().scenes().LoadSceneAsync(name);
    if (!async) co_return;
    async->allowSceneActivation = false;
    co_await FillWhileReady();
    async->allowSceneActivation = true;
}
