#pragma once
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

// The longest single wait a script may ask for, so a typo cannot hang a test run.
inline constexpr double kMaxScriptSeconds = 3600.0;

// A whole number written in full ("12", "-3"); false for anything else.
inline bool ParseScriptInt(const std::string& word, long long& value) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && p == end && !word.empty();
}

// Seconds from 0 to kMaxScriptSeconds ("1", "0.25").
inline bool ParseScriptSeconds(const std::string& word, double& value) {
    if (word.empty() || word[0] == '+' || std::isspace(static_cast<unsigned char>(word[0])))
        return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value) && value >= 0 &&
           value <= kMaxScriptSeconds;
}

}  // namespace engine
