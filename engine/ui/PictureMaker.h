#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/ui/DrawCommand.h"

namespace engine {

class Engine;

// Draws a list of UI commands into a picture of its own, apart from the frame on screen (a
// share card). A backend that can draw installs how; without one nothing is drawn.
class PictureMaker : public Subsystem {
public:
    explicit PictureMaker(Engine&) {}

    // Draws `commands` (canvas units, the picture's top-left corner at the canvas's top-left)
    // into a width x height picture and encodes it as PNG into `png`.
    using Draw = std::function<bool(const std::vector<DrawCommand>& commands, int width, int height,
                                    std::string& png, std::string& error)>;
    void SetDraw(Draw draw) { draw_ = std::move(draw); }
    bool canDraw() const { return bool(draw_); }

    // False, with why in `error`, when nothing can draw or the drawing fails.
    bool DrawPng(const std::vector<DrawCommand>& commands, int width, int height, std::string& png,
                 std::string& error) const {
        png.clear();
        if (!draw_) {
            error = "this build draws no pictures";
            return false;
        }
        return draw_(commands, width, height, png, error);
    }

private:
    Draw draw_;
};

}  // namespace engine
