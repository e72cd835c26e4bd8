/*
 * Measures how long each frame took and schedules the next one against a moving deadline, using
 * only clock readings handed in by the caller.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

Ticks FramePacer::FrameLength(Ticks now) {
    Ticks length = started_ ? std::clamp<Ticks>(now - last_, 0, kMaxFrame) : kTicksPerSecond / 60;
    started_ = true;
    last_ = now;
    return length;
}

void FramePacer::Restart(Ticks now) {
    started_ = false;
    scheduled_ = false;
    last_ = now;
}

Ticks FramePacer::WaitAfterPresent(Ticks now, int targetFrameRate, bool vsyncPaces) {
    if (vsyncPaces) {
        scheduled_ = false;
        return 0;
    }
    int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    Ticks period = kTicksPerSecond / fps;
    if (!scheduled_) {
        scheduled_ = true;
        deadline_ = now;
        return 0;
    }
    // Stepping from the old deadline instead of from now absorbs a small oversleep: the next wait
    // is shorter by that much.
    deadline_ += period;
    if (deadline_ <= now) {
        deadline_ = now;
        return 0;
    }
    return deadline_ - now;
}

}  // namespace engine
