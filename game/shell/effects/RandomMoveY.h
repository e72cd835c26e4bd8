#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// Floats decorative objects up and down between two marker heights, neighbours in opposite
// phase.
class RandomMoveY : public engine::Component {
public:
    static constexpr float kSpeed = 120.f;  // units per second

    std::vector<engine::Transform*> tfList;
    std::vector<engine::Vec3> cachedPosList;
    engine::Transform* lowPos = nullptr;
    engine::Transform* highPos = nullptr;

    void Awake() override;
    void Start() override;
    void MoveDown(engine::Transform* tf);
    void MoveUp(engine::Transform* tf);

private:
    void MoveTo(engine::Transform* tf, const engine::Transform* marker, bool down);
};
