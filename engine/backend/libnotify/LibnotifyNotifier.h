#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopNotifier.h"

typedef struct _NotifyNotification NotifyNotification;

namespace engine {

// Shows notifications through the desktop's freedesktop notification service (D-Bus, via
// libnotify). With no session bus or no notification service it logs one line, shows nothing
// from then on, and the game goes on.
class LibnotifyNotifier : public DesktopNotifier {
public:
    LibnotifyNotifier(Log& log, std::string appName);
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    bool Show(const LocalNotification& notification) override;
    void CloseAll() override;

private:
    // Readies libnotify once; false (after one log line) when the desktop cannot show anything.
    bool Ready();
    void GiveUp(const std::string& reason);

    Log& log_;
    std::string appName_;
    std::vector<NotifyNotification*> shown_;
    bool initialised_ = false;
    bool unavailable_ = false;
};

}  // namespace engine
