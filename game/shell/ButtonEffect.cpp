#include "game/shell/ButtonEffect.h"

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
    transform()->localScale = baseScale * 1.05f;
    engine::DoScale(transform(), baseScale * 0.95f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
    engine::DoKill(transform());
    transform()->localScale = baseScale * 0.9f;
}

void ButtonEffect::OnPointerUp(engine::PointerEventData&) {
    transform()->localScale = baseScale;
    StartScale();
}
