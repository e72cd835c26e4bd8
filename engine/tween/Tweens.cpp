/*
 * Turns requests to move, scale, rotate or shake a transform into pooled tweens run by the
 * engine's TweenManager. Each transform factory checks its transform with EngineOf, makes a core
 * whose closures read and write one property, and passes it to AddFor, which ties it to the
 * transform and hands it to the manager. TweenFloat and TweenVec3 take the closures and the target
 * from the caller instead. The kill, pause and resume functions reach the same tweens again by the
 * transform's address.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// The engine of a transform, or nullptr (logged) for a missing one.
Engine* EngineOf(Transform* t, const char* what) {
    // A transform without a game object counts as missing too, since the engine is reached through
    // that object. The error goes to the current engine's log; with no current engine the failure
    // is silent.
    if (t && t->gameObject) return &t->gameObject->engine();
    if (Engine* e = Engine::Current())
        e->log().Error(std::string(what) + ": the transform is missing");
    return nullptr;
}

// Dereferences the transform unchecked, so the factories return early on a null EngineOf before
// they get here.
TweenManager& ManagerOf(Transform* t) {
    return t->gameObject->engine().Get<TweenManager>();
}

// The target is set before Add, so the manager receives a tween that already has its key. The
// closures hold a bare Transform pointer; the tie to the game object is what ends the tween once
// that pointer is no longer valid.
Tween AddFor(Transform* t, TweenCore* core) {
    core->SetTargetObject(t, t->gameObject);
    return ManagerOf(t).Add(core);
}

// Callers name T explicitly so that their lambdas convert to std::function; T could not be deduced
// from a lambda. The getter is only stored here and runs when the tween starts, so a delayed tween
// sets off from wherever the transform is by then.
template <class T>
Tween MakeValue(Transform* t, std::function<T()> get, std::function<void(T)> set, T end,
                float duration, bool snapping = false) {
    auto* core = ManagerOf(t).Make<ValueTween<T>>(t->gameObject->engine(), std::move(get),
                                                  std::move(set), end, duration);
    core->SetSnapping(snapping);
    return AddFor(t, core);
}

}  // namespace

// The life token is what ties the tween to the things its closures touch. A caller that passes an
// empty one has to kill the tween before those things go away.
Tween TweenFloat(Engine& engine, const void* target, LifeToken life, std::function<float()> get,
                 std::function<void(float)> set, float end, float duration) {
    TweenManager& m = engine.Get<TweenManager>();
    auto* core = m.Make<ValueTween<float>>(engine, std::move(get), std::move(set), end, duration);
    core->SetTarget(target, life);
    return m.Add(core);
}

Tween TweenVec3(Engine& engine, const void* target, LifeToken life, std::function<Vec3()> get,
                std::function<void(Vec3)> set, Vec3 end, float duration) {
    TweenManager& m = engine.Get<TweenManager>();
    auto* core = m.Make<ValueTween<Vec3>>(engine, std::move(get), std::move(set), end, duration);
    core->SetTarget(target, life);
    return m.Add(core);
}

Tween DoScale(Transform* t, float end, float duration) {
    return DoScale(t, Vec3{end, end, end}, duration);
}

Tween DoScale(Transform* t, Vec3 end, float duration) {
    if (!EngineOf(t, "DoScale")) return {};
    return MakeValue<Vec3>(
        t, [t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, end, duration);
}

// With snapping, each component is rounded to a whole number on every write, the last one
// included: an end of 2.4 lands on 2.
Tween DoMove(Transform* t, Vec3 end, float duration, bool snapping) {
    if (!EngineOf(t, "DoMove")) return {};
    return MakeValue<Vec3>(
        t, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, duration,
        snapping);
}

Tween DoMoveX(Transform* t, float end, float duration, bool snapping) {
    if (!EngineOf(t, "DoMoveX")) return {};
    return MakeValue<float>(
        t, [t] { return t->position().x; },
        [t](float v) {
            // Reads the position afresh on each write and replaces x alone, so a DoMoveY running
            // at the same time keeps its effect.
            Vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration, snapping);
}

Tween DoMoveY(Transform* t, float end, float duration, bool snapping) {
    if (!EngineOf(t, "DoMoveY")) return {};
    return MakeValue<float>(
        t, [t] { return t->position().y; },
        [t](float v) {
            Vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration, snapping);
}

Tween DoLocalMove(Transform* t, Vec3 end, float duration, bool snapping) {
    if (!EngineOf(t, "DoLocalMove")) return {};
    return MakeValue<Vec3>(
        t, [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, end, duration,
        snapping);
}

Tween DoLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    if (!EngineOf(t, "DoLocalMoveX")) return {};
    return MakeValue<float>(
        t, [t] { return t->localPosition.x; }, [t](float v) { t->localPosition.x = v; }, end,
        duration, snapping);
}

Tween DoLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    if (!EngineOf(t, "DoLocalMoveY")) return {};
    return MakeValue<float>(
        t, [t] { return t->localPosition.y; }, [t](float v) { t->localPosition.y = v; }, end,
        duration, snapping);
}

Tween DoRotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    if (!EngineOf(t, "DoRotate")) return {};
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    // The getter and setter are chosen as a pair, so the start value and the writes share one
    // space. LocalAxisAdd uses the local angles on all three axes; the other modes go through
    // rotationZ for z and keep x and y local.
    if (mode == RotateMode::LocalAxisAdd) {
        get = [t] { return t->localEulerAngles; };
        set = [t](Vec3 v) { t->localEulerAngles = v; };
    } else {
        get = [t] { return Vec3{t->localEulerAngles.x, t->localEulerAngles.y, t->rotationZ()}; };
        set = [t](Vec3 v) {
            t->localEulerAngles.x = v.x;
            t->localEulerAngles.y = v.y;
            t->SetRotationZ(v.z);
        };
    }
    auto* core = ManagerOf(t).Make<RotateTween>(t->gameObject->engine(), std::move(get),
                                                std::move(set), euler, duration, mode);
    return AddFor(t, core);
}

Tween DoShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    // The single strength covers x and y only: 5 becomes (5, 5, 0).
    return DoShakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, snapping,
                           fadeOut);
}

Tween DoShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    if (!EngineOf(t, "DoShakePosition")) return {};
    auto* core = ManagerOf(t).Make<ShakeTween>(
        t->gameObject->engine(), ShakeTween::Getter([t] { return t->position(); }),
        ShakeTween::Setter([t](Vec3 v) { t->SetPosition(v); }), duration, strength, vibrato,
        randomness, snapping, fadeOut);
    return AddFor(t, core);
}

Tween DoPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!EngineOf(t, "DoPunchScale")) return {};
    // A damped swing around the start scale: out by `punch`, back past it by `elasticity`.
    auto base = std::make_shared<Vec3>();
    // A vibrato of 0 or less counts as 1, which still swings out and once back past the start.
    int swings = std::max(1, vibrato);
    float el = std::clamp(elasticity, 0.f, 1.f);
    // The tween itself only runs a progress p from 0 to 1. Its getter doubles as the start hook:
    // it stores the scale in the shared base, which the setter reads on each step.
    auto* core = ManagerOf(t).Make<ValueTween<float>>(
        t->gameObject->engine(), ValueTween<float>::Getter([t, base] {
            *base = t->localScale;
            return 0.f;
        }),
        ValueTween<float>::Setter([t, base, punch, swings, el](float p) {
            // With vibrato 10 the sine makes 10.5 half waves. At p = 1/21 it peaks at 1 and the
            // scale is base + punch * 20/21; at p = 1/7 it is -1, giving base - punch * 6/7 * el.
            // An elasticity of 0 therefore flattens the backward swings to the base scale.
            float s = float(std::sin(double(p) * 3.14159265358979 * (swings + 0.5)));
            float amp = (1 - p) * (s < 0 ? el : 1.f);
            t->localScale = *base + punch * (s * amp);
            if (p >= 1) t->localScale = *base;
        }),
        1.f, duration);
    // Replaces the default OutQuad, which would crowd the swings into the early part of the
    // duration.
    core->SetEase(Ease::Linear);
    return AddFor(t, core);
}

Sequence NewSequence(Engine& engine) {
    return engine.Get<TweenManager>().CreateSequence();
}

Tween DelayedCall(Engine& engine, float seconds, std::function<void()> fn, bool realTime) {
    return engine.Get<TweenManager>().DelayedCall(seconds, std::move(fn), realTime);
}

// Unlike the factories, this and the two functions below take a missing transform quietly,
// returning 0 without a log entry.
int DoKill(Transform* t, bool complete) {
    if (!t || !t->gameObject) return 0;
    return t->gameObject->engine().Get<TweenManager>().Kill(t, complete);
}

int DoPause(Transform* t) {
    if (!t || !t->gameObject) return 0;
    return t->gameObject->engine().Get<TweenManager>().Pause(t);
}

int DoPlay(Transform* t) {
    if (!t || !t->gameObject) return 0;
    return t->gameObject->engine().Get<TweenManager>().Play(t);
}

}  // namespace engine
