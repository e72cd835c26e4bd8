#pragma once
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Tweens a float or a Vec3 read and written through a getter and a setter. The start value is
// read when the tween starts (after its delay); relative tweens add the end value to it.
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Engine& engine, Getter get, Setter set, T end, float duration)
        : TweenCore(engine, duration), get_(std::move(get)), end_(end) {
        kind_ = std::is_same_v<T, float> ? Kind::Float : Kind::Vec3;
        if constexpr (std::is_same_v<T, float>) {
            floatSetter() = std::move(set);
            hot().isFloat = true;
        } else {
            setVec3_ = std::move(set);
        }
    }

    // Final, with the apply inlined: the manager calls it without a virtual call.
    bool Step(Ticks& remaining) final {
        return StepWith(remaining, [this](float e) { ApplyValue(e); });
    }
    // The plain run of Step, inlined where the manager steps; false leaves it to Step.
    [[gnu::always_inline]] bool PlainStep(Ticks& remaining) {
        return PlainStepWith(remaining, [this](float e) { ApplyValue(e); });
    }

protected:
    void Capture() override {
        Start() = get_();
        To() = relative ? Start() + end_ : end_;
        ResolveSpeed(Distance(Start(), To()));
    }
    void Apply(float e) final { ApplyValue(e); }
    void ApplyValue(float e) {
        // The ends are written as given, never as a sum that rounds off them.
        if constexpr (std::is_same_v<T, float>) {
            // The same sum the manager's own float step makes.
            floatSetter()(hot().FloatAt(e));
        } else {
            const T& from = Start();
            const T& to = To();
            T v = e == 0 ? from : (e == 1 ? to : Mix(from, to, e));
            setVec3_(snapping() ? Snap(v) : v);
        }
    }

    static float Mix(float a, float b, float e) { return a + (b - a) * e; }
    static Vec3 Mix(Vec3 a, Vec3 b, float e) {
        return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
    }
    static double Distance(float a, float b) { return std::fabs(double(b) - double(a)); }
    static double Distance(Vec3 a, Vec3 b) { return (b - a).Magnitude(); }
    static float Snap(float v) { return std::round(v); }
    static Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

    T& Start() {
        if constexpr (std::is_same_v<T, float>)
            return hot().from;
        else
            return valueStart_;
    }
    T& To() {
        if constexpr (std::is_same_v<T, float>)
            return hot().to;
        else
            return valueTo_;
    }
    const T& Start() const { return const_cast<ValueTween*>(this)->Start(); }
    const T& To() const { return const_cast<ValueTween*>(this)->To(); }

    Getter get_;
    T end_;
};

}  // namespace engine
