/*
 * Forwards each call on a tween handle to the core behind it, looked up afresh through core()
 * every time. When the core is gone or killed, the setters change nothing but still return the
 * handle, so a chain of calls stays valid, and the queries answer false or zero. Killing and
 * retargeting go through the TweenManager, which keeps the index by target.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(TweenCore* core) {
    if (core) handle_ = core->GetHandle();
}

TweenCore* Tween::core() const {
    TweenCore* c = handle_.Get();
    // A killed tween stays in its pool until the manager's sweep, so the handle can still resolve;
    // this test hides it at once, even from its own OnComplete and OnKill.
    return c && !c->killed() ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = core()) c->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = core()) c->SetDelayTicks(seconds > 0 ? SecondsToTicks(seconds) : 0);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = core()) {
        // Every negative count is stored as -1 and 0 becomes 1, so -5 loops forever and 0 plays
        // once.
        c->SetLoops(count < 0 ? -1 : (count == 0 ? 1 : count), type);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenCore* c = core()) c->SetRealTime(realTime);
    return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
    if (TweenCore* c = core()) c->SetSpeedBased(on);
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (TweenCore* c = core()) c->relative = on;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = core()) c->SetOnUpdate(std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onKill = std::move(fn);
    return *this;
}

Tween& Tween::SetTarget(const void* target, const LifeToken& life) {
    if (TweenCore* c = core()) {
        TweenManager& m = c->engine().Get<TweenManager>();
        // Must come before the key changes: Unindex finds the list head by the old target.
        m.Unindex(c);
        c->SetTarget(target, life);
        m.Index(c);
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    if (TweenCore* c = core()) c->id = id;
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* c = core()) c->engine().Get<TweenManager>().KillTween(c, complete);
}

void Tween::Pause() {
    if (TweenCore* c = core()) c->SetPaused(true);
}

void Tween::Play() {
    if (TweenCore* c = core()) c->SetPaused(false);
}

void Tween::Complete() {
    Kill(true);
}

bool Tween::IsActive() const {
    return core() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenCore* c = core();
    // Also true while the delay is still running.
    return c && !c->paused();
}

double Tween::Elapsed() const {
    TweenCore* c = core();
    return c ? TicksToSeconds(c->PlayedTicks()) : 0.0;
}

}  // namespace engine
