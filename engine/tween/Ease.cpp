/*
 * Holds the easing formulas and a table that turns an Ease value into its formula or its name.
 * Evaluate cuts t to the ends, fetches the formula through EaseFunctionOf and calls it, while a
 * caller that takes the function pointer itself has to keep t in 0..1. No state is kept, so equal
 * input gives equal output.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float InOutCubic(float t) {
    float u = 1 - t;
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
}
float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u;
}
float InOutQuart(float t) {
    float u = 1 - t;
    return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
}
float InBack(float t) {
    // The cubic goes below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
    // -0.088.
    return t * t * ((kBack + 1) * t - kBack);
}
float OutBack(float t) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float OutElastic(float t) {
    if (t <= 0) return 0;
    // At t = 1 the wave still stands at half height, so the formula alone would end near 1.0005
    // and not exactly on 1.
    if (t >= 1) return 1;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four arcs of one parabola, each shifted so that its lowest or highest point lies at t = 0.
    // For t = 0.5 the second arc applies: t becomes about -0.045 and the result is 0.0156 + 0.75 =
    // 0.7656.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

struct Entry {
    EaseFunction fn;
    const char* name;
};

// Indexed by Ease; the order must follow the enum.
constexpr Entry kTable[] = {
    {Linear, "Linear"},         {InSine, "InSine"},       {OutSine, "OutSine"},
    {InOutSine, "InOutSine"},   {InQuad, "InQuad"},       {OutQuad, "OutQuad"},
    {InOutQuad, "InOutQuad"},   {InCubic, "InCubic"},     {OutCubic, "OutCubic"},
    {InOutCubic, "InOutCubic"}, {InQuart, "InQuart"},     {OutQuart, "OutQuart"},
    {InOutQuart, "InOutQuart"}, {InBack, "InBack"},       {OutBack, "OutBack"},
    {OutElastic, "OutElastic"}, {OutBounce, "OutBounce"},
};
// Catches an ease added without its row; two rows in the wrong order would still pass.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == size_t(Ease::Count));

}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
    auto i = size_t(ease);
    // A negative enum value turns into a huge size_t, so this one comparison covers both ends of
    // the range.
    return i < size_t(Ease::Count) ? kTable[i].fn : Linear;
}

float Evaluate(Ease ease, float t) {
    // Returning the ends directly keeps them free of rounding; between them InBack, OutBack and
    // OutElastic may still leave 0..1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return EaseFunctionOf(ease)(t);
}

const char* EaseName(Ease ease) {
    auto i = size_t(ease);
    return i < size_t(Ease::Count) ? kTable[i].name : "Linear";
}

}  // namespace engine
