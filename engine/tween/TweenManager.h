#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TargetIndex.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Engine;

// Runs every tween of an engine, after the components' Update. Tweens are indexed by target,
// so the kill, pause and resume of a target are one hash lookup. Tweens are made in pools, one
// per concrete kind, and a finished one goes back to its pool when it is swept: once the pools
// and the index have grown to what the game runs at once, making and finishing tweens takes
// no allocation. A tween made during the update
// (in a callback) is first stepped in the next one; killed tweens stay in place, skipped, until
// the loop is over. Each tween measures time on its own clock (game or real) from the moment it
// was made, so its value at a given time is exact whatever the frame lengths.
class TweenManager : public Subsystem {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update() override;

    // A new tween of kind T (one of the pooled kinds), built by its constructor; hand it to Add
    // in the same call.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        return std::get<TweenPool<T>>(pools_).Make(std::forward<Args>(args)...);
    }
    // Runs a tween from Make and returns its handle.
    Tween Add(TweenCore* tween);
    // An empty sequence to fill with Append / Join / Insert.
    Sequence CreateSequence();
    // fn after the delay, in game time or real time; a Tween so that it can be killed.
    Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);

    // Kills every tween of the target; OnComplete runs only with complete = true. Returns how
    // many were killed.
    int Kill(const void* target, bool complete = false);
    int Pause(const void* target);
    // Resumes the paused tweens of the target.
    int Play(const void* target);
    void KillAll(bool complete = false);
    // Live (not killed) tweens of the target.
    int CountOf(const void* target) const;
    // Live tweens in all.
    int activeCount() const;

    // Calls fn(TweenCore&) for every live tween of the target; one hash lookup.
    template <class Fn>
    void ForEachOf(const void* target, Fn&& fn) const {
        for (TweenCore* t = target ? byTarget_.Find(target) : nullptr; t;) {
            TweenCore* next = t->targetNext_;
            if (!t->killed()) fn(*t);
            t = next;
        }
    }

    // Used by the handles.
    void KillTween(TweenCore* tween, bool complete);
    // Hands a top-level tween over to a sequence, which then gives it back to its pool;
    // nullptr when it is not one of ours.
    TweenCore* Detach(TweenCore* tween);
    void Index(TweenCore* tween);
    void Unindex(TweenCore* tween);

    // Hot records held so far (the capacity of the array the frame walks), for the tests.
    size_t hotCapacity() const { return records_.capacity(); }

private:
    void Finish(TweenCore* tween);
    // A step that left the plain run (or a kind the frame does not step itself).
    void StepOne(TweenCore* tween, Ticks delta);
    // Ends a tween whose step threw, with its message logged.
    void Fail(TweenCore* tween, const char* what);
    // The pending tweens join the active ones, their hot records and setters moved in.
    void Admit();
    // Points the tween at the place i of the arrays.
    void MoveIn(TweenCore* tween, size_t i);
    // Gives the tween its hot record and setter back.
    static void MoveHome(TweenCore* tween);
    void Sweep();

    Engine& engine_;
    // Expires with the manager, so that handles outliving it find their tweens gone.
    LifeToken life_ = MakeLifeToken();
    std::tuple<TweenPool<TweenCore>, TweenPool<ValueTween<float>>, TweenPool<ValueTween<Vec3>>,
               TweenPool<RotateTween>, TweenPool<ShakeTween>, TweenPool<SequenceCore>>
        pools_{life_, life_, life_, life_, life_, life_};
    // Null where a tween left for a sequence during an update.
    std::vector<TweenCore*> active_;
    // Beside active_, place for place: the hot records the frame walks in one pass and the
    // float tweens' setters (empty for the other kinds). They only move before the pass (new
    // tweens joining) and after it (the sweep), never while callbacks run.
    std::vector<TweenHot> records_;
    std::vector<std::function<void(float)>> setters_;
    std::vector<TweenCore*> pending_;
    // The finished tweens of a sweep, given back once the active list is whole again.
    std::vector<TweenCore*> finished_;
    TargetIndex byTarget_;
    bool updating_ = false;
    // Whether a tween was killed since the last sweep of the finished ones.
    bool sweep_ = false;
};

}  // namespace engine
