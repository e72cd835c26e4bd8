#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/services/LocalNotification.h"
#include "engine/services/NotificationChannel.h"

namespace engine {

// The desktop's schedule of local notifications, kept in one file of the data folder as one
// compact JSON object: {"nextId": N, "channels": [...], "notifications": [...]}. Every save
// replaces the file whole (AtomicFile) and never writes more than Load reads back; a file that
// cannot be read is set aside rather than overwritten. Files written by earlier versions (the
// preference store's form, each array kept as a JSON string) still load.
class NotificationScheduleFile {
public:
    static constexpr const char* defaultFileName = "notifications.json";
    // The largest file Load reads, and so the largest Save writes.
    static constexpr size_t kMaxBytes = BoundedFile::kPrefsLimit;
    // Identifiers outside 1..kMaxId are refused as malformed, so the next identifier can
    // always be computed without overflow.
    static constexpr int kMaxId = 1'000'000'000;

    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<LocalNotification> notifications;  // by identifier
        int nextId = 1;
        bool operator==(const Contents&) const = default;
    };
    // What a file's text holds: `ok` false (and `why`) when it is no schedule at all.
    struct Parsed {
        bool ok = false;
        std::string why;
        Contents contents;
        size_t skipped = 0;                   // malformed entries left out
        std::vector<std::string> unreadable;  // lists that are not lists
    };
    static Parsed Parse(std::string_view text);

    NotificationScheduleFile(std::filesystem::path file, Log& log);

    // What the file holds; an absent file gives empty contents. Entries that cannot be read are
    // left out, with one warning that counts them.
    Contents Load();
    // Writes the contents; false (with a log line) when the file could not be replaced or the
    // text would be larger than kMaxBytes, in which case the old file stays whole.
    bool Save(const Contents& contents);
    // The compact text Save writes.
    static std::string Serialise(const Contents& contents);

    const std::filesystem::path& File() const { return file_; }

private:
    // Moves an unreadable file out of the way (FILE.corrupt-N), with one log line.
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    Log& log_;
    // An unreadable file that could not be moved aside is kept and never saved over.
    bool keepUnreadable_ = false;
};

}  // namespace engine
