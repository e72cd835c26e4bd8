#include "engine/backend/sdl/SdlChangedRegions.h"

#include <algorithm>

namespace engine {

SdlChangedRegions::SdlChangedRegions(SdlCanvasRenderer& drawer, bool on)
    : drawer_(drawer), on_(on) {
    // A frame redraws at most kMaxRegions rectangles; this frame's and the last one's kept
    // pixels live side by side until the last ones are let go.
    underlays_.reserve(2 * FrameDiff::kMaxRegions);
    redrawn_.reserve(FrameDiff::kMaxRegions);
    lastRedrawn_.reserve(FrameDiff::kMaxRegions);
}

FrameDiff::Outcome SdlChangedRegions::Compare(std::vector<FrameDiff::Box>& regions) {
    FrameDiff::Outcome outcome = diff_.Compare(drawer_.prepared(), drawer_.CanvasBox(), regions);
    return on_ ? outcome : FrameDiff::Outcome::Full;
}

void SdlChangedRegions::DrawRegions(const std::vector<DrawCommand>& commands,
                                    const std::vector<FrameDiff::Box>& regions) {
    for (Underlay& u : underlays_) u.used = false;
    std::swap(redrawn_, lastRedrawn_);
    redrawn_.clear();
    for (const FrameDiff::Box& b : regions) {
        FrameDiff::Box area = FrameDiff::Intersect(b, drawer_.CanvasBox());
        if (area.empty()) continue;
        DrawRegion(commands, area);
        redrawn_.push_back(area);
    }
    drawer_.SetClip(nullptr);
    // Only the rectangles redrawn_ this frame keep their pixels.
    std::erase_if(underlays_, [](const Underlay& u) { return !u.used; });
}

uint64_t SdlChangedRegions::LooksOf(const std::vector<FrameDiff::Drawn>& drawn,
                                    const std::vector<size_t>& which, size_t count) {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < count; ++k) {
        const FrameDiff::Drawn& d = drawn[which[k]];
        for (uint64_t v : {d.look, uint64_t(uint32_t(d.bounds.x0)) << 32 | uint32_t(d.bounds.y0),
                           uint64_t(uint32_t(d.bounds.x1)) << 32 | uint32_t(d.bounds.y1)})
            h = (h ^ v) * 1099511628211ull;
    }
    return h;
}

void SdlChangedRegions::DrawRegion(const std::vector<DrawCommand>& commands,
                                   const FrameDiff::Box& area) {
    const std::vector<FrameDiff::Drawn>& drawn = drawer_.prepared();
    const std::vector<FrameDiff::Drawn>& lastDrawn = drawer_.lastPrepared();
    SDL_Renderer* renderer = drawer_.renderer();
    SDL_Rect clip{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
    drawer_.SetClip(&clip);
    FrameDiff::Box canvas = drawer_.CanvasBox();
    // What touches the rectangle now and what touched it in the last frame.
    touching_.clear();
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!FrameDiff::Intersect(drawn[i].bounds, area).empty()) touching_.push_back(i);
    lastTouching_.clear();
    for (size_t i = 0; i < lastDrawn.size(); ++i)
        if (!FrameDiff::Intersect(lastDrawn[i].bounds, area).empty()) lastTouching_.push_back(i);
    // The commands at the bottom that look as they did: they are what will likely stay.
    size_t same = 0;
    while (same < touching_.size() && same < lastTouching_.size() &&
           drawn[touching_[same]] == lastDrawn[lastTouching_[same]])
        ++same;

    Underlay* under = nullptr;
    for (Underlay& u : underlays_)
        if (u.box == area && u.canvas == canvas) under = &u;
    size_t start = 0;
    if (under && under->count <= touching_.size() && under->pixels &&
        LooksOf(drawn, touching_, under->count) == under->looks) {
        SDL_SetTextureBlendMode(under->pixels.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(under->pixels.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(under->pixels.get(), 255);
        SDL_RenderCopy(renderer, under->pixels.get(), nullptr, &clip);
        start = under->count;
        under->used = true;
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        const SDL_Color clear = SdlCanvasRenderer::kClearColor;
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer, &clip);
    }
    // Keep the pixels under the first command that changed, unless they are kept already.
    size_t keepAt = (under && under->used && under->count >= same) ? size_t(-1) : same;
    // A moving thing's rectangle differs every frame: reading its pixels back would only cost.
    bool repeats = std::find(lastRedrawn_.begin(), lastRedrawn_.end(), area) != lastRedrawn_.end();
    if (keepAt == 0 || keepAt < start || !repeats) keepAt = size_t(-1);
    auto keep = [&](size_t k) {
        if (!under) {
            underlays_.push_back({});
            under = &underlays_.back();
        }
        under->box = area;
        under->canvas = canvas;
        under->used = true;
        int w = clip.w, h = clip.h, tw = 0, th = 0;
        // In the output's own format the read and the copy back are plain copies of memory.
        Uint32 format = drawer_.sprites().outputFormat();
        Uint32 tf = 0;
        if (under->pixels) SDL_QueryTexture(under->pixels.get(), &tf, nullptr, &tw, &th);
        if (!under->pixels || tw != w || th != h || tf != format)
            under->pixels.reset(
                SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h));
        void* px = nullptr;
        int pitch = 0;
        bool kept =
            under->pixels && SDL_LockTexture(under->pixels.get(), nullptr, &px, &pitch) == 0;
        if (kept) {
            kept = SDL_RenderReadPixels(renderer, &clip, format, px, pitch) == 0;
            SDL_UnlockTexture(under->pixels.get());
        }
        under->count = k;
        under->looks = LooksOf(drawn, touching_, k);
        if (!kept) under->pixels.reset();
    };
    for (size_t k = start; k < touching_.size(); ++k) {
        if (k == keepAt) keep(k);
        size_t i = touching_[k];
        drawer_.DrawOne(commands[i], i);
    }
    if (keepAt == touching_.size()) keep(keepAt);
}

}  // namespace engine
