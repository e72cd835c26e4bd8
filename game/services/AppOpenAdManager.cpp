#include "game/services/AppOpenAdManager.h"

#include "engine/core/Engine.h"
#include "game/services/RemoteConfigControl.h"
#include "game/shell/ClassInstance.h"

AppOpenAdManager* AppOpenAdManager::instance() { return ClassInstance<AppOpenAdManager>::Get(); }

void AppOpenAdManager::Awake() {
    if (instance() && instance() != this) {
        engine().Destroy(gameObject);
        return;
    }
    ClassInstance<AppOpenAdManager>::Set(this);
    engine().DontDestroyOnLoad(gameObject);
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    auto* remote = RemoteConfigControl::instance();
    bool allowed = !remote || remote->appOpenAds != 0;
    if (!allowed || !hasAd || isShowingAd) {
        if (actionDone) actionDone();
        return;
    }
    // Held until the advertisement reports closed, failed or paid.
    actionFullAds = std::move(actionDone);
}
