#pragma once
#include <SDL.h>

namespace engine {

// The software renderer's blend of a 1:1 copy of an ARGB8888 picture onto an XRGB8888 or
// ARGB8888 frame, done here four pixels at a time with SSE2. SDL blends a copy with its
// colour or alpha modulated with one arithmetic and an unmodulated one with another; both are
// SDL's own to the last bit (a test compares every combination with SDL, and the renderer
// checks each case against the SDL it runs on at set-up), so the pixels come out the same.
// Scaled, flipped or rotated copies and other formats stay with SDL.
namespace SdlBlend {

struct Mods {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool any() const { return (r & g & b & a) != 255; }
};

// The cases blended here, one bit each: modulated or not, onto which frame format.
enum Case : unsigned {
    kModulatedXrgb = 1u << 0,
    kModulatedArgb = 1u << 1,
    kPlainXrgb = 1u << 2,
    kPlainArgb = 1u << 3,
    kAllCases = 15u,
};

// The case of a copy with these modulations onto a frame of this format; 0 for a frame
// format not blended here.
unsigned CaseOf(Uint32 dstFormat, Mods mods);
// "tinted or faded copies onto XRGB8888" and the like, for the log.
const char* CaseName(unsigned oneCase);

// Whether frames of this format are blended here.
bool Supports(Uint32 dstFormat);

// Blends w x h pixels of src (ARGB8888, `srcPitch` bytes a row) onto dst (XRGB8888 or
// ARGB8888 as `dstFormat`, `dstPitch` bytes a row). The caller has clipped both.
void Blend(const void* src, int srcPitch, void* dst, int dstPitch, Uint32 dstFormat, int w, int h,
           Mods mods);

// A 1:1 copy of texture `srcRect` to `dstRect` (same size) on `target`, clipped to `clip` as
// SDL_BlitSurface clips it. False when it is not a case done here (the texture is not a
// lockable ARGB8888 one, the rectangle leaves it, the target's format is another, the case is
// not among `cases`): the caller then draws through SDL. The renderer's queue must be flushed.
bool Copy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
          SDL_Surface* target, const SDL_Rect& clip, Mods mods, unsigned cases = kAllCases);

// What StretchCopy keeps between copies: a view of the last source's pixels and the picture it
// stretches into, grown as needed, so a stream of copies allocates nothing.
struct StretchScratch {
    SDL_Surface* view = nullptr;
    SDL_Surface* stretched = nullptr;
    StretchScratch() = default;
    StretchScratch(const StretchScratch&) = delete;
    StretchScratch& operator=(const StretchScratch&) = delete;
    ~StretchScratch();
    // Frees both (a frame-sized picture after a large pop-in); the next copy makes them again.
    void Release();
};

// A scaled copy of texture `srcRect` to `dstRect` on `target`, as SDL's software renderer makes
// it with linear scaling: the source stretched (SDL_SoftStretchLinear) into a picture the drawn
// size, which is then blended as a 1:1 copy. Only a copy that lies wholly inside `clip` and the
// target: SDL cuts the source of a clipped scaled copy in proportion, which this does not. False
// when it is not a case done here; the caller then draws through SDL. The queue must be flushed.
bool StretchCopy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
                 SDL_Surface* target, const SDL_Rect& clip, Mods mods, unsigned cases,
                 StretchScratch& scratch);

// Blends a strip of pixels (every alpha under a spread of colours and frame colours) through
// SDL's software renderer and here, for each case: the cases that come out the same. Another
// SDL may blend otherwise; what differs is then left to it. 0 when the check cannot run.
unsigned Check();

// For tests: the check sees SDL's pixels of these cases changed, as another SDL's would be.
void SetCheckFaultForTests(unsigned cases);

// Whether the renderer is SDL's software one, whose streaming textures Copy reads in place.
bool ReadsInPlace(SDL_Renderer* renderer);

// A texture of an ARGB8888 surface's pixels that Copy can read: on a software renderer a
// streaming one (its lock hands out the pixels themselves), elsewhere none (nullptr), as a
// lock there would copy them.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace SdlBlend

}  // namespace engine
