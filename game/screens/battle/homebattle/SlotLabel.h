#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A team slot's label and empty-slot art, shown only while the slot holds no card: the card
// dims while it is dragged, and neither must show through it.
class SlotLabel : public engine::Component {
public:
    engine::GameObject* card = nullptr;
    engine::GameObject* label = nullptr;
    engine::Image* area = nullptr;
    float areaAlpha = 1.f;  // the empty slot's

    void LateUpdate() override;
};
