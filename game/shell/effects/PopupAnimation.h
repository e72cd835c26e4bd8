#pragma once
#include <functional>

#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

// The board animation every small popup shares. Both first kill the board's running tweens,
// so a popup asked to show while it is still popping out pops in again at once.
class PopupAnimation {
public:
    static constexpr float kGrowSeconds = 0.2f;    // pop-in: 0 -> 1.1
    static constexpr float kSettleSeconds = 0.1f;  // pop-in: 1.1 -> 1
    static constexpr float kSwellSeconds = 0.1f;   // pop-out: 1 -> 1.1
    static constexpr float kShrinkSeconds = 0.2f;  // pop-out: 1.1 -> 0
    static constexpr float kOvershoot = 1.1f;

    // Scale 0, to 1.1 over 0.2 s, then to 1 over 0.1 s; onComplete after the settle.
    static engine::Sequence PopIn(engine::Transform* board, std::function<void()> onComplete = {});
    // Scale 1, to 1.1 over 0.1 s, then to 0 over 0.2 s; onComplete after the shrink. Without
    // a board, onComplete runs at once so the popup still closes.
    static engine::Sequence PopOut(engine::Transform* board, std::function<void()> onComplete = {});
};
