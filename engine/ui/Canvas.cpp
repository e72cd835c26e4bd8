/*
 * Resets a canvas object's transform to the full logical screen, overwriting its earlier local
 * placement.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

void Canvas::FitToScreen() {
    Transform* t = transform();
    t->localPosition = {0, 0, 0};
    t->localScale = Vec3::One();
    t->localEulerAngles = {};
    t->sizeDelta = {kWidth, kHeight};
    t->pivot = {0.5f, 0.5f};
}

}  // namespace engine
