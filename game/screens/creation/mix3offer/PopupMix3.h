#pragma once
#include "game/shell/PopupBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The offer of the three-animal mode. Play enters it: the first time behind an interstitial,
// every later time behind a rewarded video (goADS tells the player so). Answering it once,
// either way, stops the result screen from offering it by itself.
class PopupMix3 : public PopupBase {
public:
    static constexpr const char* FirstTimeMix3 = "FirstTimeMix3";
    // Present once Play has been pressed: later Plays need a rewarded video.
    static constexpr const char* kFirstTimePlay = "first_time_3";
    static constexpr const char* kPlacement = "play_mix";

    engine::Transform* board = nullptr;
    engine::GameObject* goADS = nullptr;

    void OnShow() override;
    void OnHide() override;
    void OnBtnPlayClick();
    void OnBtnCloseClick();

    // Between OnShow and OnHide; a popup popping out takes no more answers.
    bool isOpen() const { return isOpen_; }

private:
    void EnterMode(bool earned);
    void MarkAnswered();
    bool isOpen_ = false;
    // A watched video's reward was granted and its continuation is on the way: the mode
    // opens whatever is tapped meanwhile, so Close waits for it.
    bool rewardEarned_ = false;
};
