#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/GameAsset.h"
#include "game/reminders/NotiData.h"

// The authored configuration of the reminders: one entry per kind, read from
// assets/config/notifications.json.
class NotificationConfig : public GameAsset {
public:
    std::vector<NotiData> dataList;

    std::string GetClassName() const override { return "NotificationConfig"; }

    // The first entry of that kind, or nullptr (also when the list is empty).
    const NotiData* FindByType(NotiType type) const;

    // Reads the file; nullptr with a log error when it cannot be read. An entry with an unknown
    // kind is left out with a warning.
    static std::shared_ptr<NotificationConfig> LoadFromFile(const std::filesystem::path& file,
                                                            engine::Log& log);
    // The reminder bodies: one per line of a text file, blank lines and lines starting with
    // "#" left out. An unreadable file gives none, with a log warning.
    static std::vector<std::string> LoadBodies(const std::filesystem::path& file, engine::Log& log);
};
