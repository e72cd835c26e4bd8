#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/prefs/Json.h"

namespace engine {

class Log;

// Appends one JSON object per line to a file (the desktop analytics and attribution record).
// A line goes in whole or not at all, so a full disk never leaves half a line; past kRotateBytes
// the file becomes FILE.1 (replacing the one before) and a new one starts, so the record keeps
// at most two files' worth. Something other than a regular file at the name (a link, a FIFO)
// is never opened: it is moved aside to FILE.corrupt-N with one log line.
class EventLogFile {
public:
    static constexpr size_t kRotateBytes = size_t(1) << 20;

    EventLogFile(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {}

    // Writes the line; a file that cannot be written is reported once.
    void Append(const Json::Value& line);
    const std::filesystem::path& path() const { return path_; }
    // The file kept from before the last rotation.
    std::filesystem::path previousPath() const;

    // Reads the lines of an event log, oldest first. A torn last line (a write cut short before
    // this version kept lines whole) is skipped with one warning, as is any line that is not a
    // JSON object.
    static std::vector<Json::Value> Read(const std::filesystem::path& path, Log& log);

private:
    // Opens the file for appending, moving a non-file out of the way; -1 when it cannot be.
    int OpenForAppend();
    void Report(const std::string& why);

    std::filesystem::path path_;
    Log& log_;
    bool reported_ = false;
    bool checkedTail_ = false;
};

}  // namespace engine
