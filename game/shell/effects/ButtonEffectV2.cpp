/*
 * Swings a button's scale between 1.03 and 0.97 of its resting size, one second each way.
 */
#include "game/shell/effects/ButtonEffectV2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonEffectV2::StartScale() {
    if (!isScale) return;
    // Stops the earlier swing first, so repeated calls do not stack tweens on one scale.
    engine::DoKill(transform());
    transform()->localScale = baseScale * 1.03f;
    engine::DoScale(transform(), baseScale * 0.97f, 1.0f)
        .SetDelay(hasDelay ? 1.0f : 0.f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}
