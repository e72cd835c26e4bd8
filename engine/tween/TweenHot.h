#pragma once
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a frame's step of a tween reads and writes, in one cache line. A tween keeps it beside
// its other state until it runs at the top level; the manager then holds it in an array of
// these, in the order it steps them, so a frame walks the array front to back instead of
// visiting every tween. Whatever else a tween has (callbacks, settings, getters, the target)
// stays with the tween.
struct alignas(64) TweenHot {
    Ticks elapsed = 0;  // since creation, delay included
    Ticks lastClock = 0;
    // The plain run: a step that ends strictly inside the current loop (after loopStart,
    // before plainUntil) is only a position times the reciprocal, eased and applied. An empty
    // range (plainUntil <= loopStart) sends every step the slow way; any change of the settings
    // it was set up for empties it.
    Ticks loopStart = 0, plainUntil = 0;
    double inverseDuration = 0;
    EaseFunction easeFn = nullptr;
    float from = 0, to = 0;  // a float tween's ends
    bool realTime = false;
    bool paused = false;
    bool killed = false;
    bool reversed = false;  // the plain run's loop plays backwards (yoyo)
    bool snapping = false;
    bool isFloat = false;       // a float value tween, whose setter the manager holds too
    bool checksTarget = false;  // has a life token or an object to outlive
    bool hasOnUpdate = false;

    // Whether a step to `next` (elapsed plus the step) stays on the plain run.
    bool OnPlainRun(Ticks next) const { return next > loopStart && next < plainUntil; }
    void EndPlainRun() { plainUntil = loopStart; }
    // The eased progress at `next` on the plain run.
    float PlainEased(Ticks next) const {
        double fraction = double(next - loopStart) * inverseDuration;
        if (reversed) fraction = 1 - fraction;
        float t = float(fraction);
        return t <= 0 ? 0.f : t >= 1 ? 1.f : easeFn(t);
    }
    // A float tween's value at eased progress e: the ends exactly as given, never as a sum
    // that rounds off them.
    float FloatAt(float e) const {
        float v = e == 0 ? from : (e == 1 ? to : from + (to - from) * e);
        return snapping ? std::round(v) : v;
    }
};
static_assert(sizeof(TweenHot) == 64, "one cache line per tween");

}  // namespace engine
