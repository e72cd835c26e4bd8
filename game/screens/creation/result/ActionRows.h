#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// Lays the buttons on show in rows of two from the top row down, a row of one centred, so
// the buttons the tutorial hides leave no holes.
class ActionRows : public engine::Component {
public:
    std::vector<engine::Transform*> buttons;  // in reading order
    std::vector<float> rowY;
    float columnX = 230.f;

    void LateUpdate() override;
    // Where each shown button goes, in order, for `shown` buttons.
    std::vector<engine::Vec2> Places(size_t shown) const;
};
