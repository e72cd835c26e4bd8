#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Engine;

// Runs every tween of an engine, after the components' Update. Tweens are indexed by target,
// so the kill, pause and resume of a target are one hash lookup. A tween made during the update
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

    // Takes ownership of a new tween and returns its handle.
    Tween Add(std::unique_ptr<TweenCore> tween);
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
    bool IsTweening(const void* target) const { return CountOf(target) > 0; }
    // Live tweens in all.
    int activeCount() const;

    // Calls fn(TweenCore&) for every live tween of the target; one hash lookup.
    template <class Fn>
    void ForEachOf(const void* target, Fn&& fn) const {
        auto it = byTarget_.find(target);
        for (TweenCore* t = it == byTarget_.end() ? nullptr : it->second; t;) {
            TweenCore* next = t->targetNext_;
            if (!t->killed()) fn(*t);
            t = next;
        }
    }

    // Used by the handles.
    void KillTween(TweenCore* tween, bool complete);
    // Hands a top-level tween over to a sequence; nullptr when it is not one of ours.
    std::unique_ptr<TweenCore> Detach(TweenCore* tween);
    void Index(TweenCore* tween);
    void Unindex(TweenCore* tween);

private:
    void Finish(TweenCore* tween);
    void StepOne(TweenCore* tween, Ticks game, Ticks real);

    Engine& engine_;
    std::vector<std::unique_ptr<TweenCore>> active_;
    std::vector<std::unique_ptr<TweenCore>> pending_;
    std::unordered_map<const void*, TweenCore*> byTarget_;
    bool updating_ = false;
    // Whether a tween was killed since the last sweep of the finished ones.
    bool sweep_ = false;
};

}  // namespace engine
