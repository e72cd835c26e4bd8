/*
 * Adds the rotate modes to the Vec3 value tween: the constructor makes the two axis-add modes
 * relative, and Capture lets the base class fill in start and end before it shortens the z turn
 * for Fast.
 */
#include "engine/tween/RotateTween.h"

#include <cmath>

namespace engine {

RotateTween::RotateTween(Engine& engine, Getter get, Setter set, Vec3 end, float duration,
                         RotateMode mode)
    : ValueTween<Vec3>(engine, std::move(get), std::move(set), end, duration), mode_(mode) {
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) relative = true;
}

void RotateTween::Capture() {
    ValueTween<Vec3>::Capture();
    if (mode_ != RotateMode::Fast || relative) return;
    // The short way: the z turn lands in (-180, 180].
    float turn = std::fmod(valueTo_.z - valueStart_.z, 360.f);
    // From 350 to 10 the difference is -340, which becomes 20, so the tween runs on to 370 instead
    // of turning back.
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    valueTo_.z = valueStart_.z + turn;
    // The shorter turn changes the distance, which the base class could only measure with the old
    // end.
    ResolveSpeed(Distance(valueStart_, valueTo_));
}

}  // namespace engine
