#pragma once

namespace engine {

// The device's vibration motor: one vibration of the given length at the default amplitude.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
