/*
 * Decides, copy by copy, whether a picture is drawn straight into the frame's pixels or left to
 * SDL. The constructor settles once which blend cases match SDL. Each draw method then asks Frame
 * for the surface and the clip, hands both to SdlBlend or SdlEffects, and counts what was drawn. A
 * result of false means the caller must draw through SDL; true means the copy is done, even when
 * the clip left nothing of it.
 */
#include "engine/backend/sdl/SdlBlitStrategy.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlBlitStrategy::SdlBlitStrategy(SDL_Renderer* renderer, bool sdlBlits, Log& log)
    : renderer_(renderer) {
    // Leaving here keeps cases_ at 0, and Frame then refuses every copy, so all drawing goes to
    // SDL.
    if (sdlBlits || !SdlBlend::ReadsInPlace(renderer)) return;
#if defined(__EMSCRIPTEN__)
    (void)log;  // the browser has no software renderer to blend for
#else
    softwareWindow_ = SDL_RenderGetWindow(renderer);
    // What SdlBlend would blend otherwise than this SDL does stays with SDL.
    cases_ = SdlBlend::Check();
    if (cases_ != SdlBlend::kAllCases) {
        std::string line = "Drawing: SDL blends";
        const char* sep = " ";
        // The mask ends the loop: c runs 1, 2, 4, 8, and 16 & 15 is 0.
        for (unsigned c = 1; c & SdlBlend::kAllCases; c <<= 1)
            if (!(cases_ & c)) {
                line.append(sep).append(SdlBlend::CaseName(c));
                sep = ", ";
            }
        log.Info(line + " otherwise than the game's own blend; SDL draws those");
    }
#endif
}

// Sums the slots whose bits are set: kPlainXrgb | kPlainArgb is 12, so slots 2 and 3.
long SdlBlitStrategy::blendedHere(unsigned cases) const {
    long n = 0;
    for (int i = 0; i < 4; ++i)
        if (cases & (1u << i)) n += blendedHere_[i];
    return n;
}

SDL_Surface* SdlBlitStrategy::FrameToBlend(SdlBlend::Mods mods, const SDL_Rect* rendererClip,
                                           SDL_Rect& clip, bool& empty) {
    // The frame's format is not known yet, so the bits of both formats are tried; Copy and
    // StretchCopy get cases_ to settle the exact one. Refusing here spares a flush for a copy SDL
    // will draw anyway.
    unsigned either = mods.any() ? SdlBlend::kModulatedXrgb | SdlBlend::kModulatedArgb
                                 : SdlBlend::kPlainXrgb | SdlBlend::kPlainArgb;
    empty = false;
    if (!(cases_ & either)) return nullptr;
    return Frame(rendererClip, clip, empty);
}

SDL_Surface* SdlBlitStrategy::Frame(const SDL_Rect* rendererClip, SDL_Rect& clip, bool& empty) {
    empty = false;
    if (!cases_ || (!target_ && !softwareWindow_)) return nullptr;
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &view);
    // Copies are placed relative to the viewport, but the surface's pixels count from its own
    // corner; the two agree only when the viewport starts at 0, 0.
    if (view.x != 0 || view.y != 0) return nullptr;
    // What SDL has queued lands first; the window's surface is the one it drew into.
    SDL_RenderFlush(renderer_);
    // Fetched for each copy, since SDL replaces a window's surface after a resize and a kept
    // pointer would go stale.
    SDL_Surface* frame = target_ ? target_ : SDL_GetWindowSurface(softwareWindow_);
    if (!frame) return nullptr;
    clip = rendererClip ? *rendererClip : view;
    if (rendererClip && !SDL_IntersectRect(rendererClip, &view, &clip)) empty = true;
    return frame;
}

void SdlBlitStrategy::CountBlended(const SDL_Surface* frame, SdlBlend::Mods mods) {
    unsigned which = SdlBlend::CaseOf(frame->format->format, mods);
    // CaseOf gives a single bit, or 0 for a format not blended here, which matches no slot.
    for (int i = 0; i < 4; ++i)
        if (which == 1u << i) ++blendedHere_[i];
}

bool SdlBlitStrategy::Blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                           SDL_Color c, const SDL_Rect* rendererClip) {
    SdlBlend::Mods mods{c.r, c.g, c.b, c.a};
    SDL_Rect clip;
    bool empty = false;
    SDL_Surface* frame = FrameToBlend(mods, rendererClip, clip, empty);
    if (!frame) return false;
    if (empty) return true;
    // A copy at another size is stretched first, as SDL does it.
    bool scaled = src.w != dst.w || src.h != dst.h;
    if (scaled ? !SdlBlend::StretchCopy(texture, src, dst, frame, clip, mods, cases_, stretch_)
               : !SdlBlend::Copy(texture, src, dst, frame, clip, mods, cases_))
        return false;
    // Counted only after success; SdlCanvasRenderer watches stretchedHere_ to tell when the
    // stretch scratch has lain idle.
    CountBlended(frame, mods);
    if (scaled) ++stretchedHere_;
    return true;
}

bool SdlBlitStrategy::BlitRotated(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                                  double angle, SDL_RendererFlip flip,
                                  const SDL_Rect* rendererClip) {
    SDL_Rect clip;
    bool empty = false;
    // Frame rather than FrameToBlend: turned copies go ahead while any case is on, whatever the
    // modulation.
    SDL_Surface* frame = Frame(rendererClip, clip, empty);
    if (!frame) return false;
    if (empty) return true;
    if (!SdlEffects::RotatedCopy(renderer_, texture, src, dst, angle, flip, frame, clip, rotation_))
        return false;
    ++rotatedHere_;
    return true;
}

bool SdlBlitStrategy::BlitRotatedAtSize(SDL_Texture* picture, int w, int h, SDL_Color color,
                                        SDL_BlendMode blend, bool opaqueIsCopied,
                                        const SDL_Rect& src, const SDL_FRect& dst, double angle,
                                        SDL_RendererFlip flip, const SDL_Rect* rendererClip,
                                        std::string_view identity) {
    SDL_Rect clip;
    bool empty = false;
    SDL_Surface* frame = Frame(rendererClip, clip, empty);
    if (!frame) return false;
    if (empty) return true;
    // The copy the sprite cache would make is a new texture: the scale mode SDL gives one.
    const SdlEffects::Look look{blend, SdlEffects::NewTextureScaleMode(), color.r, color.g,
                                color.b, color.a};
    if (!SdlEffects::RotatedCopyAtSize(renderer_, picture, w, h, look, opaqueIsCopied, src, dst,
                                       angle, flip, frame, clip, rotation_, identity))
        return false;
    // Shared with BlitRotated, as both draw through rotation_ and its release depends on this one
    // count.
    ++rotatedHere_;
    return true;
}

}  // namespace engine
