#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Shakes a position around where it was when the shake started and ends exactly there. The
// path is drawn from the engine's seeded generator: `vibrato` swings per second, each turning
// back by 180 degrees give or take `randomness`, shrinking to nothing when fading out.
class ShakeTween : public TweenCore {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShakeTween(Engine& engine, Getter get, Setter set, float duration, Vec3 strength, int vibrato,
               float randomness, bool snapping, bool fadeOut);

    Vec3 origin() const { return origin_; }

    // For the pool: the path's array is kept for the next shake made in this place.
    std::vector<Vec3> TakeSpare() {
        offsets_.clear();
        return std::move(offsets_);
    }
    void UseSpare(std::vector<Vec3>&& offsets) { offsets_ = std::move(offsets); }

protected:
    void Capture() override;
    void Apply(float eased) override;

private:
    Getter get_;
    Setter set_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vec3 origin_{};
    std::vector<Vec3> offsets_;  // the path's corners, first and last zero
};

}  // namespace engine
