#include "game/shell/effects/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonEffect::Awake() {
    baseScale = transform()->localScale;
    // A button authored at (almost) zero scale, e.g. one that pops in, rests at full size.
    if (baseScale.x < 0.1f) baseScale = engine::Vec3::One();
}

// A button built inside an inactive area wakes when the area is shown, and whoever shows it
// may pause its tweens and pop it in at once; the breathing must exist by then, or starting
// it on the next frame would override that pop-in.
void ButtonEffect::OnEnable() {
    if (isScale) BeginBreathing();
}

// Added to a live object, the component is enabled before its settings are made.
void ButtonEffect::Start() {
    BeginBreathing();
}

void ButtonEffect::BeginBreathing() {
    if (breathingBegun_) return;
    breathingBegun_ = true;
    StartScale();
}

void ButtonEffect::StartScale() {
    if (!isScale) return;
    engine::Transform* t = transform();
    const engine::Vec3 top = baseScale * 1.05f;
    t->localScale = top;
    // The swing starts from its own top, not from whatever scale the object has when the
    // tween first steps: one paused at once (under a pop-in) still breathes 1.05 to 0.95.
    engine::TweenVec3(
        engine(), t, lifeToken(), [top] { return top; }, [t](engine::Vec3 v) { t->localScale = v; },
        baseScale * 0.95f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
    engine::DoKill(transform());
    transform()->localScale = baseScale * 0.9f;
}

void ButtonEffect::OnPointerUp(engine::PointerEventData&) {
    transform()->localScale = baseScale;
    StartScale();
}
