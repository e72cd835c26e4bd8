#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Keeps the shown objects of a row centred, one step apart, in their order: a team of one or
// two stands in the middle under its total rather than in the left slots.
class CentredRow : public engine::Component {
public:
    std::vector<engine::GameObject*> items;
    float step = 330.f;

    void LateUpdate() override;
    // The x of each of `shown` items.
    static std::vector<float> Places(size_t shown, float step);
};
