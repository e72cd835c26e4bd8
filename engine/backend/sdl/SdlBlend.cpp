#include "engine/backend/sdl/SdlBlend.h"

#include <cstdint>

namespace engine::SdlBlend {

namespace {

// Per pixel, as SDL's blitter for this case: the source colour and alpha modulated (x * m /
// 255), the colour then weighted by that alpha, and the frame's colour by what is left of it.
// A frame without alpha gets zero in the top byte, as SDL writes it. Every product fits 16
// bits, so the loop runs on 16-bit lanes (a division by 255 there is a high multiply).
inline uint16_t Div255(uint16_t x) {
    return uint16_t(x / 255);
}
inline uint16_t Mul(uint32_t channel, uint16_t m) {
    return Div255(uint16_t(uint16_t(channel & 0xFF) * m));
}

template <bool kAlpha>
void Row(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, uint16_t mr, uint16_t mg,
         uint16_t mb, uint16_t ma) {
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i], d = dst[i];
        uint16_t a = Mul(s >> 24, ma);
        uint16_t left = uint16_t(255 - a);
        uint16_t r = uint16_t(Mul(Mul(s >> 16, mr), a) + Mul(d >> 16, left));
        uint16_t g = uint16_t(Mul(Mul(s >> 8, mg), a) + Mul(d >> 8, left));
        uint16_t b = uint16_t(Mul(Mul(s, mb), a) + Mul(d, left));
        uint32_t out = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
        if constexpr (kAlpha) out |= uint32_t(uint16_t(a + Mul(d >> 24, left))) << 24;
        dst[i] = out;
    }
}

}  // namespace

bool Supports(Uint32 dstFormat) {
    return dstFormat == SDL_PIXELFORMAT_XRGB8888 || dstFormat == SDL_PIXELFORMAT_ARGB8888;
}

void Blend(const void* src, int srcPitch, void* dst, int dstPitch, Uint32 dstFormat, int w, int h,
           Mods mods) {
    const auto* s = static_cast<const uint8_t*>(src);
    auto* d = static_cast<uint8_t*>(dst);
    bool alpha = dstFormat == SDL_PIXELFORMAT_ARGB8888;
    for (int y = 0; y < h; ++y, s += srcPitch, d += dstPitch) {
        const auto* sr = reinterpret_cast<const uint32_t*>(s);
        auto* dr = reinterpret_cast<uint32_t*>(d);
        if (alpha)
            Row<true>(sr, dr, w, mods.r, mods.g, mods.b, mods.a);
        else
            Row<false>(sr, dr, w, mods.r, mods.g, mods.b, mods.a);
    }
}

bool Copy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
          SDL_Surface* target, const SDL_Rect& clip, Mods mods) {
    if (!texture || !target || !mods.any() || !Supports(target->format->format)) return false;
    if (srcRect.w != dstRect.w || srcRect.h != dstRect.h || srcRect.w <= 0 || srcRect.h <= 0)
        return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    if (srcRect.x < 0 || srcRect.y < 0 || srcRect.x + srcRect.w > tw || srcRect.y + srcRect.h > th)
        return false;
    // The clipping of SDL_BlitSurface: the destination cut to the clip, the source with it.
    SDL_Rect bounds{0, 0, target->w, target->h}, area;
    if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
    int sx = srcRect.x, sy = srcRect.y, dx = dstRect.x, dy = dstRect.y, w = srcRect.w,
        h = srcRect.h;
    if (int cut = area.x - dx; cut > 0) {
        w -= cut;
        dx += cut;
        sx += cut;
    }
    if (int cut = dx + w - area.x - area.w; cut > 0) w -= cut;
    if (int cut = area.y - dy; cut > 0) {
        h -= cut;
        dy += cut;
        sy += cut;
    }
    if (int cut = dy + h - area.y - area.h; cut > 0) h -= cut;
    if (w <= 0 || h <= 0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    bool locked = SDL_MUSTLOCK(target);
    if (locked && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const auto* from = static_cast<const uint8_t*>(pixels) + sy * pitch + sx * 4;
    auto* to = static_cast<uint8_t*>(target->pixels) + dy * target->pitch + dx * 4;
    Blend(from, pitch, to, target->pitch, target->format->format, w, h, mods);
    if (locked) SDL_UnlockSurface(target);
    SDL_UnlockTexture(texture);
    return true;
}

bool ReadsInPlace(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !ReadsInPlace(renderer))
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace engine::SdlBlend
