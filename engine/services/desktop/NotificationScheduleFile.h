#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalNotification.h"
#include "engine/services/NotificationChannel.h"

namespace engine {

// The desktop's schedule of local notifications, kept in one file of the data folder through
// the preference store's format, so every save replaces the file atomically and a file that
// cannot be read is set aside rather than overwritten. Keys: "nextId" (an integer), "channels"
// and "notifications" (each a compact JSON array of records).
class NotificationScheduleFile {
public:
    static constexpr const char* defaultFileName = "notifications.json";

    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<LocalNotification> notifications;  // by identifier
        int nextId = 1;
    };

    NotificationScheduleFile(std::filesystem::path file, Log& log);

    // What the file holds; an absent file gives empty contents. Entries that cannot be read are
    // left out with a warning each.
    Contents Load();
    // Writes the contents; false (with a log error from the store) when the file could not be
    // replaced, in which case the old file stays whole.
    bool Save(const Contents& contents);

    const std::filesystem::path& File() const { return store_.File(); }

private:
    Log& log_;
    Prefs store_;
};

}  // namespace engine
