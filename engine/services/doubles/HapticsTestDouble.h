#pragma once
#include <vector>

#include "engine/services/Haptics.h"

namespace engine {

// Records the length of every vibration that reached the device, in order.
class HapticsTestDouble : public Haptics {
public:
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    std::vector<int> vibrations;
};

}  // namespace engine
