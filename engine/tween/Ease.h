#pragma once

namespace engine {

// Easing curves: each maps progress t in 0..1 to eased progress (0 -> 0, 1 -> 1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Count
};

using EaseFunction = float (*)(float t);

// The function of an ease; Linear for values outside the enum.
EaseFunction EaseFunctionOf(Ease ease);
// Eased progress of t (clamped to 0..1 first).
float Evaluate(Ease ease, float t);
// The ease's name as written in code ("OutQuad").
const char* EaseName(Ease ease);

}  // namespace engine
