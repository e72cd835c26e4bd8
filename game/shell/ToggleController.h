#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The on/off look of a switch: one object for each state.
class ToggleController : public engine::Component {
public:
    engine::GameObject* goOn = nullptr;
    engine::GameObject* goOff = nullptr;

    void ChangeState(bool isOn);
};
