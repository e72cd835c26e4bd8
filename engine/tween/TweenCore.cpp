/*
 * Holds the timing of one tween: elapsed ticks first use up the delay, then run through the loops,
 * and the position reached is eased and handed to Apply. Step and Render bind the virtual Apply to
 * the header's templates, while the delay, the start of play and the loop division are done here.
 * Setters that change the length set plainUntil_ to loopStart_, which empties the plain range and
 * sends the next step down the full path.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

TweenCore::TweenCore(Engine& engine, float durationSeconds) : engine_(engine) {
    SetDurationSeconds(durationSeconds);
    lastClock_ = engine.time().gameTicks();
}

TweenCore::~TweenCore() = default;

void ReleaseTween(TweenCore* tween) {
    if (tween && tween->slot_) tween->slot_->pool->Release(tween->slot_);
}

void TweenCore::SetDurationSeconds(float seconds) {
    // Negative and NaN arguments also end up as 0.
    durationArg_ = seconds > 0 ? seconds : 0;
    if (!speedBased) duration_ = SecondsToTicks(durationArg_);
    plainUntil_ = loopStart_;
}

void TweenCore::SetSpeedBased(bool on) {
    speedBased = on;
    if (!on) duration_ = SecondsToTicks(durationArg_);
    plainUntil_ = loopStart_;
}

void TweenCore::SetRealTime(bool realTime) {
    realTime_ = realTime;
    // Measure from now on the chosen clock, so the switch costs or adds no time.
    lastClock_ = realTime ? engine_.time().realTicks() : engine_.time().gameTicks();
}

void TweenCore::SetTarget(const void* key, const LifeToken& life) {
    target_ = key;
    life_target_ = life;
    hasLife_ = bool(life);
    hasObject_ = false;
    object_.Reset();
}

void TweenCore::SetTargetObject(const void* key, GameObject* object) {
    target_ = key;
    hasLife_ = false;
    life_target_.reset();
    hasObject_ = object != nullptr;
    object_ = object ? object->GetHandle() : Handle<GameObject>();
}

bool TweenCore::ObjectAlive() const {
    GameObject* g = object_.Get();
    return g && !g->IsDestroyed();
}

Ticks TweenCore::LoopTicks() const {
    if (speedBased && !captured_) return kUnknownTicks;
    return duration_;
}

Ticks TweenCore::TotalTicks() const {
    Ticks loop = LoopTicks();
    if (loop == kUnknownTicks) return kUnknownTicks;
    if (loops < 0) return kEndlessTicks;
    // A loop count of 0 plays once: delay 10 with loops of 60 gives 70 ticks, and 190 with three
    // loops.
    return delay + loop * Ticks(std::max(loops, 1));
}

void TweenCore::ResolveSpeed(double distance) {
    if (!speedBased) return;
    // A distance of 10 at speed 4 lasts 2.5 seconds; a speed of 0 gives no length instead of a
    // division by zero.
    duration_ = durationArg_ > 0 ? SecondsToTicks(distance / durationArg_) : 0;
    plainUntil_ = loopStart_;
}

void TweenCore::FireNow(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& ex) {
        engine_.log().Error(std::string("Exception in tween ") + what + ": " + ex.what());
    } catch (...) {
        engine_.log().Error(std::string("Exception in tween ") + what);
    }
}

void TweenCore::BeginPlay() {
    begun_ = true;
    // Rewind clears begun_ alone, so a replay comes through here without capturing or firing
    // OnStart again.
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    if (!started_) {
        started_ = true;
        Fire(onStart, "OnStart");
    }
}

bool TweenCore::StepDelay(Ticks& remaining) {
    if (begun_) return true;
    Ticks toStart = delay - elapsed_;
    // With delay 30, elapsed 20 and 25 remaining, 10 go to the delay and 15 are left for the first
    // loop.
    if (remaining < toStart) {
        elapsed_ += remaining;
        remaining = 0;
        return false;
    }
    elapsed_ = delay;
    remaining -= toStart;
    BeginPlay();
    return true;
}

Ticks TweenCore::OwnTotalTicks() const {
    if (speedBased && !captured_) return kUnknownTicks;
    if (loops < 0) return kEndlessTicks;
    return delay + duration_ * Ticks(std::max(loops, 1));
}

void TweenCore::LoopAtSlow(Ticks play, Ticks& loop, Ticks& pos) {
    // Needs duration_ above 0, which RenderWith checks: 150 ticks in loops of 60 give loop 2,
    // position 30.
    loop = play / duration_;
    pos = play % duration_;
    if (cachedDuration_ != duration_) inverseDuration_ = 1.0 / double(duration_);
    cachedDuration_ = duration_;
}

bool TweenCore::Step(Ticks& remaining) {
    return StepWith(remaining, [this](float e) { Apply(e); });
}

void TweenCore::Render() {
    RenderWith([this](float e) { Apply(e); });
}

void TweenCore::Rewind() {
    if (captured_) Apply(Evaluate(ease, 0));
    elapsed_ = 0;
    begun_ = false;
    plainUntil_ = loopStart_;
}

int TweenCore::LoopsThroughCurrent() const {
    if (!begun_ || duration_ <= 0) return 1;
    Ticks play = elapsed_ - delay;
    Ticks done = play / duration_;
    // A boundary belongs to the loop just finished: with loops of 60, 120 ticks give 2 and 130
    // give 3.
    return int(play % duration_ == 0 && done > 0 ? done : done + 1);
}

void TweenCore::RunToEnd() {
    if (loops < 0) loops = LoopsThroughCurrent();
    // A quarter of the range leaves room for the step to add elapsed_ without overflowing.
    Ticks remaining = std::numeric_limits<Ticks>::max() / 4;
    Step(remaining);
}

}  // namespace engine
