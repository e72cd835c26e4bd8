/*
 * Shakes a position along a random zigzag that is drawn once and then played back. Capture reads
 * the origin and fills offsets_ with the corners; Apply finds the segment for the eased value and
 * blends between its two corners. Apply draws no random numbers, so the same eased value gives the
 * same position until the next Capture.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

ShakeTween::ShakeTween(Engine& engine, Getter get, Setter set, float duration, Vec3 strength,
                       int vibrato, float randomness, bool snapping, bool fadeOut)
    : TweenCore(engine, duration),
      get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {}

void ShakeTween::Capture() {
    origin_ = get_();
    // With vibrato 10 and half a second this gives 5 segments and 6 corners. At least 2 are needed
    // to have one corner between the zero ends.
    int segments = std::max(2, int(std::lround(double(vibrato_) * TicksToSeconds(duration_))));
    offsets_.assign(size_t(segments) + 1, Vec3{});
    Random& rnd = engine_.random();
    float angle = rnd.Range(0.f, 360.f);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) angle += 180.f + rnd.Range(-randomness_, randomness_);
        // With 5 segments the fade scales corner 1 by 0.8 and corner 4 by 0.2.
        float scale = fadeOut_ ? float(segments - i) / float(segments) : 1.f;
        float r = angle * kDegToRad;
        Vec3 o{std::cos(r) * strength_.x * scale, std::sin(r) * strength_.y * scale, 0};
        if (snapping_) o = {std::round(o.x), std::round(o.y), 0};
        offsets_[size_t(i)] = o;
    }
}

void ShakeTween::Apply(float eased) {
    if (eased <= 0 || eased >= 1 || offsets_.size() < 2) {
        set_(origin_);
        return;
    }
    float u = eased * float(offsets_.size() - 1);
    // Keeps seg + 1 inside the array even if u rounds up to the last corner.
    size_t seg = std::min(size_t(u), offsets_.size() - 2);
    float f = u - float(seg);
    Vec3 a = offsets_[seg], b = offsets_[seg + 1];
    Vec3 o = a + (b - a) * f;
    Vec3 p = origin_ + o;
    if (snapping_) p = {std::round(p.x), std::round(p.y), p.z};
    set_(p);
}

}  // namespace engine
