#include "engine/backend/sdl/SdlEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Unsigned overflow wraps by definition, so a cell and seed give the same value on every run.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Lattice(int x, int y, uint32_t seed) {
    return float(Hash(uint32_t(x), uint32_t(y), seed) & 0xFFFF) / 65535.f;
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

float ValueNoise(float x, float y, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = Smooth(x - float(xi)), fy = Smooth(y - float(yi));
    float a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
    float c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
    return Lerp(Lerp(a, b, fx), Lerp(c, d, fx), fy);
}

SurfacePtr NewArgb(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

uint8_t ToByte(float v) {
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

std::vector<uint8_t> SdlEffects::Noise(int w, int h, uint32_t seed) {
    // A negative side counts as 0 and gives an empty field instead of a huge allocation.
    std::vector<uint8_t> out(size_t(std::max(w, 0)) * size_t(std::max(h, 0)));
    if (out.empty()) return out;
    // About ten blobs across the longer side, two octaves; the sum is stretched to the full
    // range so a factor sweeps from nothing to everything.
    float cell = float(std::max(w, h)) / 10.f;
    std::vector<float> v(out.size());
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // At 200 x 100 a cell is 20 pixels, so the first octave has 10 x 5 cells and the
            // second is 3.1 times finer.
            float n = 0.7f * ValueNoise(x / cell, y / cell, seed) +
                      0.3f * ValueNoise(x / cell * 3.1f, y / cell * 3.1f, seed + 17);
            v[size_t(y) * w + x] = n;
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    // Rank the values (a histogram's running sum), so a threshold t removes a share t.
    constexpr int kBins = 4096;
    // A flat field has no span; 1 avoids dividing by zero and puts every value in bin 0.
    float span = hi > lo ? hi - lo : 1.f;
    std::vector<uint32_t> bins(kBins + 1, 0);
    // The highest value would land in bin 4096, one past the last, so it is pulled back to 4095.
    auto bin = [&](float n) { return std::min(kBins - 1, int((n - lo) / span * kBins)); };
    // Counting one slot up makes bins[b], after the running sum, the number of values in lower
    // bins, and bins[b + 1] that number with bin b included.
    for (float n : v) ++bins[size_t(bin(n)) + 1];
    for (int i = 1; i <= kBins; ++i) bins[size_t(i)] += bins[size_t(i) - 1];
    float total = float(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        size_t b = size_t(bin(v[i]));
        // The middle of the bin's share: with 40 of 100 values below and 10 in the bin, (40 + 50)
        // / 2 / 100 = 0.45, stored as 115.
        float rank = (float(bins[b]) + float(bins[b + 1])) * 0.5f / total;
        out[i] = ToByte(rank);
    }
    return out;
}

SurfacePtr SdlEffects::Dissolve(const SDL_Surface* src, const std::vector<uint8_t>& noise,
                                const DissolveParams& p, SurfacePtr* edgeOut) {
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    int w = src->w, h = src->h;
    if (noise.size() != size_t(w) * size_t(h)) return nullptr;
    SurfacePtr out = NewArgb(w, h);
    if (!out) return nullptr;
    SurfacePtr edgeSurface;
    if (edgeOut) {
        edgeSurface = NewArgb(w, h);
        if (edgeSurface) SDL_FillRect(edgeSurface.get(), nullptr, 0);
    }
    float f = Clamp01(p.factor);
    // The glow band's width in the noise range, and the soft ramp at the cut.
    float band = std::clamp(p.edgeWidth, 0.f, 1.f) * 0.2f;
    float soft = 0.004f + Clamp01(p.softness) * 0.03f;
    // The cut runs from just below 0 to just past 1, so both ends are exact.
    float cut = f * (1.f + 2 * soft) - soft;
    Uint32 edgeRgb = (Uint32(ToByte(p.edgeColor.r)) << 16) | (Uint32(ToByte(p.edgeColor.g)) << 8) |
                     Uint32(ToByte(p.edgeColor.b));
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(src->pixels) +
                                                         y * src->pitch);
        auto* o = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        Uint32* g = edgeSurface
                        ? reinterpret_cast<Uint32*>(static_cast<uint8_t*>(edgeSurface->pixels) +
                                                    y * edgeSurface->pitch)
                        : nullptr;
        for (int x = 0; x < w; ++x) {
            Uint32 c = in[x];
            float d = noise[size_t(y) * w + x] / 255.f - cut;  // < 0: gone
            if (f <= 0.f) {
                o[x] = c;
                continue;
            }
            if (f >= 1.f || d <= 0.f) {
                o[x] = c & 0x00FFFFFFu;
                continue;
            }
            float srcA = float(c >> 24) / 255.f;
            float a = srcA * std::min(1.f, d / soft);
            o[x] = (Uint32(ToByte(a)) << 24) | (c & 0x00FFFFFFu);
            if (g && band > 0.f && d < band) {
                // Strongest at the cut, fading into the picture.
                float glow = a * (1.f - d / band);
                g[x] = (Uint32(ToByte(glow)) << 24) | edgeRgb;
            }
        }
    }
    if (edgeOut) *edgeOut = std::move(edgeSurface);
    return out;
}

SurfacePtr SdlEffects::Shine(const SDL_Surface* src, const ShineParams& p) {
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    float f = Clamp01(p.factor);
    if (f <= 0.f || f >= 1.f || p.brightness <= 0.f || p.width <= 0.f) return nullptr;
    int w = src->w, h = src->h;
    SurfacePtr out = NewArgb(w, h);
    if (!out) return nullptr;
    // Positions along the band's direction, over normalised coordinates (y up).
    float r = p.rotation * 3.14159265f / 180.f;
    float dx = std::cos(r), dy = std::sin(r);
    float lo = std::min({0.f, dx, dy, dx + dy}), hi = std::max({0.f, dx, dy, dx + dy});
    float half = p.width * (hi - lo) * 0.5f;
    float centre = Lerp(lo - half, hi + half, f);
    float hard = half * (1.f - Clamp01(p.softness));
    float gloss = Clamp01(p.gloss);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(src->pixels) +
                                                         y * src->pitch);
        auto* o = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        float v = 1.f - (y + 0.5f) / float(h);
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / float(w);
            float dist = std::fabs(u * dx + v * dy - centre);
            float k = dist >= half ? 0.f : dist <= hard ? 1.f : 1.f - (dist - hard) / (half - hard);
            Uint32 c = in[x];
            float a = float(c >> 24) / 255.f * Smooth(k) * p.brightness;
            if (a <= 0.f) {
                o[x] = 0;
                continue;
            }
            auto mix = [&](int sh) {
                float s = float((c >> sh) & 255);
                return Uint32(std::lround(Lerp(s, 255.f, gloss))) << sh;
            };
            o[x] = (Uint32(ToByte(a)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    return out;
}

// The turned copy follows SDL's software renderer step for step (its copy-ex path and its
// rotozoomer), the same integer and double arithmetic in the same order, so that the pixels
// are the same to the bit; the rotation test compares the two over angles, sizes, flips,
// modulations and clips. SDL is under the zlib licence (see the README's credits).

SdlEffects::RotationScratch::~RotationScratch() {
    Release();
}

void SdlEffects::RotationScratch::Release() {
    SDL_FreeSurface(view);
    view = nullptr;
    for (SDL_Surface*& b : blits) {
        SDL_FreeSurface(b);
        b = nullptr;
    }
    SDL_FreeSurface(sized);
    held.picture = nullptr;  // the name keeps its room
    held.identity.clear();
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(rotated);
    sized = scaled = rotated = nullptr;
}

namespace {

constexpr double kSdlPi = 3.14159265358979323846264338327950288;

void RotatePoint(double sx, double sy, double sinangle, double cosangle, SDL_FPoint centre,
                 double& dx, double& dy) {
    sx -= centre.x;
    sy -= centre.y;
    dx = cosangle * sx - sinangle * sy;
    dy = sinangle * sx + cosangle * sy;
    dx += centre.x;
    dy += centre.y;
}

// 0, 1, 2 or 3 quarter turns, or -1 for an angle that is not a whole number of them.
int QuarterTurns(double angle) {
    int angle90 = int(angle / 90);
    if (angle90 != angle / 90) return -1;
    angle90 %= 4;
    return angle90 < 0 ? angle90 + 4 : angle90;
}

// A whole number of quarter turns: every pixel moved, none blended.
void RotateQuarters(const SdlEffects::Pixels& src, int turns, bool flipX, bool flipY, Uint8* dp,
                    int dstPitch, int dstW, int dstH) {
    const int bpp0 = 4;
    int pitch = flipY ? -src.pitch : src.pitch;
    int bpp = flipX ? -bpp0 : bpp0;
    int sincx = 0, sincy = 0, signx = 1, signy = 1;
    switch (turns) {
        case 0:
            sincx = bpp;
            sincy = pitch - src.w * sincx;
            signx = signy = 1;
            break;
        case 1:
            sincx = -pitch;
            sincy = bpp - sincx * src.h;
            signx = 1;
            signy = -1;
            break;
        case 2:
            sincx = -bpp;
            sincy = -src.w * sincx - pitch;
            signx = signy = -1;
            break;
        default:
            sincx = pitch;
            sincy = -sincx * src.h - bpp;
            signx = -1;
            signy = 1;
            break;
    }
    if (flipX) signx = -signx;
    if (flipY) signy = -signy;
    const Uint8* sp = src.pixels;
    if (signx < 0) sp += (src.w - 1) * bpp0;
    if (signy < 0) sp += (src.h - 1) * src.pitch;
    const int dincy = dstPitch - dstW * bpp0;
    for (int dy = 0; dy < dstH; sp += sincy, dp += dincy, dy++) {
        if (sincx == bpp0) {
            std::memcpy(dp, sp, size_t(dstW) * bpp0);
            sp += dstW * bpp0;
            dp += dstW * bpp0;
        } else {
            for (Uint8* de = dp + dstW * bpp0; dp != de; sp += sincx, dp += bpp0)
                std::memcpy(dp, sp, bpp0);
        }
    }
}

// Any other angle: each target pixel looks up its source, bilinear or nearest.
void RotateAny(const SdlEffects::Pixels& src, int isin, int icos, bool flipX, bool flipY,
               bool smooth, const SDL_Rect& box, SDL_FPoint centre, Uint8* out, int dstPitch) {
    const int sw = src.w - 1, sh = src.h - 1;
    const int fp_half = 1 << 15;
    const int cx = int(centre.x * 65536.0), cy = int(centre.y * 65536.0);
    const Uint8* pixels = src.pixels;
    for (int y = 0; y < box.h; y++) {
        Uint8* pc = out + size_t(y) * dstPitch;
        double src_x = (box.x + 0 + 0.5 - centre.x);
        double src_y = (box.y + y + 0.5 - centre.y);
        int sdx = int((icos * src_x - isin * src_y) + cx - fp_half);
        int sdy = int((isin * src_x + icos * src_y) + cy - fp_half);
        for (int x = 0; x < box.w; x++, sdx += icos, sdy += isin, pc += 4) {
            int dx = sdx >> 16;
            int dy = sdy >> 16;
            if (smooth) {
                if (flipX) dx = sw - dx;
                if (flipY) dy = sh - dy;
                if (!(dx > -1 && dy > -1 && dx < src.w - 1 && dy < src.h - 1)) continue;
                const Uint8* sp = pixels + src.pitch * dy + dx * 4;
                Uint8 c00[4], c01[4], c10[4], c11[4];
                std::memcpy(c00, sp, 4);
                std::memcpy(c01, sp + 4, 4);
                std::memcpy(c11, sp + 4 + (src.pitch / 4) * 4, 4);
                std::memcpy(c10, sp + (src.pitch / 4) * 4, 4);
                if (flipX) {
                    std::swap(c00, c01);
                    std::swap(c10, c11);
                }
                if (flipY) {
                    std::swap(c00, c10);
                    std::swap(c01, c11);
                }
                const int ex = sdx & 0xffff, ey = sdy & 0xffff;
                for (int k = 0; k < 4; ++k) {
                    int t1 = ((((c01[k] - c00[k]) * ex) >> 16) + c00[k]) & 0xff;
                    int t2 = ((((c11[k] - c10[k]) * ex) >> 16) + c10[k]) & 0xff;
                    pc[k] = Uint8((((t2 - t1) * ey) >> 16) + t1);
                }
            } else if (unsigned(dx) < unsigned(src.w) && unsigned(dy) < unsigned(src.h)) {
                if (flipX) dx = sw - dx;
                if (flipY) dy = sh - dy;
                std::memcpy(pc, pixels + src.pitch * dy + dx * 4, 4);
            }
        }
    }
}

// An ARGB8888 surface of at least w x h, kept in `slot` and grown (never shrunk) as needed: by
// half again at least and to whole 64 pixels, so that a copy growing a little every frame (a
// picture scaling in) makes a new one now and then, not every frame.
SDL_Surface* AtLeast(SDL_Surface*& slot, int w, int h) {
    if (slot && slot->w >= w && slot->h >= h) return slot;
    auto grown = [](int need, int had) {
        int n = std::max(need, had + had / 2);
        return (n + 63) / 64 * 64;
    };
    int nw = grown(w, slot ? slot->w : 0), nh = grown(h, slot ? slot->h : 0);
    SDL_FreeSurface(slot);
    slot = SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, SDL_PIXELFORMAT_ARGB8888);
    return slot;
}

// A view of a texture's pixels for SDL's stretch. One kept surface is pointed at whichever
// texture is drawn (the stretch reads only its pixels, size and pitch), so that textures
// changing from frame to frame (a picture cached anew at each size while it scales) make no new
// surface each time.
SDL_Surface* ViewOf(SdlEffects::RotationScratch& s, void* pixels, int w, int h, int pitch) {
    if (!s.view) {
        static Uint32 none = 0;
        s.view = SDL_CreateRGBSurfaceWithFormatFrom(&none, 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
        if (!s.view) return nullptr;
    }
    s.view->pixels = pixels;
    s.view->w = w;
    s.view->h = h;
    s.view->pitch = pitch;
    SDL_SetClipRect(s.view, nullptr);
    return s.view;
}

// The turned copy as blitted one way (see RotationScratch), made again when the copy's pixels
// have moved (grown).
SDL_Surface* BlitView(SdlEffects::RotationScratch& s, SDL_BlendMode blend, bool tinted,
                      bool faded) {
    SDL_Surface*& v =
        s.blits[(blend == SDL_BLENDMODE_ADD ? 4 : 0) | (tinted ? 2 : 0) | (faded ? 1 : 0)];
    if (v && v->pixels == s.rotated->pixels && v->w == s.rotated->w && v->h == s.rotated->h)
        return v;
    SDL_FreeSurface(v);
    v = SDL_CreateRGBSurfaceWithFormatFrom(s.rotated->pixels, s.rotated->w, s.rotated->h, 32,
                                           s.rotated->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (v) SDL_SetSurfaceBlendMode(v, blend);
    return v;
}

}  // namespace

SdlEffects::RotationBox SdlEffects::RotatedBox(int width, int height, double angle,
                                               SDL_FPoint centre) {
    RotationBox box;
    double radangle = angle * (kSdlPi / 180.0);
    double sinangle = std::sin(radangle);
    double cosangle = std::cos(radangle);
    // The picture's corner pixels' centres, turned.
    double x0, x1, x2, x3, y0, y1, y2, y3;
    RotatePoint(0.5, 0.5, sinangle, cosangle, centre, x0, y0);
    RotatePoint(width - 0.5, 0.5, sinangle, cosangle, centre, x1, y1);
    RotatePoint(0.5, height - 0.5, sinangle, cosangle, centre, x2, y2);
    RotatePoint(width - 0.5, height - 0.5, sinangle, cosangle, centre, x3, y3);
    int minx = int(std::floor(std::min(std::min(x0, x1), std::min(x2, x3))));
    int maxx = int(std::ceil(std::max(std::max(x0, x1), std::max(x2, x3))));
    int miny = int(std::floor(std::min(std::min(y0, y1), std::min(y2, y3))));
    int maxy = int(std::ceil(std::max(std::max(y0, y1), std::max(y2, y3))));
    box.rect = {minx, miny, maxx - minx, maxy - miny};
    // Reversed: the turn is clockwise.
    box.sine = -sinangle;
    box.cosine = cosangle;
    // Whole quarter turns, where the trigonometry would round the size off.
    int angle90 = int(angle / 90);
    if (angle90 == angle / 90) {
        angle90 %= 4;
        if (angle90 < 0) angle90 += 4;
        if (angle90 & 1) {
            box.rect.w = height;
            box.rect.h = width;
            box.cosine = 0;
            box.sine = angle90 == 1 ? -1 : 1;
        } else {
            box.rect.w = width;
            box.rect.h = height;
            box.cosine = angle90 == 0 ? 1 : -1;
            box.sine = 0;
        }
    }
    return box;
}

void SdlEffects::RotatePixels(const Pixels& from, double angle, const RotationBox& box,
                              SDL_FPoint centre, bool smooth, bool flipX, bool flipY, Uint32* to,
                              int toPitch) {
    auto* out = reinterpret_cast<Uint8*>(to);
    int turns = QuarterTurns(angle);
    if (turns >= 0) {
        RotateQuarters(from, turns, flipX, flipY, out, toPitch, box.rect.w, box.rect.h);
        return;
    }
    double sangleinv = box.sine * 65536.0, cangleinv = box.cosine * 65536.0;
    RotateAny(from, int(sangleinv), int(cangleinv), flipX, flipY, smooth, box.rect, centre, out,
              toPitch);
}

bool SdlEffects::RotatedCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                             const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                             SDL_Surface* target, const SDL_Rect& clip, RotationScratch& scratch) {
    if (!renderer || !texture || !target) return false;
    // No turn and no flip: SDL makes it a plain copy.
    if (flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    Look look;
    if (SDL_GetTextureBlendMode(texture, &look.blend) != 0 ||
        SDL_GetTextureScaleMode(texture, &look.scale) != 0 ||
        SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b) != 0 ||
        SDL_GetTextureAlphaMod(texture, &look.a) != 0)
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const bool made = RotatedCopy(renderer, Pixels{static_cast<const Uint8*>(pixels), tw, th, pitch},
                                  look, src, dst, angle, flip, target, clip, scratch);
    SDL_UnlockTexture(texture);
    return made;
}

SDL_ScaleMode SdlEffects::NewTextureScaleMode() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!hint || SDL_strcasecmp(hint, "nearest") == 0) return SDL_ScaleModeNearest;
    if (SDL_strcasecmp(hint, "linear") == 0) return SDL_ScaleModeLinear;
    if (SDL_strcasecmp(hint, "best") == 0) return SDL_ScaleModeBest;
    return SDL_ScaleMode(SDL_atoi(hint));
}

bool SdlEffects::CopyAtSize(SDL_Texture* picture, int w, int h, bool opaqueIsCopied,
                            RotationScratch& scratch, Pixels& out, std::string_view identity) {
    if (!picture || w <= 0 || h <= 0) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(picture, &format, &access, &tw, &th) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    // A copy at the picture's own size is blitted, not stretched.
    if (tw == w && th == h) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) return false;
    RotationScratch::Held& held = scratch.held;
    // A picture's pixels stay as they were loaded; one let go and loaded again under its name
    // is the same picture.
    const bool kept = scratch.sized && !identity.empty() && held.identity == identity &&
                      held.picture == picture && held.pixels == pixels && held.pitch == pitch &&
                      held.w == w && held.h == h;
    bool ok = true;
    if (!kept) {
        held.picture = nullptr;
        SDL_Surface* from = ViewOf(scratch, pixels, tw, th, pitch);
        SDL_Surface* sized = from ? AtLeast(scratch.sized, w, h) : nullptr;
        ok = sized != nullptr;
        if (ok) {
            // As the cache scales its copies: linear, nearest where linear cannot.
            SDL_Rect into{0, 0, w, h};
            if (SDL_SoftStretchLinear(from, nullptr, sized, &into) != 0)
                ok = SDL_SoftStretch(from, nullptr, sized, &into) == 0;
        }
    }
    SDL_UnlockTexture(picture);
    if (!ok) return false;
    SDL_Surface* sized = scratch.sized;
    out = {static_cast<const Uint8*>(sized->pixels), w, h, sized->pitch};
    if (!kept) {
        held.opaque = true;
        for (int y = 0; y < h && held.opaque; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(out.pixels + size_t(y) * out.pitch);
            for (int x = 0; x < w; ++x)
                if (row[x] >> 24 != 255) {
                    held.opaque = false;
                    break;
                }
        }
        if (!identity.empty()) {
            held.identity.assign(identity);
            held.picture = picture;
            held.pixels = pixels;
            held.pitch = pitch;
            held.w = w;
            held.h = h;
        }
    }
    return !(opaqueIsCopied && held.opaque);
}

bool SdlEffects::RotatedCopyAtSize(SDL_Renderer* renderer, SDL_Texture* picture, int w, int h,
                                   const Look& look, bool opaqueIsCopied, const SDL_Rect& src,
                                   const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                                   SDL_Surface* target, const SDL_Rect& clip,
                                   RotationScratch& scratch, std::string_view identity) {
    if (!renderer || !picture || !target) return false;
    if (flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360) return false;
    if (look.blend != SDL_BLENDMODE_BLEND && look.blend != SDL_BLENDMODE_ADD) return false;
    Pixels copy;
    if (!CopyAtSize(picture, w, h, opaqueIsCopied, scratch, copy, identity)) return false;
    return RotatedCopy(renderer, copy, look, src, dst, angle, flip, target, clip, scratch);
}

bool SdlEffects::RotatedCopy(SDL_Renderer* renderer, const Pixels& picture, const Look& look,
                             const SDL_Rect& srcIn, const SDL_FRect& dst, double angle,
                             SDL_RendererFlip flip, SDL_Surface* target, const SDL_Rect& clip,
                             RotationScratch& scratch) {
    if (!renderer || !picture.pixels || !target) return false;
    // No turn and no flip: SDL makes it a plain copy.
    if (flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360) return false;
    const int tw = picture.w, th = picture.h;
    const SDL_BlendMode blend = look.blend;
    const SDL_ScaleMode scaleMode = look.scale;
    const Uint8 r = look.r, g = look.g, b = look.b, a = look.a;
    // Without blending, or multiplying, SDL masks and modulates first: not done here.
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &view);
    if (scaleX != 1.f || scaleY != 1.f || view.x != 0 || view.y != 0) return false;

    SDL_Rect whole{0, 0, tw, th}, src;
    if (!SDL_IntersectRect(&srcIn, &whole, &src)) return true;
    // The queue keeps whole pixels, cut toward zero; the centre stays fractional.
    const SDL_Rect finalRect{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const SDL_FPoint centre{dst.w / 2.0f, dst.h / 2.0f};
    if (finalRect.w <= 0 || finalRect.h <= 0) return false;

    // The stretch reads the picture through a view; its pixels stay as they are.
    void* pixels = const_cast<Uint8*>(picture.pixels);
    const int pitch = picture.pitch;
    bool ok = true;
    // Cut and scaled to the drawn size before turning, when it is not that already.
    const bool blitRequired =
        !(src.w == finalRect.w && src.h == finalRect.h && src.x == 0 && src.y == 0) ||
        !(src.w == tw && src.h == th && src.x == 0 && src.y == 0);
    if (blitRequired) {
        SDL_Surface* from = ViewOf(scratch, pixels, tw, th, pitch);
        SDL_Surface* scaled = AtLeast(scratch.scaled, finalRect.w, finalRect.h);
        ok = from && scaled;
        if (ok) {
            SDL_Rect into{0, 0, finalRect.w, finalRect.h};
            if (src.w == finalRect.w && src.h == finalRect.h) {
                for (int y = 0; y < src.h; ++y)
                    std::memcpy(static_cast<Uint8*>(scaled->pixels) + size_t(y) * scaled->pitch,
                                static_cast<const Uint8*>(pixels) + size_t(src.y + y) * pitch +
                                    size_t(src.x) * 4,
                                size_t(src.w) * 4);
            } else if (scaleMode == SDL_ScaleModeNearest) {
                ok = SDL_SoftStretch(from, &src, scaled, &into) == 0;
            } else {
                ok = SDL_SoftStretchLinear(from, &src, scaled, &into) == 0;
            }
        }
    }
    // The turn reads the top-left part the drawn size of the kept, maybe larger, picture.
    Pixels source{static_cast<const Uint8*>(pixels), tw, th, pitch};
    if (ok && blitRequired)
        source = {static_cast<const Uint8*>(scratch.scaled->pixels), finalRect.w, finalRect.h,
                  scratch.scaled->pitch};
    RotationBox box = RotatedBox(finalRect.w, finalRect.h, angle, centre);
    // Room for the picture turned any way at this size (its diagonal), so that a turning
    // picture does not grow what is kept again on its way to 45 degrees.
    const int reach = int(std::ceil(std::hypot(double(finalRect.w), double(finalRect.h)))) + 2;
    SDL_Surface* rotated =
        ok ? AtLeast(scratch.rotated, std::max(box.rect.w, reach), std::max(box.rect.h, reach))
           : nullptr;
    ok = ok && rotated != nullptr && box.rect.w > 0 && box.rect.h > 0;
    if (ok) {
        // A new surface in SDL: clear, so what the turn leaves out stays transparent.
        for (int y = 0; y < box.rect.h; ++y)
            std::memset(static_cast<Uint8*>(rotated->pixels) + size_t(y) * rotated->pitch, 0,
                        size_t(box.rect.w) * 4);
        RotatePixels(source, angle, box, centre, scaleMode != SDL_ScaleModeNearest,
                     (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0,
                     static_cast<Uint32*>(rotated->pixels), rotated->pitch);
    }
    if (!ok) return false;
    // SDL's own blit of the turned copy, with the texture's blending and modulation.
    SDL_Surface* blit = BlitView(scratch, blend, (r & g & b) != 255, a != 255);
    if (!blit) return false;
    SDL_SetSurfaceColorMod(blit, r, g, b);
    SDL_SetSurfaceAlphaMod(blit, a);
    SDL_Rect kept;
    SDL_GetClipRect(target, &kept);
    SDL_SetClipRect(target, &clip);
    SDL_Rect part{0, 0, box.rect.w, box.rect.h};
    SDL_Rect at{finalRect.x + box.rect.x, finalRect.y + box.rect.y, box.rect.w, box.rect.h};
    SDL_BlitSurface(blit, &part, target, &at);
    SDL_SetClipRect(target, &kept);
    return true;
}
}  // namespace engine
