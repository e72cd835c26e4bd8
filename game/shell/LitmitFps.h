#pragma once
#include "engine/core/Component.h"

// Sets the frame rate the application aims for, with vertical sync off.
class LitmitFps : public engine::Component {
public:
    int targetFrameRate = 60;
    void Start() override;
};
