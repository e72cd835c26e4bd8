#pragma once

namespace engine {

// How a label is set: size, alignment, wrapping, weight and best fit. The text component is
// one, the draw list copies it whole and the renderer's text cache takes it as it is.
struct TextStyle {
    enum class Alignment {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    float fontSize = 36.f;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Best fit: the renderer picks the largest size in [fontSizeMin, fontSizeMax] that fits.
    bool autoSize = false;
    float fontSizeMin = 18.f;
    float fontSizeMax = 72.f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
