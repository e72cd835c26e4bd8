#pragma once
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class UIDissolve;
class UIShiny;

// One thing for the renderer to draw, in canvas units. The string views point into the
// components and stay valid until the scene changes: draw the list in the frame it was built.
struct DrawCommand {
    enum class Kind { Image, Text, Particle };

    Kind kind = Kind::Image;
    const GameObject* object = nullptr;
    int sortingOrder = 0;
    // Local-to-world map of the rectangle below; corners are its world corners in the order
    // bottom-left, bottom-right, top-right, top-left.
    Affine transform;
    Rect rect;
    Vec2 corners[4];
    // With the canvas group alpha multiplied in.
    Color color;

    // Image and Particle.
    std::string_view sprite;
    int spriteWidth = 0, spriteHeight = 0;
    // Image.
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.f;
    // Particle: rotation of the quad about its centre, degrees.
    float rotation = 0.f;

    // Text.
    std::string_view text;
    TextStyle textStyle;

    // Effects on the graphic (null when absent or disabled); factors copied for convenience.
    const UIDissolve* dissolve = nullptr;
    const UIShiny* shiny = nullptr;
    float dissolveFactor = 0.f;
    float shinyFactor = 0.f;
};

}  // namespace engine
