/*
 * Turns hex colour text into fractional RGBA components and blends two colours linearly.
 */
#include "Color.h"

#include <cctype>

namespace artgen {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::Parse(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    double parts[4] = {0, 0, 0, 1};
    // Three or four digit pairs fill parts in order; without a fourth, alpha stays 1. "#ff8000"
    // gives 1, 128 / 255 = 0.502 and 0.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i] = (hi * 16 + lo) / 255.0;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

// t = 0 gives this colour and t = 1 the other; t is not clamped.
Color Color::Mix(const Color& other, double t) const {
    return Color{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                 a + (other.a - a) * t};
}

}  // namespace artgen
