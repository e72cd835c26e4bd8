#pragma once
#include <vector>

#include "engine/services/Haptics.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// The desktop has no motor: a vibration shakes the window contents (every root canvas) for
// its length, at most one second, so the player still feels the moment.
class HapticsDesktopShake : public Haptics {
public:
    explicit HapticsDesktopShake(Engine& engine) : engine_(engine) {}

    void Vibrate(int milliseconds) override;

    // Canvas units of the largest swing.
    float strength = 14.f;
    int vibrato = 30;

private:
    Engine& engine_;
    std::vector<Tween> shakes_;
};

}  // namespace engine
