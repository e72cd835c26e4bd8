/*
 * Installs a callback on the engine's PictureMaker that turns a command list into PNG bytes. Each
 * call checks the size, draws a whole canvas frame offscreen, and encodes its top-left width x
 * height pixels.
 */
#include "engine/backend/sdl/SdlPictureMaker.h"

#include "engine/backend/sdl/PngEncode.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PictureMaker.h"

namespace engine {

void InstallSdlPictureMaker(Engine& engine, const SdlOptions& options) {
    Log& log = engine.log();
    // The options are copied because the callback outlives this call; the log is held by reference
    // and must live as long as the callback can run.
    engine.Get<PictureMaker>().SetDraw([options, &log](const std::vector<DrawCommand>& commands,
                                                       int width, int height, std::string& png,
                                                       std::string& error) {
        // The view made below trusts these sizes: anything larger than the canvas would reach past
        // the frame's pixels.
        if (width <= 0 || height <= 0 || width > int(Canvas::kWidth) ||
            height > int(Canvas::kHeight)) {
            error = "a picture must fit the canvas";
            return false;
        }
        SdlOffscreenRenderer renderer(options, log);
        if (!renderer.ok()) {
            error = "no offscreen renderer";
            return false;
        }
        renderer.Render(commands);
        // The picture is the canvas's top-left part: a view of those rows, not a copy.
        const SDL_Surface* frame = renderer.pixels();
        // Keeps the frame's pitch, so a 600 wide picture takes the first 600 pixels of each full
        // row. The pixels still belong to `renderer`, which is declared earlier and so outlives
        // this view.
        SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, width, height, 32,
                                                           frame->pitch, frame->format->format));
        if (!part) {
            error = std::string("cannot cut the picture: ") + SDL_GetError();
            return false;
        }
        return EncodePng(part.get(), png, error);
    });
}

}  // namespace engine
