#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class AdUnit;
struct AdError;
struct AdRevenue;
}  // namespace engine

// The app-open advertisement shown as the game scene is about to open and on return from
// the background.
class AppOpenAdManager : public engine::Component {
public:
    static AppOpenAdManager* instance();
    // Class-wide: whether a return from the background may show the advertisement at all.
    static bool& ConfigResumeApp();
    // Class-wide: set while one of the game's own full-screen advertisements is up, so that
    // coming back from it is not taken for a return from the background.
    static bool& ResumeFromAds();

    // The loaded advertisement, or empty.
    engine::AdUnit* ad = nullptr;
    bool isShowingAd = false;
    int tierIndex = 1;
    // True until the loading scene hands over to the game scene.
    bool isStart = true;
    // Nothing is shown and every continuation runs at once (--no-ads).
    bool isDebug = false;
    std::function<void()> actionFullAds;

    bool hasAd() const { return ad != nullptr; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void LoadAd();
    // Shows the advertisement if one is held and allowed; actionDone runs when it is over, or
    // at once when none is shown.
    void ShowAdIfAvailable(std::function<void()> actionDone);

    void HandleAdFullScreenContentClosed();
    void HandleAdFullScreenContentFailed(const engine::AdError& error);
    void HandleAdFullScreenContentOpened();
    void HandleAdImpressionRecorded();
    void HandleAdPaid(const engine::AdRevenue& revenue);

private:
    void RunPending();
};
