#pragma once
#include "engine/core/Math.h"

namespace engine {

// Where the 1080 x 1920 canvas sits in an output of some pixel size: scaled to fit with its
// aspect kept, centred, bars on the two other sides. Canvas units have their origin at the
// centre, x right and y up; pixels have theirs at the top left, y down.
struct Letterbox {
    float scale = 1.f;                   // pixels per canvas unit
    float offsetX = 0.f, offsetY = 0.f;  // the canvas's top-left corner in pixels
    float width = 0.f, height = 0.f;     // the canvas's size in pixels

    static Letterbox Fit(int outputWidth, int outputHeight);

    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 canvas) const;
    // Whether a pixel falls on the canvas rather than on a bar.
    bool OnCanvas(Vec2 pixel) const;
};

}  // namespace engine
