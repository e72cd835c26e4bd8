/*
 * Fits the canvas into an output and maps points both ways; ToCanvas undoes ToPixels as long as
 * the scale is above zero.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    Letterbox box;
    if (outputWidth <= 0 || outputHeight <= 0) {
        box.scale = 0.f;
        return box;
    }
    // The smaller ratio lets both sides fit: a 1920 x 1080 output gives min(1.78, 0.5625), so the
    // canvas is 607.5 wide between bars of 656.25.
    box.scale =
        std::min(float(outputWidth) / Canvas::kWidth, float(outputHeight) / Canvas::kHeight);
    box.width = Canvas::kWidth * box.scale;
    box.height = Canvas::kHeight * box.scale;
    box.offsetX = (float(outputWidth) - box.width) * 0.5f;
    box.offsetY = (float(outputHeight) - box.height) * 0.5f;
    return box;
}

Vec2 Letterbox::ToCanvas(Vec2 pixel) const {
    if (scale <= 0) return {0, 0};
    return {(pixel.x - offsetX) / scale - Canvas::kWidth * 0.5f,
            Canvas::kHeight * 0.5f - (pixel.y - offsetY) / scale};
}

Vec2 Letterbox::ToPixels(Vec2 canvas) const {
    return {offsetX + (canvas.x + Canvas::kWidth * 0.5f) * scale,
            offsetY + (Canvas::kHeight * 0.5f - canvas.y) * scale};
}

bool Letterbox::OnCanvas(Vec2 pixel) const {
    // The far edges are excluded, so the zero-sized box of an empty output contains no pixel.
    return pixel.x >= offsetX && pixel.x < offsetX + width && pixel.y >= offsetY &&
           pixel.y < offsetY + height;
}

}  // namespace engine
