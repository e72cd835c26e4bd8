#pragma once
#include <SDL.h>

#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlEffects.h"

namespace engine {

class Log;

// How the window's blended copies reach the frame, chosen once when the renderer is made:
// SdlBlend blends them straight into the frame's pixels where the renderer reads its frame in
// place (SDL's software renderer), for each case whose check at set-up came out as SDL's own
// arithmetic; everything else, and everything when `sdlBlits` is set, is SDL's copy.
class SdlBlitStrategy {
public:
    SdlBlitStrategy(SDL_Renderer* renderer, bool sdlBlits, Log& log);

    // The surface a software renderer on a surface draws into; a software window's is found
    // by itself.
    void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }
    // Blends the copy of src to dst (1:1, or stretched first as SDL would when the sizes
    // differ), modulated by the colour, within the renderer's clip (nullptr: none); false when
    // the copy is one for SDL.
    bool Blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color,
              const SDL_Rect* clip);

    // The turned (or mirrored) copy SDL_RenderCopyExF would make, drawn into the frame with
    // SDL's own arithmetic through kept surfaces, as SdlEffects::RotatedCopy makes it; false
    // when SDL draws it (not a software renderer, sdlBlits, a case not done there).
    bool BlitRotated(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                     SDL_RendererFlip flip, const SDL_Rect* clip);

    // The same turned copy of the picture `picture` (at its own size) drawn from its copy at
    // w x h as the sprite cache makes one, tinted with `color` and blended with `blend`, made
    // without that copy (SdlEffects::RotatedCopyAtSize); false, drawing nothing, when the copy
    // is needed for it. `opaqueIsCopied`: an opaque copy is drawn unblended, so not here.
    bool BlitRotatedAtSize(SDL_Texture* picture, int w, int h, SDL_Color color,
                           SDL_BlendMode blend, bool opaqueIsCopied, const SDL_Rect& src,
                           const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                           const SDL_Rect* clip, std::string_view identity = {});
    // Whether turned copies are drawn here at all (a software renderer, not sdlBlits).
    bool turnsHere() const { return cases_ && (target_ || softwareWindow_); }

    // The SdlBlend cases blended here (none on a renderer that is not a software one).
    unsigned cases() const { return cases_; }
    // Copies of these cases taken so far rather than SDL; of those, the scaled ones.
    long blendedHere(unsigned cases) const;
    long stretchedHere() const { return stretchedHere_; }
    long rotatedHere() const { return rotatedHere_; }
    // Lets go of the picture scaled copies are stretched into, until the next one.
    void ReleaseScratch() { stretch_.Release(); }
    // Lets go of the surfaces turned copies are made in, until the next one.
    void ReleaseRotationScratch() { rotation_.Release(); }

private:
    // The frame to blend into for a copy with these modulations and the clip there, or
    // nullptr when SDL draws it; `empty` when the clip leaves nothing to draw.
    SDL_Surface* FrameToBlend(SdlBlend::Mods mods, const SDL_Rect* rendererClip, SDL_Rect& clip,
                              bool& empty);
    // The frame and the clip there, whatever the modulation; nullptr when SDL draws.
    SDL_Surface* Frame(const SDL_Rect* rendererClip, SDL_Rect& clip, bool& empty);
    void CountBlended(const SDL_Surface* frame, SdlBlend::Mods mods);

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    SDL_Window* softwareWindow_ = nullptr;  // a software renderer's window, drawn in directly
    unsigned cases_ = 0;
    long blendedHere_[4] = {0, 0, 0, 0};  // per case, by its bit
    long stretchedHere_ = 0;
    long rotatedHere_ = 0;
    SdlBlend::StretchScratch stretch_;
    SdlEffects::RotationScratch rotation_;
};

}  // namespace engine
