/*
 * Keeps recent log lines within a line and byte budget and answers searches over them. Write
 * stores a line and then drops the oldest ones, while texts registered with Watch keep a copy of
 * their first match, so Contains can still find them after the line itself is gone.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached for a value outside the enumerators.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    ++written_;
    for (auto& [watched, seen] : watched_)
        if (!seen.seen && text.find(watched) != std::string_view::npos) {
            seen.seen = true;
            seen.line = LogLine{level, std::string(text)};
        }
    lines_.push_back(LogLine{level, std::string(text)});
    bytes_ += text.size();
    if (echo_)
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(text.size()), text.data());
    // The newest line always stays, however long.
    while (lines_.size() > 1 && (lines_.size() > kMaxLines || bytes_ > kMaxBytes)) {
        // Subtracted before pop_front, while the line still exists to be measured.
        bytes_ -= lines_.front().text.size();
        lines_.pop_front();
        ++dropped_;
    }
}

void Log::Clear() {
    lines_.clear();
    bytes_ = 0;
    // The watched texts stay registered; only their matches are forgotten, so the next match is
    // recorded afresh.
    for (auto& [watched, seen] : watched_) seen = Seen{};
}

void Log::Watch(std::string_view text) {
    // Watching a text again keeps its earlier match. Lines already stored are not searched.
    watched_.try_emplace(std::string(text));
}

const LogLine* Log::Watched(std::string_view text) const {
    auto it = watched_.find(text);
    return it != watched_.end() && it->second.seen ? &it->second.line : nullptr;
}

bool Log::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    // This fallback needs exactly a watched text, not a part of one.
    return Watched(text) != nullptr;
}

bool Log::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    const LogLine* w = Watched(text);
    // The level compared is that of the first match.
    return w && w->level == level;
}

// Counts stored lines, not occurrences; dropped lines no longer count.
int Log::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
