#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The selection glow and the death mark of a card on the battle screen.
class BattleUIItemStatus : public engine::Component {
public:
    engine::GameObject* goHighlight = nullptr;
    engine::GameObject* goIsDeath = nullptr;

    // Both marks hidden.
    void Setup();
    // The glow takes the scale first when it is to show (1 for a target, 1.1 for an attacker).
    void SetHighlight(bool isHighlight, float localScale);
};
