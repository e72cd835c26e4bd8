#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/ui/DrawList.h"

namespace engine {

// The changed-regions layer over the drawer: it compares each frame the drawer prepared with
// the last (FrameDiff) and redraws only the rectangles that changed, each cleared and drawn
// again clipped to it, so the pixels come out as a whole frame's. A rectangle that comes back
// in the next frame keeps its pixels under the first command that changed (an underlay), so a
// fading picture over a background and a plate copies those back rather than blending them
// again. Switched off (SdlOptions::drawFullFrames), every frame is drawn whole.
class SdlChangedRegions {
public:
    explicit SdlChangedRegions(SdlCanvasRenderer& drawer, bool on = true);

    // What to draw of the frame the drawer prepared: nothing, the rectangles now in
    // `regions`, or the whole frame (always, when switched off).
    FrameDiff::Outcome Compare(std::vector<FrameDiff::Box>& regions);
    // The next frame is drawn whole (the window was hidden, resized, exposed).
    void Invalidate() { diff_.Invalidate(); }
    // Redraws only the given rectangles of the frame the drawer prepared.
    void DrawRegions(const std::vector<DrawCommand>& commands,
                     const std::vector<FrameDiff::Box>& regions);

    bool on() const { return on_; }

private:
    struct Underlay {
        FrameDiff::Box box, canvas;
        size_t count = 0;    // commands of the rectangle it holds
        uint64_t looks = 0;  // their looks and bounds
        TexturePtr pixels;
        bool used = false;
    };
    static uint64_t LooksOf(const std::vector<FrameDiff::Drawn>& drawn,
                            const std::vector<size_t>& which, size_t count);
    void DrawRegion(const std::vector<DrawCommand>& commands, const FrameDiff::Box& area);

    SdlCanvasRenderer& drawer_;
    bool on_;
    FrameDiff diff_;
    std::vector<Underlay> underlays_;
    std::vector<size_t> touching_, lastTouching_;
    // The rectangles redrawn this frame and the last: only one that comes back is worth keeping.
    std::vector<FrameDiff::Box> redrawn_, lastRedrawn_;
};

}  // namespace engine
