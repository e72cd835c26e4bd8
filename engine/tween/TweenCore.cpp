/*
 * Turns a budget of ticks into delay, loops and eased progress for one tween. A step first spends
 * the delay, then BeginPlay captures the start values and fires OnStart, and what remains moves
 * the loops on and reaches Apply. Timing state is reached through hot_, since the manager can
 * point it at its own array while the tween runs. Settings that shape a step end the plain run,
 * which sends the next step through the full calculation.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

TweenCore::TweenCore(Engine& engine, float durationSeconds) : engine_(engine) {
    SetDurationSeconds(durationSeconds);
    home_.lastClock = engine.time().gameTicks();
}

TweenCore::~TweenCore() = default;

void ReleaseTween(TweenCore* tween) {
    if (tween && tween->slot_) tween->slot_->pool->Release(tween->slot_);
}

void TweenCore::SetDurationSeconds(float seconds) {
    durationArg_ = seconds > 0 ? seconds : 0;
    // For a speed-based tween the argument is a speed, so the duration waits for ResolveSpeed.
    if (!speedBased) duration_ = SecondsToTicks(durationArg_);
    hot_->EndPlainRun();
}

void TweenCore::SetSpeedBased(bool on) {
    speedBased = on;
    if (!on) duration_ = SecondsToTicks(durationArg_);
    hot_->EndPlainRun();
}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    hot_->EndPlainRun();
}

void TweenCore::SetDelayTicks(Ticks delay) {
    delay_ = delay;
    hot_->EndPlainRun();
}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops;
    loopType_ = type;
    hot_->EndPlainRun();
}

void TweenCore::SetOnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    // Mirrored in the hot record so the manager can tell, without visiting the tween, that its
    // array-only step would skip a callback.
    hot_->hasOnUpdate = bool(onUpdate_);
}

void TweenCore::SetRealTime(bool realTime) {
    hot_->realTime = realTime;
    // Measure from now on the chosen clock, so the switch costs or adds no time.
    hot_->lastClock = realTime ? engine_.time().realTicks() : engine_.time().gameTicks();
}

// A life token and an object exclude each other: setting either clears the other, and checksTarget
// follows the one in force.
void TweenCore::SetTarget(const void* key, const LifeToken& life) {
    target_ = key;
    life_target_ = life;
    hasLife_ = bool(life);
    hasObject_ = false;
    hot_->checksTarget = hasLife_;
    object_.Reset();
}

void TweenCore::SetTargetObject(const void* key, GameObject* object) {
    target_ = key;
    hasLife_ = false;
    life_target_.reset();
    hasObject_ = object != nullptr;
    hot_->checksTarget = hasObject_;
    object_ = object ? object->GetHandle() : Handle<GameObject>();
}

bool TweenCore::ObjectAlive() const {
    GameObject* g = object_.Get();
    // An object marked destroyed counts as dead even while its handle still resolves.
    return g && !g->IsDestroyed();
}

Ticks TweenCore::LoopTicks() const {
    if (speedBased && !captured_) return kUnknownTicks;
    return duration_;
}

Ticks TweenCore::TotalTicks() const {
    Ticks loop = LoopTicks();
    // Tested before the endless case, so a speed-based endless tween reports unknown until it has
    // captured.
    if (loop == kUnknownTicks) return kUnknownTicks;
    if (loops_ < 0) return kEndlessTicks;
    return delay_ + loop * Ticks(std::max(loops_, 1));
}

void TweenCore::ResolveSpeed(double distance) {
    if (!speedBased) return;
    // A distance of 10 at 5 units per second gives 2 seconds; a speed of 0 gives no duration,
    // which renders as the end at once.
    duration_ = durationArg_ > 0 ? SecondsToTicks(distance / durationArg_) : 0;
    hot_->EndPlainRun();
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
    // Each flag is set before the call it guards, so an OnStart that completes this tween does not
    // begin it again. captured_ and started_ outlast Rewind: a replay reuses the start values and
    // OnStart stays silent.
    begun_ = true;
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
    Ticks toStart = delay_ - hot_->elapsed;
    // With a delay of 100, 90 elapsed and 30 remaining, 10 finish the delay and 20 are left for
    // play. An exact fit begins play with 0 left.
    if (remaining < toStart) {
        hot_->elapsed += remaining;
        remaining = 0;
        return false;
    }
    hot_->elapsed = delay_;
    remaining -= toStart;
    BeginPlay();
    return true;
}

Ticks TweenCore::OwnTotalTicks() const {
    if (speedBased && !captured_) return kUnknownTicks;
    if (loops_ < 0) return kEndlessTicks;
    return delay_ + duration_ * Ticks(std::max(loops_, 1));
}

void TweenCore::LoopAtSlow(Ticks play, Ticks& loop, Ticks& pos) {
    // Needs a positive duration, which RenderWith checks first. With a duration of 100, play 250
    // gives loop 2, position 50.
    loop = play / duration_;
    pos = play % duration_;
    if (cachedDuration_ != duration_) hot_->inverseDuration = 1.0 / double(duration_);
    cachedDuration_ = duration_;
}

bool TweenCore::Step(Ticks& remaining) {
    return StepWith(remaining, [this](float e) { Apply(e); });
}

void TweenCore::Render() {
    RenderWith([this](float e) { Apply(e); });
}

void TweenCore::Rewind() {
    // Without captured values there is nothing to restore, so Apply is skipped.
    if (captured_) Apply(Evaluate(ease_, 0));
    hot_->elapsed = 0;
    begun_ = false;
    hot_->EndPlainRun();
}

int TweenCore::LoopsThroughCurrent() const {
    if (!begun_ || duration_ <= 0) return 1;
    Ticks play = hot_->elapsed - delay_;
    Ticks done = play / duration_;
    // A boundary belongs to the loop just finished: with a duration of 100, play 200 gives 2, play
    // 250 gives 3 and play 0 gives 1.
    return int(play % duration_ == 0 && done > 0 ? done : done + 1);
}

void TweenCore::RunToEnd() {
    // An endless tween has no total to reach, so it is first made finite, ending with the current
    // loop.
    if (loops_ < 0) SetLoops(LoopsThroughCurrent(), loopType_);
    // A quarter of the maximum leaves room for StepWith to add elapsed without overflowing.
    Ticks remaining = std::numeric_limits<Ticks>::max() / 4;
    Step(remaining);
}

}  // namespace engine
