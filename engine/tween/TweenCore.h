#pragma once
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHot.h"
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
    bool realTime() const { return hot_->realTime; }
    void SetTarget(const void* key, const LifeToken& life);
    void SetTargetObject(const void* key, GameObject* object);
    const void* target() const { return target_; }

    // The settings a step depends on; setting one ends the plain run it set up.
    Ease ease() const { return ease_; }
    void SetEase(Ease ease);
    Ticks delay() const { return delay_; }
    void SetDelayTicks(Ticks delay);
    // -1 loops forever.
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    void SetLoops(int loops, LoopType type);
    // Rounds every value a value tween writes to whole units.
    bool snapping() const { return hot_->snapping; }
    void SetSnapping(bool on) { hot_->snapping = on; }
    void SetOnUpdate(std::function<void()> fn);

    bool killed() const { return hot_->killed; }
    bool paused() const { return hot_->paused; }
    void SetPaused(bool paused) { hot_->paused = paused; }
    bool nested() const { return nested_; }
    // Whether it has passed its delay once (OnStart fired).
    bool hasStarted() const { return started_; }
    // Played time in ticks, the delay excluded.
    Ticks PlayedTicks() const {
        const Ticks elapsed = hot_->elapsed;
        return elapsed > delay_ ? elapsed - delay_ : 0;
    }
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

    TweenHot& hot() { return *hot_; }
    const TweenHot& hot() const { return *hot_; }
    // A float tween's setter, wherever it is held now.
    std::function<void(float)>& floatSetter() { return *setFloat_; }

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

    // The manager's copy of the hot record and setter, or this tween's own (home_): the
    // manager moves them in while the tween runs at the top level and back when it leaves.
    TweenHot* hot_ = &home_;
    std::function<void(float)>* setFloat_ = &setFloatHome_;
    TweenHot home_;

    bool hasLife_ = false;
    bool hasObject_ = false;
    bool nested_ = false;
    bool indexed_ = false;

protected:
    Kind kind_ = Kind::Other;
    bool begun_ = false;     // past the delay in the current run
    bool captured_ = false;  // start values read (kept across rewinds)
    bool started_ = false;   // OnStart fired

    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ticks delay_ = 0;

private:
    Ease cachedEase_ = Ease::Count;

public:
    // Settings read when the tween starts; the Tween handle exposes them fluently.
    bool speedBased = false;
    bool relative = false;

protected:
    // A Vec3 tween's ends (a float tween's are in the hot record).
    Vec3 valueStart_{}, valueTo_{};
    std::function<void(float)> setFloatHome_;
    std::function<void(Vec3)> setVec3_;
    std::function<void()> onUpdate_;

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
    TweenHot& h = *hot_;
    const Ticks next = h.elapsed + remaining;
    if (!h.OnPlainRun(next)) return false;
    h.elapsed = next;
    remaining = 0;
    apply(h.PlainEased(next));
    if (hot_->hasOnUpdate) Fire(onUpdate_, "OnUpdate");
    return true;
}

template <class ApplyFn>
[[gnu::always_inline]] inline bool TweenCore::StepWith(Ticks& remaining, ApplyFn&& apply) {
    if (PlainStepWith(remaining, apply)) return false;
    if (!begun_ && !StepDelay(remaining)) return false;
    Ticks total = OwnTotalTicks();
    Ticks& elapsed = hot_->elapsed;
    Ticks to = total == kEndlessTicks ? elapsed + remaining : std::min(total, elapsed + remaining);
    remaining -= to - elapsed;
    elapsed = to;
    RenderWith(apply);
    Fire(onUpdate_, "OnUpdate");
    return total != kEndlessTicks && hot_->elapsed >= total;
}

template <class ApplyFn>
[[gnu::always_inline]] inline void TweenCore::RenderWith(ApplyFn&& apply) {
    TweenHot& h = *hot_;
    Ticks play = h.elapsed - delay_;
    Ticks loop = 0;
    double fraction = 1;
    h.EndPlainRun();
    if (duration_ > 0) {
        Ticks pos = 0;
        LoopAt(play, loop, pos);
        // A loop boundary shows the end of the loop just finished.
        if (pos == 0 && loop > 0) {
            --loop;
            pos = duration_;
        }
        if (loops_ >= 0 && loop >= std::max(loops_, 1)) {
            loop = std::max(loops_, 1) - 1;
            pos = duration_;
        }
        // A multiply by the reciprocal kept with the loop cache, not a divide every step: the
        // division's latency was a third of a step. Checked over 1.8 million positions of
        // 0.02-10 s loops, the float handed to the ease is the same; the end stays exact.
        fraction = pos >= duration_ ? 1.0 : double(pos) * h.inverseDuration;
        // Strictly inside a loop that plays: the following steps in it can take the plain run
        // (until a setting changes, which ends it).
        if (begun_ && pos > 0 && pos < duration_) {
            h.loopStart = h.elapsed - pos;
            h.plainUntil = h.loopStart + duration_;
            h.reversed = loopType_ == LoopType::Yoyo && loop % 2 == 1;
        }
    } else if (loops_ > 0) {
        loop = loops_ - 1;
    }
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (ease_ != cachedEase_) {
        cachedEase_ = ease_;
        h.easeFn = EaseFunctionOf(ease_);
    }
    // As Evaluate does, without looking the ease up every step.
    float t = float(fraction);
    apply(t <= 0 ? 0.f : t >= 1 ? 1.f : h.easeFn(t));
}

}  // namespace engine
