#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopNotifier.h"

typedef struct _NotifyNotification NotifyNotification;

namespace engine {

// Shows notifications through the desktop's freedesktop notification service (D-Bus, via
// libnotify). The library (and GLib's object system and D-Bus client under it) is loaded on
// the first notification shown, not at launch. With no session bus, no library or no
// notification service it logs one line, shows nothing from then on, and the game goes on.
class LibnotifyNotifier : public DesktopNotifier {
public:
    // The library that libnotify's headers describe.
    static constexpr const char* kLibrary = "libnotify.so.4";

    // `library`: the file to load (tests pass one that does not exist).
    LibnotifyNotifier(Log& log, std::string appName, std::string library = kLibrary);
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    bool Show(const LocalNotification& notification) override;
    void CloseAll() override;

    // The library's entry points, once loaded.
    struct Api;

private:
    // Readies libnotify once; false (after one log line) when the desktop cannot show anything.
    bool Ready();
    void GiveUp(const std::string& reason);

    Log& log_;
    std::string appName_;
    std::string library_;
    std::unique_ptr<Api> api_;
    std::vector<NotifyNotification*> shown_;
    bool initialised_ = false;
    bool unavailable_ = false;
};

}  // namespace engine
