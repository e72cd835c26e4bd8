#pragma once
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/services/Haptics.h"

namespace engine {

class Engine;

// The haptics of an engine: one implementation and the global on/off switch. It starts with
// one that does nothing; the desktop game swaps in its stand-in at start-up, a test the
// recording double.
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
    // The implementation in use when it is a T, else nullptr (a test's recording double).
    template <class T>
    T* Find() {
        return dynamic_cast<T*>(haptics_.get());
    }

private:
    Engine& engine_;
    std::unique_ptr<Haptics> haptics_;
    bool enabled_ = true;
};

}  // namespace engine
