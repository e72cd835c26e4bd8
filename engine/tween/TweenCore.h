#pragma once
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Engine;
class TweenManager;
class SequenceCore;
class Tween;
template <class T>
class ValueTween;

enum class LoopType { Restart, Yoyo };

// Marks a length not known yet (a speed-based tween learns its own when it starts).
inline constexpr Ticks kUnknownTicks = -2;
// The length of a tween that loops forever.
inline constexpr Ticks kEndlessTicks = -1;

// One timed thing: a delay, then one or more loops of `duration` ticks, each turning its
// progress into t in 0..1 through the ease and handing it to Apply(). A plain TweenCore applies
// nothing, which makes it an interval or a delayed call. Made in one of the TweenManager's pools
// and run by the manager or by the sequence it was put into; the game reaches it through the
// Tween handle, which knows when the tween is gone even though its place is reused.
class TweenCore {
public:
    TweenCore(Engine& engine, float durationSeconds);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // Takes up to `remaining` ticks and leaves the unused rest there; true when the delay and
    // every loop are done, so whatever follows starts exactly at the boundary.
    virtual bool Step(Ticks& remaining);
    // Back to the state before it began (start values applied), keeping the captured ones.
    virtual void Rewind();
    // One loop's length, or kUnknownTicks.
    virtual Ticks LoopTicks() const;
    // Delay plus every loop; kEndlessTicks when looping forever, kUnknownTicks when unknown.
    Ticks TotalTicks() const;
    // Plays to the end (of the current loop when looping forever), values and callbacks included.
    void RunToEnd();
    // The loop count that ends with the loop now playing (for RunToEnd on endless tweens).
    virtual int LoopsThroughCurrent() const;

    // Whether the target (if any) is still alive; a tween on a dead target stops quietly.
    bool TargetAlive() const {
        if (hasLife_ && life_target_.expired()) return false;
        return !hasObject_ || ObjectAlive();
    }
    Engine& engine() const { return engine_; }

    void SetDurationSeconds(float seconds);
    // The duration argument is then a speed; the length is known once the tween starts.
    void SetSpeedBased(bool on);
    void SetRealTime(bool realTime);
    bool realTime() const { return realTime_; }
    void SetTarget(const void* key, const LifeToken& life);
    void SetTargetObject(const void* key, GameObject* object);
    const void* target() const { return target_; }

    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool nested() const { return nested_; }
    // Whether it has passed its delay once (OnStart fired).
    bool hasStarted() const { return started_; }
    // Played time in ticks, the delay excluded.
    Ticks PlayedTicks() const { return elapsed_ > delay ? elapsed_ - delay : 0; }
    TweenRef GetHandle() { return slot_ ? TweenRef(this, slot_) : TweenRef(); }

    // Runs a callback, logging instead of throwing.
    void Fire(const std::function<void()>& fn, const char* what) {
        if (fn) FireNow(fn, what);
    }

protected:
    // Reads the start values when the tween really starts (after its delay); a speed-based
    // tween then turns its distance into a duration with ResolveSpeed().
    virtual void Capture() {}
    // Applies eased progress (0 = start values, 1 = end values).
    virtual void Apply(float /*eased*/) {}
    void ResolveSpeed(double distance);
    void BeginPlay();
    // Spends the delay out of remaining; true once it is over and play has begun.
    bool StepDelay(Ticks& remaining);
    void Render();
    // Step and Render with the apply given, so that a concrete kind steps without a virtual
    // call or an out-of-line render (defined below the class).
    template <class ApplyFn>
    bool StepWith(Ticks& remaining, ApplyFn&& apply);
    // The plain run alone: true when it took the step (never the last one of the tween).
    template <class ApplyFn>
    bool PlainStepWith(Ticks& remaining, ApplyFn&& apply);
    template <class ApplyFn>
    void RenderWith(ApplyFn&& apply);

    // What the manager steps without a virtual call: the value tweens' own Step is final.
    enum class Kind : unsigned char { Other, Float, Vec3 };

private:
    friend class TweenManager;
    friend class SequenceCore;
    template <class T>
    friend class TweenPool;
    friend void ReleaseTween(TweenCore* tween);

    bool ObjectAlive() const;
    void FireNow(const std::function<void()>& fn, const char* what);
    // TotalTicks for this class's own LoopTicks (Step is only ever this class's for those).
    Ticks OwnTotalTicks() const;
    // The loop and the position in it after `play` ticks; a step forward by less than a loop
    // reuses the last answer instead of dividing.
    void LoopAt(Ticks play, Ticks& loop, Ticks& pos) {
        if (cachedPlay_ >= 0 && play >= cachedPlay_ && cachedDuration_ == duration_ &&
            play - cachedPlay_ < duration_) {
            loop = cachedLoop_;
            pos = cachedPos_ + (play - cachedPlay_);
            if (pos >= duration_) {
                pos -= duration_;
                ++loop;
            }
        } else {
            LoopAtSlow(play, loop, pos);
        }
        cachedPlay_ = play;
        cachedLoop_ = loop;
        cachedPos_ = pos;
    }
    void LoopAtSlow(Ticks play, Ticks& loop, Ticks& pos);

    // The fields a step reads come first, together, so stepping a tween touches few cache
    // lines; what only kill, pause and the callbacks need comes after.
    bool realTime_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool hasLife_ = false;
    bool hasObject_ = false;
    bool nested_ = false;
    bool indexed_ = false;

protected:
    Kind kind_ = Kind::Other;

private:
    Ticks lastClock_ = 0;

protected:
    Ticks elapsed_ = 0;  // since creation, delay included

private:
    // The plain run: a step that ends strictly inside the current loop (after loopStart_, before
    // plainUntil_) is only a position times the reciprocal, eased and applied. The slow step
    // sets it up and notes the settings it holds for; an empty range (plainUntil_ <=
    // loopStart_) sends every step the slow way.
    Ticks loopStart_ = 0, plainUntil_ = 0;
    double inverseDuration_ = 0;
    EaseFunction easeFn_ = nullptr;
    Ticks plainDelay_ = 0;
    int plainLoops_ = 0;
    LoopType plainLoopType_ = LoopType::Restart;
    Ease cachedEase_ = Ease::Count;
    bool reversed_ = false;  // the plain run's loop plays backwards (yoyo)

public:
    // Rounds every value a value tween writes to whole units.
    bool snapping = false;

protected:
    bool begun_ = false;     // past the delay in the current run
    bool captured_ = false;  // start values read (kept across rewinds)
    bool started_ = false;   // OnStart fired

public:
    // Settings; the Tween handle exposes them fluently.
    bool speedBased = false;
    bool relative = false;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ticks delay = 0;

protected:
    // A value tween's ends and setter live here, beside the rest of what a step reads, so a
    // float step touches three cache lines and not the cold ones below (only one setter is
    // used).
    Vec3 valueStart_{}, valueTo_{};
    std::function<void(float)> setFloat_;

public:
    std::function<void()> onUpdate;

protected:
    std::function<void(Vec3)> setVec3_;

private:
    Ticks cachedPlay_ = -1, cachedLoop_ = 0, cachedPos_ = 0, cachedDuration_ = 0;

protected:
    Ticks duration_ = 0;

public:
    int id = 0;

public:
    std::function<void()> onStart, onComplete, onKill;

protected:
    Engine& engine_;
    double durationArg_ = 0;  // seconds, or units per second when speed-based

private:
    std::weak_ptr<char> life_target_;
    TweenManager* manager_ = nullptr;
    const void* target_ = nullptr;
    Handle<GameObject> object_;
    TweenCore* targetPrev_ = nullptr;
    TweenCore* targetNext_ = nullptr;
    TweenCore* killNext_ = nullptr;
    TweenSlot* slot_ = nullptr;
};

template <class ApplyFn>
[[gnu::always_inline]] inline bool TweenCore::PlainStepWith(Ticks& remaining, ApplyFn&& apply) {
    // Nearly every step lands inside the loop it started in: no delay, no boundary, no end.
    // It then does what the full step does for such a step, to the bit.
    const Ticks next = elapsed_ + remaining;
    if (!(next > loopStart_ && next < plainUntil_ && delay == plainDelay_ && loops == plainLoops_ &&
          loopType == plainLoopType_ && ease == cachedEase_))
        return false;
    elapsed_ = next;
    remaining = 0;
    double fraction = double(next - loopStart_) * inverseDuration_;
    if (reversed_) fraction = 1 - fraction;
    float t = float(fraction);
    apply(t <= 0 ? 0.f : t >= 1 ? 1.f : easeFn_(t));
    Fire(onUpdate, "OnUpdate");
    return true;
}

template <class ApplyFn>
[[gnu::always_inline]] inline bool TweenCore::StepWith(Ticks& remaining, ApplyFn&& apply) {
    if (PlainStepWith(remaining, apply)) return false;
    if (!begun_ && !StepDelay(remaining)) return false;
    Ticks total = OwnTotalTicks();
    Ticks to =
        total == kEndlessTicks ? elapsed_ + remaining : std::min(total, elapsed_ + remaining);
    remaining -= to - elapsed_;
    elapsed_ = to;
    RenderWith(apply);
    Fire(onUpdate, "OnUpdate");
    return total != kEndlessTicks && elapsed_ >= total;
}

template <class ApplyFn>
[[gnu::always_inline]] inline void TweenCore::RenderWith(ApplyFn&& apply) {
    Ticks play = elapsed_ - delay;
    Ticks loop = 0;
    double fraction = 1;
    plainUntil_ = loopStart_;
    if (duration_ > 0) {
        Ticks pos = 0;
        LoopAt(play, loop, pos);
        // A loop boundary shows the end of the loop just finished.
        if (pos == 0 && loop > 0) {
            --loop;
            pos = duration_;
        }
        if (loops >= 0 && loop >= std::max(loops, 1)) {
            loop = std::max(loops, 1) - 1;
            pos = duration_;
        }
        // A multiply by the reciprocal kept with the loop cache, not a divide every step: the
        // division's latency was a third of a step. Checked over 1.8 million positions of
        // 0.02-10 s loops, the float handed to the ease is the same; the end stays exact.
        fraction = pos >= duration_ ? 1.0 : double(pos) * inverseDuration_;
        // Strictly inside a loop that plays: the following steps in it can take the plain run.
        if (begun_ && pos > 0 && pos < duration_) {
            loopStart_ = elapsed_ - pos;
            plainUntil_ = loopStart_ + duration_;
            plainDelay_ = delay;
            plainLoops_ = loops;
            plainLoopType_ = loopType;
            reversed_ = loopType == LoopType::Yoyo && loop % 2 == 1;
        }
    } else if (loops > 0) {
        loop = loops - 1;
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (ease != cachedEase_) {
        cachedEase_ = ease;
        easeFn_ = EaseFunctionOf(ease);
    }
    // As Evaluate does, without looking the ease up every step.
    float t = float(fraction);
    apply(t <= 0 ? 0.f : t >= 1 ? 1.f : easeFn_(t));
}

}  // namespace engine
