// The reminder schedule reader: whatever it accepts writes back as a text that reads the same,
// and never much larger than what was read, so a schedule that loads can always be saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/desktop/NotificationScheduleFile.h"

using engine::NotificationScheduleFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const NotificationScheduleFile::Parsed parsed = NotificationScheduleFile::Parse(text);
    if (!parsed.ok) {
        if (parsed.why.empty()) std::abort();
        return 0;
    }
    const auto& c = parsed.contents;
    if (c.nextId < 1 || c.nextId > NotificationScheduleFile::kMaxId + 1) std::abort();
    for (const auto& n : c.notifications)
        if (n.id < 1 || n.id > NotificationScheduleFile::kMaxId || n.id >= c.nextId) std::abort();
    const std::string written = NotificationScheduleFile::Serialise(c);
    // The keys a text may leave out ("nextId", "notifications") and the closing line break.
    if (written.size() > text.size() + 64) std::abort();
    const NotificationScheduleFile::Parsed again = NotificationScheduleFile::Parse(written);
    if (!again.ok || again.skipped != 0 || !(again.contents == c)) std::abort();
    if (NotificationScheduleFile::Serialise(again.contents) != written) std::abort();
    return 0;
}
