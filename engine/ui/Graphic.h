#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Something drawn in a canvas: an image or a text. raycastTarget decides whether it can be hit
// by the pointer; the hit area is its rectangle whatever its alpha.
class Graphic : public Component {
public:
    enum class Kind { Image, Text };

    Color color = Color::White();
    bool raycastTarget = true;

    virtual Kind kind() const = 0;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The nearest canvas at or above this object; nullptr outside any canvas.
    Canvas* canvas() const;
};

}  // namespace engine
