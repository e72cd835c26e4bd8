#pragma once
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/services/LocalNotifications.h"

namespace engine {

class Engine;
class TestLocalNotifications;

// The local notifications of an engine: one implementation, polled once a frame with the wall
// clock. It starts with the recording test double, so a world built by a test needs no set-up;
// a windowed run swaps in the desktop stand-in.
class LocalNotificationService : public Subsystem {
public:
    explicit LocalNotificationService(Engine& engine);
    ~LocalNotificationService() override;

    LocalNotifications& notifications() { return *notifications_; }
    // Replaces the implementation; a null pointer is ignored.
    void SetNotifications(std::unique_ptr<LocalNotifications> notifications);
    // The test double when it is the implementation in use, else nullptr.
    TestLocalNotifications* testDouble();

    void Update() override;

private:
    Engine& engine_;
    std::unique_ptr<LocalNotifications> notifications_;
};

}  // namespace engine
