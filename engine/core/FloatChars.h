#pragma once
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

// std::from_chars / std::to_chars for floating-point numbers, with the same rules: no leading
// blanks or "+", no hexadecimal, the C locale. The browser build's standard library lacks the
// floating-point forms, so there they are made from strtod and snprintf (the Portable ones,
// built everywhere so that the desktop's tests hold them to the library's).
template <class T>
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    const bool digits = p < last && ((*p >= '0' && *p <= '9') || *p == '.');
    const bool word = p < last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!digits && !word) return {first, std::errc::invalid_argument};
    // strtod would read "0x1p3" as hexadecimal; from_chars stops after the "0".
    std::string text(first, last);
    if (digits && last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        text.resize(size_t(p - first) + 1);
    char* end = nullptr;
    errno = 0;
    // Straight to the type, so a float is rounded once.
    T d;
    if constexpr (std::is_same_v<T, float>)
        d = std::strtof(text.c_str(), &end);
    else
        d = T(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = d;
    return {stop, std::errc()};
}

// The shortest text that reads back as the same value.
template <class T>
std::to_chars_result PortableFloatToChars(char* first, char* last, T value) {
    char buffer[64];
    int n = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        n = std::snprintf(buffer, sizeof buffer, "%.*g", precision, double(value));
        if (T(std::strtod(buffer, nullptr)) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buffer[i];
    return {first + n, std::errc()};
}

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
#if defined(__EMSCRIPTEN__)
    return PortableFloatFromChars(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
#if defined(__EMSCRIPTEN__)
    return PortableFloatToChars(first, last, value);
#else
    return std::to_chars(first, last, value);
#endif
}

}  // namespace engine
