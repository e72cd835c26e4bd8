#pragma once
// The real game opened headless until the home screen shows and settles, drawn as the window
// draws it: SDL's software renderer into a 540 x 960 frame of the given pixel format (the
// window's is XRGB8888 on an X display), the frame's pixels blended by SdlBlend where it can,
// only what changed redrawn or the whole frame. Shared by the benchmarks of the idle window.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlChangedRegions.h"
#include "engine/core/Engine.h"
#include "engine/ui/DrawList.h"
#include "tests/common/HeadlessGame.h"

namespace bench {

struct IdleHomeWindow {
    engine::Engine e;
    bool shown = false;
    engine::SurfacePtr surface;
    engine::RendererPtr renderer;
    std::unique_ptr<engine::SdlCanvasRenderer> canvas;
    std::unique_ptr<engine::SdlChangedRegions> changed;
    engine::Letterbox box = engine::Letterbox::Fit(540, 960);
    engine::DrawList list;
    std::vector<engine::FrameDiff::Box> regions;
    long long redrawnPixels = 0;

    // `name` names the data folder; `settleFrames` run before the caller measures, past the
    // entrance and through the showcase changes that grow the caches.
    IdleHomeWindow(const std::string& name, Uint32 format, int settleFrames) {
        auto data = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(data);
        headless_game::Register(e, data);
        e.scenes().LoadScene(0);
        shown = headless_game::StepUntilHome(e);
        // As the window does: without it no font opens and no text is drawn.
        TTF_Init();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas = std::make_unique<engine::SdlCanvasRenderer>(
            renderer.get(), engine::SdlOptions{}.Resolved(), e.log());
        canvas->SetOutputFormat(format);
        canvas->SetTargetSurface(surface.get());
        changed = std::make_unique<engine::SdlChangedRegions>(*canvas);
        for (int i = 0; i < settleFrames; ++i) {
            e.StepFrame();
            Draw(true);
        }
        redrawnPixels = 0;
    }
    ~IdleHomeWindow() {
        changed.reset();
        canvas.reset();
        TTF_Quit();
    }

    // The frame's drawing after its step: the draw list, then what changed or the whole frame.
    void Draw(bool onlyChanges) {
        using engine::FrameDiff;
        list.Build(e);
        if (!onlyChanges) {
            canvas->Draw(list.commands(), box);
        } else {
            canvas->Prepare(list.commands(), box);
            switch (changed->Compare(regions)) {
                case FrameDiff::Outcome::Unchanged:
                    break;
                case FrameDiff::Outcome::Regions:
                    changed->DrawRegions(list.commands(), regions);
                    for (const auto& r : regions) redrawnPixels += r.area();
                    break;
                case FrameDiff::Outcome::Full:
                    canvas->DrawPrepared(list.commands());
                    redrawnPixels += canvas->CanvasBox().area();
                    break;
            }
        }
        SDL_RenderFlush(renderer.get());
    }
};

}  // namespace bench
