// The desktop's reminder schedule file (notifications.json in the data folder). Whatever the
// reader makes of a file saves as a file that reads back to the same contents.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFiles.h"
#include "engine/core/Log.h"
#include "engine/services/desktop/NotificationScheduleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearScratch();
    engine::Log log;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::NotificationScheduleFile input(fuzz::WriteScratch("notifications.json", bytes), log);
    const auto contents = input.Load();
    fuzz::Check(contents.nextId >= 1);
    for (const auto& n : contents.notifications) fuzz::Check(n.id < contents.nextId);

    engine::NotificationScheduleFile first(fuzz::WriteScratch("first.json", ""), log);
    fuzz::Check(first.Save(contents));
    const auto reread = first.Load();
    fuzz::Check(reread.notifications.size() == contents.notifications.size());
    fuzz::Check(reread.channels.size() == contents.channels.size());
    fuzz::Check(reread.nextId == contents.nextId);
    engine::NotificationScheduleFile second(fuzz::WriteScratch("second.json", ""), log);
    fuzz::Check(second.Save(reread));
    fuzz::Check(fuzz::ReadScratch(first.File()) == fuzz::ReadScratch(second.File()));
    return 0;
}
