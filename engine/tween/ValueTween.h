#pragma once
#include <cmath>
#include <functional>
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
        : TweenCore(engine, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Rounds every written value to whole units.
    bool snapping = false;
    const T& startValue() const { return start_; }
    const T& endValue() const { return to_; }

protected:
    void Capture() override {
        start_ = get_();
        to_ = relative ? start_ + end_ : end_;
        ResolveSpeed(Distance(start_, to_));
    }
    void Apply(float e) override {
        // The ends are written as given, never as a sum that rounds off them.
        T v = e == 0 ? start_ : (e == 1 ? to_ : Mix(start_, to_, e));
        set_(snapping ? Snap(v) : v);
    }

    static float Mix(float a, float b, float e) { return a + (b - a) * e; }
    static Vec3 Mix(Vec3 a, Vec3 b, float e) {
        return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
    }
    static double Distance(float a, float b) { return std::fabs(double(b) - double(a)); }
    static double Distance(Vec3 a, Vec3 b) { return (b - a).Magnitude(); }
    static float Snap(float v) { return std::round(v); }
    static Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

    Getter get_;
    Setter set_;
    T end_;
    T start_{};
    T to_{};
};

}  // namespace engine
