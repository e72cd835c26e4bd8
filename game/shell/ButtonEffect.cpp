#include "game/shell/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonEffect::Awake() {
    baseScale = transform()->localScale;
    // A button authored at (almost) zero scale, e.g. one that pops in, rests at full size.
    if (baseScale.x < 0.1f) baseScale = engine::Vec3::One();
}

void ButtonEffect::Start() {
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
