#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in its rectangle, tinted by color, optionally cut by a fill amount.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top.
    // Radial360: Bottom, Right, Top, Left (the angle the sweep starts from).
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // 0..1; only Filled images use it.
    float fillAmount = 1.f;
    // Draw the sprite at its own aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    Kind kind() const override { return Kind::Image; }

    // Sets the sprite by name, with its size from the sprite registry.
    void SetSprite(std::string_view name);
    // Sizes the rectangle to the sprite's pixel size (sprites of unknown size leave it as it is).
    void SetNativeSize();

    // The local rectangle the sprite covers: the whole rectangle, or the centred part of the
    // sprite's aspect when preserveAspect is set.
    Rect DrawRect() const;
    // The part of DrawRect a horizontal or vertical fill shows (DrawRect itself for others).
    Rect FilledRect() const;
};

}  // namespace engine
