#pragma once
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/services/Haptics.h"

namespace engine {

class Engine;
class HapticsTestDouble;

// The haptics of an engine: one implementation and the global on/off switch. It starts with
// the recording test double, so a world built by a test needs no set-up; the desktop game swaps
// in its stand-in at start-up.
class HapticsService : public Subsystem {
public:
    explicit HapticsService(Engine& engine);
    ~HapticsService() override;

    // Vibrates while the switch is on; a length of 0 or less is logged and ignored.
    void Vibrate(int milliseconds);

    bool isEnabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    Haptics& haptics() { return *haptics_; }
    // Replaces the implementation; a null pointer is ignored.
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    // The test double when it is the implementation in use, else nullptr.
    HapticsTestDouble* testDouble();

private:
    Engine& engine_;
    std::unique_ptr<Haptics> haptics_;
    bool enabled_ = true;
};

}  // namespace engine
