/*
 * Passes vibration requests to the current implementation once they clear the length check and the
 * switch. The constructor installs the offline implementation, so calls have a target before
 * anything is swapped in.
 */
#include "engine/services/HapticsService.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/simulated/Offline.h"

namespace engine {

HapticsService::HapticsService(Engine& engine)
    : engine_(engine), haptics_(std::make_unique<OfflineHaptics>()) {}

HapticsService::~HapticsService() = default;

void HapticsService::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        engine_.log().Warning("Haptics: ignored a vibration of " + std::to_string(milliseconds) +
                              " ms");
        return;
    }
    // Tested after the length, so a bad length is logged even while the switch is off.
    if (!enabled_) return;
    haptics_->Vibrate(milliseconds);
}

void HapticsService::SetHaptics(std::unique_ptr<Haptics> haptics) {
    if (haptics) haptics_ = std::move(haptics);
}

}  // namespace engine
