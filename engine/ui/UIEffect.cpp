/*
 * Turns elapsed ticks into a 0..1 effectFactor: Play resets the clock, and Update hands each
 * frame's time to Step, which advances it.
 */
#include "engine/ui/UIEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void UIEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
    effectFactor = 0.f;
}

void UIEffect::Step(Ticks delta) {
    if (!playing_ || delta <= 0) return;
    Ticks length = SecondsToTicks(std::max(0.f, duration));
    elapsed_ += delta;
    if (Loops()) {
        Ticks period = length + SecondsToTicks(std::max(0.f, LoopDelay()));
        if (period <= 0) {
            effectFactor = 1.f;
            return;
        }
        // Time past a cycle's end carries over: with length 100 and period 150, 170 becomes 20,
        // factor 0.2. From 100 to 149 the factor rests at 1.
        elapsed_ %= period;
    } else if (elapsed_ >= length) {
        effectFactor = 1.f;
        playing_ = false;
        return;
    }
    effectFactor =
        length <= 0 || elapsed_ >= length ? 1.f : float(double(elapsed_) / double(length));
}

void UIEffect::Update() {
    const Time& t = engine().time();
    Step(SecondsToTicks(double(realTime ? t.unscaledDeltaTime() : t.deltaTime())));
}

}  // namespace engine
