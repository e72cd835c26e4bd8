#pragma once

#include <optional>
#include <string>

namespace artgen {

// A straight (not premultiplied) RGBA colour with components in 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Parses "#rrggbb" or "#rrggbbaa"; nothing on malformed text.
    static std::optional<Color> Parse(const std::string& text);

    Color Mix(const Color& other, double t) const;
    Color Lighter(double t) const { return Mix(Color{1, 1, 1, a}, t); }
    Color Darker(double t) const { return Mix(Color{0, 0, 0, a}, t); }
    Color WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }
    double Luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

}  // namespace artgen
