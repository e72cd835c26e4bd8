#pragma once
#include "engine/tween/ValueTween.h"

namespace engine {

// How a rotation tween reads its end angles. Only z turns anything in 2D; x and y are kept.
enum class RotateMode {
    Fast,           // to the given angles, z the short way round
    FastBeyond360,  // to the given angles exactly as written (720 turns twice)
    WorldAxisAdd,   // adds the angles to the current world rotation
    LocalAxisAdd,   // adds the angles to the current local rotation
};

// A Vec3 tween of euler angles in degrees that knows the rotate modes.
class RotateTween : public ValueTween<Vec3> {
public:
    RotateTween(Engine& engine, Getter get, Setter set, Vec3 end, float duration, RotateMode mode);

protected:
    void Capture() override;

private:
    RotateMode mode_;
};

}  // namespace engine
