#pragma once
#include "engine/core/Time.h"

namespace engine {

// Frame timing for a real-time loop, on a clock the caller reads (ticks since any origin), so
// the arithmetic is tested without waiting.
class FramePacer {
public:
    // The longest frame handed to the engine: a stall (a dragged window, a debugger) must not
    // make every timer jump at once.
    static constexpr Ticks kMaxFrame = kTicksPerSecond / 4;
    // The frame rate used when nothing paces the loop and no target is set.
    static constexpr int kDefaultFrameRate = 60;

    // The real time since the previous call (1/60 s the first time), at most kMaxFrame.
    Ticks FrameLength(Ticks now);
    // After a pause: the time spent paused is not a frame.
    void Restart(Ticks now);
    // How long to wait after the frame presented at `now` so frames are 1/targetFrameRate apart
    // (the default rate for -1 or 0); 0 when vertical sync paces the loop, or when behind (the
    // schedule then starts again from now instead of rushing to catch up).
    Ticks WaitAfterPresent(Ticks now, int targetFrameRate, bool vsyncPaces);

private:
    bool started_ = false;
    Ticks last_ = 0;
    bool scheduled_ = false;
    Ticks deadline_ = 0;
};

}  // namespace engine
