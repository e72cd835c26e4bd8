#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/DecodePool.h"
#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/LruCache.h"
#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlBlitStrategy.h"
#include "engine/backend/sdl/SdlEffects.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Log;

// Draws the UI draw list with one SDL renderer, the canvas placed by a letterbox: images with
// their sprite, tint and fill, texts, particles, and the dissolve and shine effects. It is the
// plain drawer of the window: what changed since the last frame is SdlChangedRegions' part,
// above it, and how blended copies reach the frame is SdlBlitStrategy's, chosen once here.
class SdlCanvasRenderer {
public:
    // What shows where nothing is drawn, bars included.
    static constexpr SDL_Color kClearColor{0, 0, 0, 255};

    // `options` must be resolved (no empty paths).
    SdlCanvasRenderer(SDL_Renderer* renderer, const SdlOptions& options, Log& log);
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // Clears the output and draws the commands, clipped to the canvas.
    void Draw(const std::vector<DrawCommand>& commands, const Letterbox& box);
    // The same for the frame Prepare saw, without preparing it again: a second Prepare in one
    // frame would take this frame's sizes for the last frame's and pick other cached sizes.
    void DrawPrepared(const std::vector<DrawCommand>& commands);

    // Works out, for every command of the frame, the pixels it covers and a hash of how it
    // looks (what FrameDiff compares), and whether each picture draws from its cached size.
    // Call once per frame before anything of it is drawn (SdlChangedRegions compares what it
    // notes), whether anything is drawn or not.
    void Prepare(const std::vector<DrawCommand>& commands, const Letterbox& box);
    const std::vector<FrameDiff::Drawn>& prepared() const { return drawn_; }
    // The same for the frame before.
    const std::vector<FrameDiff::Drawn>& lastPrepared() const { return lastDrawn_; }
    // The canvas in output pixels.
    FrameDiff::Box CanvasBox() const;
    // Draws the prepared frame's command i (the changed regions draw command by command).
    void DrawOne(const DrawCommand& c, size_t i);
    // Clips what is drawn from now on (nullptr: nothing).
    void SetClip(const SDL_Rect* clip);

    // The pixel format drawn into, when the renderer draws into a surface of another format
    // than ARGB8888 (a window's format is found by itself).
    void SetOutputFormat(Uint32 format) { sprites_.SetOutputFormat(format); }

    // The surface a software renderer on a surface draws into, so that blended 1:1 copies
    // are blended here (SdlBlend) rather than by SDL; a software window's is found by itself.
    void SetTargetSurface(SDL_Surface* surface) { blits_.SetTargetSurface(surface); }
    // The SdlBlend cases this renderer blends itself: those whose check at set-up came out as
    // SDL's (none on a renderer that is not a software one, or with sdlBlits).
    unsigned blendCases() const { return blits_.cases(); }
    // Copies of these SdlBlend cases it has taken so far rather than SDL.
    long blendedHere(unsigned cases) const { return blits_.blendedHere(cases); }
    // Of those, the scaled copies.
    long stretchedHere() const { return blits_.stretchedHere(); }
    // Turned or mirrored copies drawn here rather than by SDL (SdlBlitStrategy::BlitRotated).
    long rotatedHere() const { return blits_.rotatedHere(); }

    // Single frames (screenshots) cache every size at once instead of waiting for it to settle.
    void SetCacheEverySize(bool on) { cacheEverySize_ = on; }

    // The threads that decode a frame's missing pictures side by side; null until a frame
    // first needs two or more decoded, and always with no workers.
    const DecodePool* decodePool() const { return pool_.get(); }
    SdlSpriteCache& sprites() { return sprites_; }
    // What each cache holds, a line for --stats.
    std::string CacheDetail() const;
    // Bytes the caches let go of as unused since the last call (what HeapTrim weighs).
    size_t TakeLetGoBytes() { return std::exchange(letGo_, 0); }
    SdlTextCache& texts() { return texts_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Quad {
        SDL_Texture* texture = nullptr;  // null: a solid colour
        int texW = 0, texH = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the part of the local rectangle to draw, y up
        // Where the texture is not fully transparent, when known: a blended 1:1 copy leaves
        // the pixels under the rest as they are, so it copies only this part.
        bool hasVisible = false;
        SDL_Rect visible{0, 0, 0, 0};
    };

    struct Size {
        const GameObject* object;
        int w, h;
    };
    void DrawCommands(const std::vector<DrawCommand>& commands, const FrameDiff::Box* only);
    void DrawImage(const DrawCommand& c, bool steady, bool atRest);
    // Lets every cache go of what no frame used for a while (CacheBudgets::kUnusedFrames).
    void DropUnused();
    // The bytes every cache holds together.
    size_t HeldBytes() const;
    void DrawText(const DrawCommand& c);
    // Where a text command's rendered block sits, in its local units; false for nothing drawn.
    bool TextBlock(const DrawCommand& c, const SdlTextCache::Rendered*& t, Rect& block,
                   float& pixelScale);
    FrameDiff::Box PixelBounds(const Affine& m, const Rect& r) const;
    // Where a picture compared by whole pixels lands (see PlaceInWholePixels).
    struct PixelPlace {
        SDL_Rect dst{0, 0, 0, 0};
        bool flipH = false, flipV = false;
        SDL_FPoint size{0, 0};
    };
    bool PlaceInWholePixels(const DrawCommand& c, PixelPlace& out) const;
    uint64_t LookOf(const DrawCommand& c, bool steady, const PixelPlace* place) const;
    bool SteadySize(const GameObject* object, int w, int h);
    void DrawParticle(const DrawCommand& c);
    // Draws part of the rectangle r (local units) mapped by m, from the matching part of the
    // texture that covers all of r.
    void DrawQuad(const Quad& q, const Affine& m, const Rect& r, Color color,
                  SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // The pixel corners of the part of r the quad draws (bottom-left, bottom-right, top-right,
    // top-left); false when that part is empty.
    bool QuadCorners(const Quad& q, const Affine& m, const Rect& r, Vec2 (&c)[4]) const;
    // The part of the texture the quad draws.
    static SDL_Rect SourceOf(const Quad& q);
    // Draws a turned picture at w x h as DrawImage draws it from its copy at that size, made
    // from the picture itself by the blit strategy; false, drawing nothing, when it is not made
    // so (DrawImage then draws it from the copy).
    bool DrawAtSize(const DrawCommand& c, int w, int h);
    // A blended copy drawn by the blit strategy into the frame's pixels (1:1, or stretched
    // first as SDL would when the sizes differ); false when it is one for SDL.
    bool BlendHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Color color);
    void DrawRadial(SDL_Texture* texture, const DrawCommand& c, Color color);
    // The pixel size the rectangle r takes on screen under m.
    SDL_FPoint PixelSize(const Affine& m, const Rect& r) const;
    // The picture with the command's effects applied, or `plain` when there are none.
    struct Overlays {
        SDL_Texture* edge = nullptr;   // the dissolve's glow, drawn untinted
        SDL_Texture* shine = nullptr;  // the light band, added
    };
    SDL_Texture* WithEffects(const DrawCommand& c, SDL_Texture* plain, SDL_Surface* pixels,
                             std::string_view identity, Overlays& overlays);
    void DrawOverlays(const Overlays& o, const Quad& q, const Affine& m, const Rect& r,
                      float alpha);
    const std::vector<uint8_t>& NoiseFor(int w, int h);

    SDL_Renderer* renderer_;
    // The clip rectangle set on the renderer, if any.
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    Log& log_;
    SdlSpriteCache sprites_;
    SdlTextCache texts_;
    Letterbox box_;
    LruCache<std::string, TexturePtr> effects_;
    LruCache<long long, std::vector<uint8_t>> noise_;
    // Reused for effect keys and identities, so a cached effect frame builds no string.
    std::string key_, edgeKey_, identity_;
    // The radial fill's fan, reused from draw to draw.
    std::vector<float> radialAngles_;
    std::vector<SDL_Vertex> radialVertices_;
    std::vector<int> radialIndices_;
    bool cacheEverySize_ = false;
    size_t letGo_ = 0;
    bool firstFrame_ = true;
    // Drawn sizes per object, this frame and the last (sorted by object): a size that is still
    // changing (a scale tween) draws from the source picture instead of filling the cache with
    // one-frame sizes. Flat lists, so a steady frame allocates nothing.
    std::vector<Size> sizes_, lastSizes_;
    // Per command of the prepared frame: its look and bounds, and whether it draws steady;
    // the last frame's too.
    std::vector<FrameDiff::Drawn> drawn_, lastDrawn_;
    // Per command: 0 drawn from its picture at its own size, kRepeated from a copy at a size
    // seen before, kAtRest from a copy at the size it had on the frame before as well.
    static constexpr char kRepeated = 1, kAtRest = 2;
    std::vector<char> steady_;
    uint64_t frame_ = 0;  // the caches' clock: one tick a prepared frame
    long lastStretched_ = 0;
    uint64_t stretchedAt_ = 0;  // the frame a copy was last stretched
    // The pictures the prepared frame draws that are neither kept at their drawn size nor
    // held at their own (see DecodeMissing), in the order it draws them.
    std::vector<std::string_view> missing_;
    // Those it draws from (or makes copies from) pictures already held at their own size.
    std::vector<std::string_view> held_;
    int decodeWorkers_ = 0;
    std::unique_ptr<DecodePool> pool_;
    void NoteMissing(std::string_view sprite, int w, int h, bool fromCopy);
    // Decodes the frame's missing pictures side by side when there are two or more.
    void DecodeMissing();
    long lastRotated_ = 0;
    uint64_t rotatedAt_ = 0;  // the frame a copy was last turned here
    bool prepared_ = false;
    SdlBlitStrategy blits_;
};

}  // namespace engine
