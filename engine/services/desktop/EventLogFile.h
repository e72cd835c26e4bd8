#pragma once
#include <filesystem>

#include "engine/prefs/Json.h"

namespace engine {

class Log;

// Appends one JSON object per line to a file (the desktop analytics and attribution record).
class EventLogFile {
public:
    EventLogFile(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {}

    // Writes the line and flushes; a file that cannot be written is reported once.
    void Append(const Json::Value& line);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Log& log_;
    bool reported_ = false;
};

}  // namespace engine
