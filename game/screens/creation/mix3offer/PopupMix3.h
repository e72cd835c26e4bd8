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
    void EnterMode();
    void MarkAnswered();
    bool isOpen_ = false;
};
