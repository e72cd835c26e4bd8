/*
 * Keeps objects drifting between a low and a high marker. Awake stores their positions, Start puts
 * them back and sends even indexes down and odd ones up, and each finished move starts the
 * opposite one.
 */
#include "game/shell/effects/RandomMoveY.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void RandomMoveY::Awake() {
    cachedPosList.clear();
    // An empty entry still gets a position, so the indexes of both lists match.
    for (auto* tf : tfList) cachedPosList.push_back(tf ? tf->position() : engine::Vec3{});
}

void RandomMoveY::Start() {
    for (size_t i = 0; i < tfList.size() && i < cachedPosList.size(); ++i) {
        if (!tfList[i]) continue;
        tfList[i]->SetPosition(cachedPosList[i]);
        if (i % 2 == 1)
            MoveUp(tfList[i]);
        else
            MoveDown(tfList[i]);
    }
}

void RandomMoveY::MoveDown(engine::Transform* tf) {
    MoveTo(tf, lowPos, true);
}
void RandomMoveY::MoveUp(engine::Transform* tf) {
    MoveTo(tf, highPos, false);
}

void RandomMoveY::MoveTo(engine::Transform* tf, const engine::Transform* marker, bool down) {
    if (!tf || !marker) {
        engine().log().Warning("RandomMoveY: a marker or a moved object is missing");
        return;
    }
    engine::DoKill(tf);
    // A handle instead of `this` lets the chain end quietly once the component is gone.
    auto self = GetHandleAs(this);
    // The speed replaces a duration: 240 units take 2 seconds. The marker's local height is used,
    // so markers and objects need matching parent spaces.
    engine::DoLocalMoveY(tf, marker->localPosition.y, kSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, tf, down] {
            auto* me = self.Get();
            if (!me) return;
            if (down)
                me->MoveUp(tf);
            else
                me->MoveDown(tf);
        });
}
