#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// Factories of tweens. Each starts at once (after its delay, if one is set), reads its start
// value when it starts, eases with OutQuad unless told otherwise, and runs on game time unless
// SetUpdate(true). Transform tweens have the Transform as their target (so Kill(transform)
// stops them) and end quietly when its object is destroyed. A null transform logs an error and
// gives an empty handle.

// A float read and written through get / set; the building block of fades, fills and the like.
// `target` is the key kill / pause / resume go by; `life` (optional) ends the tween when the
// target dies.
Tween TweenFloat(Engine& engine, const void* target, LifeToken life, std::function<float()> get,
                 std::function<void(float)> set, float end, float duration);
Tween TweenVec3(Engine& engine, const void* target, LifeToken life, std::function<Vec3()> get,
                std::function<void(Vec3)> set, Vec3 end, float duration);

// Local scale; the float form scales all three axes alike.
Tween DoScale(Transform* t, float end, float duration);
Tween DoScale(Transform* t, Vec3 end, float duration);
// World position.
Tween DoMove(Transform* t, Vec3 end, float duration, bool snapping = false);
Tween DoMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DoMoveY(Transform* t, float end, float duration, bool snapping = false);
// Local position.
Tween DoLocalMove(Transform* t, Vec3 end, float duration, bool snapping = false);
Tween DoLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DoLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
// Euler angles in degrees; WorldAxisAdd adds `euler` to the current world rotation.
Tween DoRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Shakes the world position and ends where it started. strength in units; vibrato swings per
// second; randomness in degrees (0..180).
Tween DoShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DoShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
// Kicks the local scale by `punch` and springs back to where it was.
Tween DoPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);

// An empty sequence of this engine.
Sequence NewSequence(Engine& engine);
// fn after the delay (game time, or real time when asked); kill the handle to cancel.
Tween DelayedCall(Engine& engine, float seconds, std::function<void()> fn, bool realTime = false);

// Kill / pause / resume every tween of a transform; Kill completes only when asked.
int DoKill(Transform* t, bool complete = false);
int DoPause(Transform* t);
int DoPlay(Transform* t);

}  // namespace engine
