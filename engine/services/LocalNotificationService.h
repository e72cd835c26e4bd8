#pragma once
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/services/LocalNotifications.h"

namespace engine {

class Engine;

// The local notifications of an engine: one implementation, polled once a frame with the wall
// clock. It starts with an in-memory schedule that delivers nothing; a windowed run swaps in
// the desktop stand-in, a test the recording double.
class LocalNotificationService : public Subsystem {
public:
    explicit LocalNotificationService(Engine& engine);
    ~LocalNotificationService() override;

    LocalNotifications& notifications() { return *notifications_; }
    // Replaces the implementation; a null pointer is ignored.
    void SetNotifications(std::unique_ptr<LocalNotifications> notifications);
    // The implementation in use when it is a T, else nullptr (a test's recording double).
    template <class T>
    T* Find() {
        return dynamic_cast<T*>(notifications_.get());
    }

    void Update() override;

private:
    Engine& engine_;
    std::unique_ptr<LocalNotifications> notifications_;
};

}  // namespace engine
