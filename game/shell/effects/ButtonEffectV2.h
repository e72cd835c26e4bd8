#pragma once
#include "game/shell/effects/ButtonEffect.h"

// A slower, linear breathing, optionally starting after a one-second delay.
class ButtonEffectV2 : public ButtonEffect {
public:
    bool hasDelay = false;

    void StartScale() override;
    // Starts the breathing (for scene-authored triggers).
    void CallStartScale() { StartScale(); }
};
