#include "game/services/FallbackAdsManager.h"

#include "engine/core/Engine.h"
#include "game/shell/ClassInstance.h"

FallbackAdsManager* FallbackAdsManager::instance() { return ClassInstance<FallbackAdsManager>::Get(); }

void FallbackAdsManager::Awake() {
    if (instance() && instance() != this) {
        engine().Destroy(gameObject);
        return;
    }
    ClassInstance<FallbackAdsManager>::Set(this);
    engine().DontDestroyOnLoad(gameObject);
}

void FallbackAdsManager::ShowBanner() {
    ++showBannerCount;
    if (isBannerShowing) return;
    isBannerShowing = true;
}

void FallbackAdsManager::HideBanner() {
    if (!isBannerShowing) return;
    isBannerShowing = false;
}
