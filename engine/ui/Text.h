#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label drawn in its rectangle. The renderer lays it out; headless runs keep the data.
class Text : public Graphic {
public:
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

    std::string text;
    float fontSize = 36.f;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Best fit: the renderer picks the largest size in [fontSizeMin, fontSizeMax] that fits.
    bool autoSize = false;
    float fontSizeMin = 18.f;
    float fontSizeMax = 72.f;

    Kind kind() const override { return Kind::Text; }
};

}  // namespace engine
