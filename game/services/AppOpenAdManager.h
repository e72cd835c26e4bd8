#pragma once
#include <functional>

#include "engine/core/Component.h"

// The app-open advertisement shown as the game scene is about to open and on return from
// the background.
class AppOpenAdManager : public engine::Component {
public:
    static AppOpenAdManager* instance();

    bool isShowingAd = false;
    int tierIndex = 1;
    // True until the loading scene hands over to the game scene.
    bool isStart = true;
    bool hasAd = false;  // whether an advertisement is loaded and held

    void Awake() override;
    // Shows the advertisement if one is held and allowed; actionDone runs when it is over, or
    // at once when none is shown.
    void ShowAdIfAvailable(std::function<void()> actionDone);

private:
    std::function<void()> actionFullAds;
};
