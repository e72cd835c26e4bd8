#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log. The recent lines stay in memory, in a ring bounded by lines and bytes, so
// tests and the automation runner can read them back and a flood of lines cannot exhaust the
// memory; the echo sees every line. Texts registered with Watch are remembered
// whenever a line contains them, however long ago it was written.
class Log {
public:
    static constexpr size_t kMaxLines = 20000;
    static constexpr size_t kMaxBytes = size_t(8) << 20;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // The lines still kept, oldest first.
    const std::deque<LogLine>& Lines() const { return lines_; }
    // Whether any line kept or watched contains the text (optionally only lines of one level).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

    // Remembers from now on the first line that contains `text`, even once the ring has let
    // it go (the automation runner watches the texts its script looks for).
    void Watch(std::string_view text);
    // The first line written since Watch(text) that contained it, or nullptr.
    const LogLine* Watched(std::string_view text) const;

    // Every line ever written, and those the ring let go.
    uint64_t written() const { return written_; }
    uint64_t dropped() const { return dropped_; }

    // Lines are echoed to stderr when set (the game does; tests mostly do not).
    void SetEcho(bool echo) { echo_ = echo; }

private:
    std::deque<LogLine> lines_;
    size_t bytes_ = 0;
    uint64_t written_ = 0;
    uint64_t dropped_ = 0;
    // Watched text -> the first line that held it (level set, text empty until then).
    struct Seen {
        bool seen = false;
        LogLine line{LogLevel::Info, {}};
    };
    std::map<std::string, Seen, std::less<>> watched_;
    bool echo_ = false;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
