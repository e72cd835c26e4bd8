#pragma once
#include "engine/tween/Sequence.h"
#include "game/shell/PopupBase.h"

namespace engine {
class Transform;
}

// Asks before a running battle is left. Both answers go through an interstitial first; the
// fight goes on beneath while it is up.
class PopupBackToHome : public PopupBase {
public:
    // Its board swells further than the other popups' on the way in and out.
    static constexpr float kPeakScale = 1.2f;
    static constexpr float kGrowSeconds = 0.2f;    // pop-in: 0 -> 1.2
    static constexpr float kSettleSeconds = 0.1f;  // pop-in: 1.2 -> 1
    static constexpr float kSwellSeconds = 0.1f;   // pop-out: 1 -> 1.2
    static constexpr float kShrinkSeconds = 0.2f;  // pop-out: 1.2 -> 0

    engine::Transform* board = nullptr;

    void OnShow() override;
    void OnBtnCancelClick();
    void OnBtnConfirmClick();

private:
    // The pop-out, then the plain hide, then `then` (if any).
    void PopOut(std::function<void()> then);
};
