#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A value handle to a running tween. Copies refer to the same tween; once the tween is killed
// or finished, every call does nothing and the queries report it gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenCore* core);

    // Fluent settings; meant for the frame the tween is made in, before it starts.
    Tween& SetEase(Ease ease);
    // Seconds before the tween starts (and reads its start values).
    Tween& SetDelay(float seconds);
    // count -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time instead of (scaled) game time.
    Tween& SetUpdate(bool realTime);
    // The duration argument becomes a speed in units per second.
    Tween& SetSpeedBased(bool on = true);
    // The end value is added to the start value.
    Tween& SetRelative(bool on = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // The key kill / pause / resume go by; the token (if given) ends the tween when it expires.
    Tween& SetTarget(const void* target, const LifeToken& life = {});
    Tween& SetId(int id);

    // Stops it; OnComplete runs only with complete = true (after jumping to the end).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Jumps to the end, runs OnComplete and ends it.
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played, the delay excluded.
    double Elapsed() const;

    // The tween itself, or nullptr when it is gone.
    TweenCore* core() const;
    explicit operator bool() const { return IsActive(); }

private:
    TweenRef handle_;
};

}  // namespace engine
