#pragma once
#include <SDL.h>

namespace engine {

// The software renderer's blend of a 1:1 copy of an ARGB8888 picture with its colour or alpha
// modulated, onto an XRGB8888 or ARGB8888 frame, done here in plain loops the compiler
// vectorises. The arithmetic is SDL's own for that case to the last bit (a test compares every
// combination with SDL), so the pixels come out the same. Copies without modulation, scaled,
// flipped or rotated ones, and other formats stay with SDL.
namespace SdlBlend {

struct Mods {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // SDL blends an unmodulated copy with other arithmetic: that case is not done here.
    bool any() const { return (r & g & b & a) != 255; }
};

// Whether frames of this format are blended here.
bool Supports(Uint32 dstFormat);

// Blends w x h pixels of src (ARGB8888, `srcPitch` bytes a row) onto dst (XRGB8888 or
// ARGB8888 as `dstFormat`, `dstPitch` bytes a row). The caller has clipped both.
void Blend(const void* src, int srcPitch, void* dst, int dstPitch, Uint32 dstFormat, int w, int h,
           Mods mods);

// A 1:1 copy of texture `srcRect` to `dstRect` (same size) on `target`, clipped to `clip` as
// SDL_BlitSurface clips it. False when it is not the case done here (the texture is not a
// lockable ARGB8888 one, the rectangle leaves it, the target's format is another, no
// modulation): the caller then draws through SDL. The renderer's queue must be flushed.
bool Copy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
          SDL_Surface* target, const SDL_Rect& clip, Mods mods);

// Whether the renderer is SDL's software one, whose streaming textures Copy reads in place.
bool ReadsInPlace(SDL_Renderer* renderer);

// A texture of an ARGB8888 surface's pixels that Copy can read: on a software renderer a
// streaming one (its lock hands out the pixels themselves), elsewhere none (nullptr), as a
// lock there would copy them.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace SdlBlend

}  // namespace engine
