#include "engine/backend/sdl/SdlBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/backend/sdl/SdlHandles.h"

namespace engine::SdlBlend {

namespace {

// A modulated copy, per pixel, as SDL's blitter for that case: the source colour and alpha
// modulated (x * m / 255), the colour then weighted by that alpha, and the frame's colour by what
// is left of it. A frame without alpha gets zero in the top byte, as SDL writes it. Every product
// fits 16 bits, so four pixels at a time run on 16-bit lanes (a division by 255 there is a high
// multiply); the scalar loop finishes a row and stands in where there is no SSE2.
inline uint16_t Div255(uint16_t x) {
    return uint16_t(x / 255);
}
inline uint16_t Mul(uint32_t channel, uint16_t m) {
    return Div255(uint16_t(uint16_t(channel & 0xFF) * m));
}

#ifdef __SSE2__
// x / 255 on 16-bit lanes, exact for every x: (x * 0x8081) >> 23.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Two pixels' channels on 16-bit lanes, modulated by `mods` (b, g, r, a twice): the colour
// weighted by the modulated alpha, the alpha lane that alpha itself; plus the frame's times
// what is left.
inline __m128i ModulatedPair(__m128i s, __m128i d, __m128i mods) {
    const __m128i top = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i m = Div255x8(_mm_mullo_epi16(s, mods));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
    __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i from = Div255x8(_mm_mullo_epi16(_mm_or_si128(m, top), a));
    return _mm_add_epi16(from, Div255x8(_mm_mullo_epi16(d, left)));
}
#endif

template <bool kAlpha>
void Row(const uint32_t* __restrict src, uint32_t* __restrict dst, int n, uint16_t mr, uint16_t mg,
         uint16_t mb, uint16_t ma) {
    int i = 0;
#ifdef __SSE2__
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000u)), zero = _mm_setzero_si128();
    const __m128i keep = kAlpha ? _mm_set1_epi32(-1) : _mm_set1_epi32(0x00FFFFFF);
    const __m128i mods = _mm_set_epi16(short(ma), short(mr), short(mg), short(mb), short(ma),
                                       short(mr), short(mg), short(mb));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        bool clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), zero)) == 0xFFFF;
        // Clear pixels leave the frame's colours (a frame without alpha loses its top byte).
        if (clear && kAlpha) continue;
        __m128i d = _mm_loadu_si128(to);
        __m128i out = d;
        if (!clear) {
            __m128i lo =
                ModulatedPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mods);
            __m128i hi =
                ModulatedPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mods);
            out = _mm_packus_epi16(lo, hi);
        }
        _mm_storeu_si128(to, _mm_and_si128(out, keep));
    }
#endif
    for (; i < n; ++i) {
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

// An unmodulated copy, per pixel, as SDL's blitter for that case: a clear pixel leaves the
// frame as it is and an opaque one replaces it, its alpha byte too. In between each channel is
// s * a / 256 + d * (255 - a) / 256, each half rounded down, and the top byte comes out the
// same way from 255 and the frame's top byte, on a frame without alpha too. Every product fits
// 16 bits, and a division by 256 is a shift.
inline uint16_t Part(uint32_t channel, uint16_t m) {
    return uint16_t(uint16_t(uint16_t(channel & 0xFF) * m) >> 8);
}

inline uint32_t PlainPixel(uint32_t s, uint32_t d) {
    uint16_t a = uint16_t(s >> 24);
    if (a == 0) return d;
    if (a == 255) return s;
    uint16_t left = uint16_t(255 - a);
    uint16_t r = uint16_t(Part(s >> 16, a) + Part(d >> 16, left));
    uint16_t g = uint16_t(Part(s >> 8, a) + Part(d >> 8, left));
    uint16_t b = uint16_t(Part(s, a) + Part(d, left));
    uint16_t t = uint16_t(Part(255, a) + Part(d >> 24, left));
    return uint32_t(t) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

#ifdef __SSE2__
// Two pixels' channels on 16-bit lanes: the source's (its alpha lane set to 255) times its
// alpha, plus the frame's times what is left, each shifted down by 8.
inline __m128i PlainPair(__m128i s, __m128i d) {
    const __m128i top = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i from = _mm_srli_epi16(_mm_mullo_epi16(_mm_or_si128(s, top), a), 8);
    return _mm_add_epi16(from, _mm_srli_epi16(_mm_mullo_epi16(d, left), 8));
}
#endif

// Pictures are mostly clear or opaque: four such pixels in a row cost a test, or a store.
void PlainRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000u)), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i sa = _mm_and_si128(s, alphas);
        __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alphas);
        int clearMask = _mm_movemask_epi8(clear), opaqueMask = _mm_movemask_epi8(opaque);
        if (clearMask == 0xFFFF) continue;
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        if (opaqueMask == 0xFFFF) {
            _mm_storeu_si128(to, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(to);
        __m128i lo = PlainPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = PlainPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), out),
                           _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
        _mm_storeu_si128(to, out);
    }
#endif
    for (; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i]);
}

unsigned checkFault = 0;

}  // namespace

unsigned CaseOf(Uint32 dstFormat, Mods mods) {
    if (!Supports(dstFormat)) return 0;
    bool alpha = dstFormat == SDL_PIXELFORMAT_ARGB8888;
    if (mods.any()) return alpha ? kModulatedArgb : kModulatedXrgb;
    return alpha ? kPlainArgb : kPlainXrgb;
}

const char* CaseName(unsigned oneCase) {
    switch (oneCase) {
        case kModulatedXrgb:
            return "tinted or faded copies onto XRGB8888";
        case kModulatedArgb:
            return "tinted or faded copies onto ARGB8888";
        case kPlainXrgb:
            return "unmodulated copies onto XRGB8888";
        case kPlainArgb:
            return "unmodulated copies onto ARGB8888";
        default:
            return "no case";
    }
}

bool Supports(Uint32 dstFormat) {
    return dstFormat == SDL_PIXELFORMAT_XRGB8888 || dstFormat == SDL_PIXELFORMAT_ARGB8888;
}

void Blend(const void* src, int srcPitch, void* dst, int dstPitch, Uint32 dstFormat, int w, int h,
           Mods mods) {
    const auto* s = static_cast<const uint8_t*>(src);
    auto* d = static_cast<uint8_t*>(dst);
    bool alpha = dstFormat == SDL_PIXELFORMAT_ARGB8888, plain = !mods.any();
    for (int y = 0; y < h; ++y, s += srcPitch, d += dstPitch) {
        const auto* sr = reinterpret_cast<const uint32_t*>(s);
        auto* dr = reinterpret_cast<uint32_t*>(d);
        if (plain)
            PlainRow(sr, dr, w);
        else if (alpha)
            Row<true>(sr, dr, w, mods.r, mods.g, mods.b, mods.a);
        else
            Row<false>(sr, dr, w, mods.r, mods.g, mods.b, mods.a);
    }
}

namespace {
// Whether the texture is a lockable ARGB8888 one that holds all of `area`; its size then.
bool ReadableArea(SDL_Texture* texture, const SDL_Rect& area, int& tw, int& th) {
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(texture, &format, &access, &tw, &th) == 0 &&
           format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
           area.x >= 0 && area.y >= 0 && area.x + area.w <= tw && area.y + area.h <= th;
}
}  // namespace

bool Copy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
          SDL_Surface* target, const SDL_Rect& clip, Mods mods, unsigned cases) {
    if (!texture || !target || !(CaseOf(target->format->format, mods) & cases)) return false;
    if (srcRect.w != dstRect.w || srcRect.h != dstRect.h || srcRect.w <= 0 || srcRect.h <= 0)
        return false;
    int tw = 0, th = 0;
    if (!ReadableArea(texture, srcRect, tw, th)) return false;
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

StretchScratch::~StretchScratch() {
    Release();
}

void StretchScratch::Release() {
    SDL_FreeSurface(view);
    SDL_FreeSurface(stretched);
    view = nullptr;
    stretched = nullptr;
}

bool StretchCopy(SDL_Texture* texture, const SDL_Rect& srcRect, const SDL_Rect& dstRect,
                 SDL_Surface* target, const SDL_Rect& clip, Mods mods, unsigned cases,
                 StretchScratch& scratch) {
    if (!texture || !target || !(CaseOf(target->format->format, mods) & cases)) return false;
    if (srcRect.w <= 0 || srcRect.h <= 0 || dstRect.w <= 0 || dstRect.h <= 0) return false;
    int tw = 0, th = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (!ReadableArea(texture, srcRect, tw, th) || SDL_GetTextureScaleMode(texture, &scale) != 0 ||
        scale != SDL_ScaleModeLinear)
        return false;
    SDL_Rect bounds{0, 0, target->w, target->h}, area, inside;
    if (!SDL_IntersectRect(&clip, &bounds, &area) || !SDL_IntersectRect(&dstRect, &area, &inside) ||
        !SDL_RectEquals(&inside, &dstRect))
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    bool ok = true;
    // One view, pointed at whichever texture is stretched (the stretch reads only its pixels,
    // size and pitch), so that copies from several pictures in turn (particles) make no new one.
    SDL_Surface*& view = scratch.view;
    if (!view)
        view =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    ok = view != nullptr;
    if (ok) {
        view->pixels = pixels;
        view->w = tw;
        view->h = th;
        view->pitch = pitch;
        SDL_SetClipRect(view, nullptr);
    }
    SDL_Surface*& out = scratch.stretched;
    if (ok && (!out || out->w < dstRect.w || out->h < dstRect.h)) {
        int w = std::max(dstRect.w, out ? out->w : 0), h = std::max(dstRect.h, out ? out->h : 0);
        SDL_FreeSurface(out);
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ok = out != nullptr;
    }
    SDL_Rect into{0, 0, dstRect.w, dstRect.h};
    SDL_Rect from = srcRect;
    ok = ok && SDL_SoftStretchLinear(view, &from, out, &into) == 0;
    bool locked = ok && SDL_MUSTLOCK(target);
    if (locked && SDL_LockSurface(target) != 0) ok = false;
    if (ok) {
        auto* to =
            static_cast<uint8_t*>(target->pixels) + dstRect.y * target->pitch + dstRect.x * 4;
        Blend(out->pixels, out->pitch, to, target->pitch, target->format->format, dstRect.w,
              dstRect.h, mods);
    }
    if (locked && ok) SDL_UnlockSurface(target);
    SDL_UnlockTexture(texture);
    return ok;
}

unsigned Check() {
    // Every alpha along a row, under colours that run from one end to the other and scattered
    // ones, onto frame colours the same.
    constexpr int kW = 256, kH = 8;
    static const Mods kMods[] = {
        {}, {255, 255, 255, 128}, {200, 90, 31, 255}, {17, 250, 128, 77}, {255, 255, 255, 1}};
    auto scatter = [](int x, int y, uint32_t salt) {
        uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ salt;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        return h ^ (h >> 13);
    };
    uint32_t src[kH][kW], frame[kH][kW];
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t v = uint32_t(y < 2 ? x : 255 - x) * 0x010101u;
            src[y][x] = uint32_t(x) << 24 | (y % 2 ? scatter(x, y, 1) & 0xFFFFFFu : v);
            frame[y][x] = y < 4 ? ~v : scatter(x, y, 2);
        }
    unsigned same = 0;
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_XRGB8888), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
        SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
        if (!sdl) continue;
        RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
        TexturePtr texture(renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, kW, kH)
                                    : nullptr);
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, src, kW * 4) != 0 ||
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0)
            continue;
        // A window's top byte shows nowhere: only its colours need to match.
        uint32_t shown = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu;
        unsigned differs = 0, seen = 0;
        for (const Mods& mods : kMods) {
            unsigned which = CaseOf(format, mods);
            uint32_t ours[kH][kW];
            std::memcpy(ours, frame, sizeof frame);
            for (int y = 0; y < kH; ++y)
                std::memcpy(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch, frame[y],
                            sizeof frame[y]);
            SDL_SetTextureColorMod(texture.get(), mods.r, mods.g, mods.b);
            SDL_SetTextureAlphaMod(texture.get(), mods.a);
            if (SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr) != 0 ||
                SDL_RenderFlush(renderer.get()) != 0) {
                differs |= which;
                continue;
            }
            seen |= which;
            Blend(src, kW * 4, ours, kW * 4, format, kW, kH, mods);
            auto* theirs = static_cast<uint32_t*>(sdl->pixels);
            if (checkFault & which) theirs[kW / 2] ^= 1u;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    if ((theirs[y * (sdl->pitch / 4) + x] ^ ours[y][x]) & shown) differs |= which;
        }
        same |= seen & ~differs;
    }
    return same;
}

void SetCheckFaultForTests(unsigned cases) {
    checkFault = cases;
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
