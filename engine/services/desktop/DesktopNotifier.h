#pragma once
#include "engine/services/LocalNotification.h"

namespace engine {

// Puts a notification on the desktop (the freedesktop notification service in the real build,
// a recording fake in tests).
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Shows it now; false when the desktop could not show it (the notifier logs why).
    virtual bool Show(const LocalNotification& notification) = 0;
    // Takes everything this run has shown off the desktop.
    virtual void CloseAll() = 0;
};

}  // namespace engine
