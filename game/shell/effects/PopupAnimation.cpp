/*
 * Plays the two-step scaling of a popup's board, in or out, through one shared helper. Each run
 * stops the board's tweens, sets the starting scale and queues two scalings that meet at the
 * overshoot.
 */
#include "game/shell/effects/PopupAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

engine::Sequence TwoSteps(engine::Transform* board, float from, float firstSeconds, float to,
                          float secondSeconds, std::function<void()> onComplete) {
    engine::DoKill(board);
    // Set at once, so the board does not show its old scale until the first tween step.
    board->localScale = engine::Vec3{from, from, from};
    engine::Sequence seq = engine::NewSequence(board->gameObject->engine());
    // The sequence is tied to the board so that the DoKill of a later run finds it.
    seq.Append(engine::DoScale(board, PopupAnimation::kOvershoot, firstSeconds))
        .Append(engine::DoScale(board, to, secondSeconds))
        .SetTarget(board);
    if (onComplete) seq.OnComplete(std::move(onComplete));
    return seq;
}

}  // namespace

engine::Sequence PopupAnimation::PopIn(engine::Transform* board, std::function<void()> onComplete) {
    if (!board) {
        if (auto* e = engine::Engine::Current())
            e->log().Error("PopupAnimation: pop-in without a board");
        // The callback still runs, so a caller waiting for the end of the animation is not left
        // hanging.
        if (onComplete) onComplete();
        return {};
    }
    return TwoSteps(board, 0.f, kGrowSeconds, 1.f, kSettleSeconds, std::move(onComplete));
}

engine::Sequence PopupAnimation::PopOut(engine::Transform* board,
                                        std::function<void()> onComplete) {
    if (!board) {
        if (auto* e = engine::Engine::Current())
            e->log().Error("PopupAnimation: pop-out without a board");
        if (onComplete) onComplete();
        return {};
    }
    return TwoSteps(board, 1.f, kSwellSeconds, 0.f, kShrinkSeconds, std::move(onComplete));
}
