#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine {

// The pixel work behind the dissolve and shine effects and the turned copies of the software
// renderer, on ARGB8888 surfaces.
class SdlEffects {
public:
    // What RotatedCopy keeps between copies: a view of the drawn texture's pixels, the source
    // cut and scaled to the drawn size, and the turned copy, grown as needed and never shrunk,
    // with a view of the turned copy for each way it is blitted (blended or added, tinted or
    // not, faded or not: SDL maps a surface's blit anew, allocating, whenever those change), so
    // a stream of turned copies allocates nothing once they have grown.
    struct RotationScratch {
        static constexpr int kBlits = 8;
        SDL_Surface* view = nullptr;
        SDL_Surface* sized = nullptr;  // the picture as a copy cached at the drawn size holds it
        // What `sized` holds (see CopyAtSize), so that a picture turning at one size is not
        // stretched again every frame.
        struct Held {
            std::string identity;
            const SDL_Texture* picture = nullptr;
            const void* pixels = nullptr;
            int pitch = 0, w = 0, h = 0;
            bool opaque = false;
        } held;
        SDL_Surface* scaled = nullptr;
        SDL_Surface* rotated = nullptr;
        SDL_Surface* blits[kBlits] = {};
        RotationScratch() { held.identity.reserve(64); }  // room for a sprite's name
        RotationScratch(const RotationScratch&) = delete;
        RotationScratch& operator=(const RotationScratch&) = delete;
        ~RotationScratch();
        // Lets go of every kept surface; the next copy grows them again.
        void Release();
    };
    // ARGB8888 pixels read in place.
    struct Pixels {
        const Uint8* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
    };
    // How a texture is drawn: its blending, scale mode and modulation.
    struct Look {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        Uint8 r = 255, g = 255, b = 255, a = 255;
    };
    // Where a turned copy lands and the trigonometry it is made with.
    struct RotationBox {
        SDL_Rect rect{0, 0, 0, 0};  // relative to the unturned copy's top-left corner
        double cosine = 1, sine = 0;
    };

    struct DissolveParams {
        float factor = 0.f;      // 0 whole, 1 gone
        float edgeWidth = 0.5f;  // of the noise range
        float softness = 0.5f;
        Color edgeColor = Color::White();
    };
    struct ShineParams {
        float factor = 0.f;  // the band's position: 0 before the start edge, 1 past the end
        float width = 0.25f;
        float rotation = 135.f;
        float softness = 1.f;
        float brightness = 1.f;
        float gloss = 1.f;
    };

    // Smooth noise in 0..255, w x h, with the same number of blobs across whatever the size,
    // evened out so every value is as common as any other.
    static std::vector<uint8_t> Noise(int w, int h, uint32_t seed = 0x5eed);

    // A copy of src with the pixels whose noise lies under the factor's threshold gone; with
    // `edge` given, also the glow in edgeColor along the cut, drawn over the copy untinted (a
    // tint must not darken the glow). About 1 - factor of the picture stays.
    static SurfacePtr Dissolve(const SDL_Surface* src, const std::vector<uint8_t>& noise,
                               const DissolveParams& p, SurfacePtr* edge = nullptr);

    // The light band for src: white (tinted by the picture as gloss drops) where the band
    // crosses opaque pixels, with alpha for additive blending; nullptr when the band is off
    // the picture.
    static SurfacePtr Shine(const SDL_Surface* src, const ShineParams& p);

    // The box a w x h picture turned by `angle` degrees (clockwise on screen) about `centre`
    // covers, computed as SDL's software renderer computes it.
    static RotationBox RotatedBox(int w, int h, double angle, SDL_FPoint centre);
    // Turns `from` (ARGB8888) as SDL's software renderer does, bilinear when `smooth`, mirrored
    // first as asked: into `to` (`toPitch` bytes a row, room for box.rect's size), whose pixels
    // outside the turned picture are left as they are.
    static void RotatePixels(const Pixels& from, double angle, const RotationBox& box,
                             SDL_FPoint centre, bool smooth, bool flipX, bool flipY, Uint32* to,
                             int toPitch);
    // The copy SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, flip) makes on
    // SDL's software renderer, drawn here onto `target` (the renderer's frame, its queue
    // flushed) within `clip`, to the same pixels, through surfaces kept in `scratch`. Only a
    // lockable ARGB8888 texture with blend or add blending, a renderer at scale 1 with its
    // viewport at the frame's corner, and a copy that turns or flips; false otherwise, and the
    // caller draws through SDL.
    static bool RotatedCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                            const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                            SDL_Surface* target, const SDL_Rect& clip, RotationScratch& scratch);
    // The same for a lockable ARGB8888 texture holding `picture`'s pixels drawn with `look`.
    static bool RotatedCopy(SDL_Renderer* renderer, const Pixels& picture, const Look& look,
                            const SDL_Rect& src, const SDL_FRect& dst, double angle,
                            SDL_RendererFlip flip, SDL_Surface* target, const SDL_Rect& clip,
                            RotationScratch& scratch);
    // `picture` (a lockable ARGB8888 texture, the picture at its own size) as the sprite
    // cache's copy of it at w x h holds it (the whole picture stretched linearly, nearest where
    // linear cannot), stretched into a surface kept in `scratch`: `out` views it until the next
    // copy. False where that copy is not a stretch (the picture's own size) or cannot be made,
    // and where `opaqueIsCopied` and every pixel of it is opaque (such a copy is drawn
    // unblended, from a copy in the output's format). `identity` names the picture (its
    // sprite): the same picture at the size kept last is not stretched again; empty, always.
    static bool CopyAtSize(SDL_Texture* picture, int w, int h, bool opaqueIsCopied,
                           RotationScratch& scratch, Pixels& out, std::string_view identity = {});
    // The turned copy of `picture` (a lockable ARGB8888 texture, the picture at its own size)
    // as it is drawn from a copy of it scaled to w x h the way SdlSpriteCache makes one (the
    // whole picture stretched linearly into a new surface, then a new streaming texture of
    // those pixels, drawn with `look`), made without that copy: stretched into a kept surface.
    // False, drawing nothing, where that copy is not one a stretch makes (the picture's own
    // size), where `opaqueIsCopied` and every pixel of it is opaque (such a copy is drawn
    // unblended), and wherever RotatedCopy would leave the copy to SDL.
    static bool RotatedCopyAtSize(SDL_Renderer* renderer, SDL_Texture* picture, int w, int h,
                                  const Look& look, bool opaqueIsCopied, const SDL_Rect& src,
                                  const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                                  SDL_Surface* target, const SDL_Rect& clip,
                                  RotationScratch& scratch, std::string_view identity = {});
    // The scale mode SDL gives a texture made now (SDL_HINT_RENDER_SCALE_QUALITY, read as SDL
    // reads it).
    static SDL_ScaleMode NewTextureScaleMode();
};

}  // namespace engine
