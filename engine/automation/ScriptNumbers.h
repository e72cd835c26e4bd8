#pragma once
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/FloatChars.h"

namespace engine {

// The longest single wait a script may ask for, so a typo cannot hang a test run.
inline constexpr double kMaxScriptSeconds = 3600.0;

// A whole number written in full ("12", "-3"); false for anything else.
inline bool ParseScriptInt(const std::string& word, long long& value) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && p == end && !word.empty();
}

// A plain decimal: digits, optionally a point and more digits ("1", "0.25"). Hex, exponents,
// signs, "inf" and "nan" are not numbers in a script.
inline bool IsPlainDecimal(const std::string& word) {
    size_t i = 0;
    const size_t n = word.size();
    while (i < n && word[i] >= '0' && word[i] <= '9') ++i;
    if (i == 0) return false;
    if (i == n) return true;
    if (word[i] != '.') return false;
    const size_t fraction = ++i;
    while (i < n && word[i] >= '0' && word[i] <= '9') ++i;
    return i == n && i > fraction;
}

// Seconds from 0 to kMaxScriptSeconds, as a plain decimal ("1", "0.25").
inline bool ParseScriptSeconds(const std::string& word, double& value) {
    if (!IsPlainDecimal(word)) return false;
    auto [p, ec] = FloatFromChars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && p == word.data() + word.size() && std::isfinite(value) &&
           value >= 0 && value <= kMaxScriptSeconds;
}

}  // namespace engine
