#include "engine/backend/sdl/SdlEffects.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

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
    std::vector<uint8_t> out(size_t(std::max(w, 0)) * size_t(std::max(h, 0)));
    if (out.empty()) return out;
    // About ten blobs across the longer side, two octaves; the sum is stretched to the full
    // range so a factor sweeps from nothing to everything.
    float cell = float(std::max(w, h)) / 10.f;
    std::vector<float> v(out.size());
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float n = 0.7f * ValueNoise(x / cell, y / cell, seed) +
                      0.3f * ValueNoise(x / cell * 3.1f, y / cell * 3.1f, seed + 17);
            v[size_t(y) * w + x] = n;
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    // Rank the values (a histogram's running sum), so a threshold t removes a share t.
    constexpr int kBins = 4096;
    float span = hi > lo ? hi - lo : 1.f;
    std::vector<uint32_t> bins(kBins + 1, 0);
    auto bin = [&](float n) { return std::min(kBins - 1, int((n - lo) / span * kBins)); };
    for (float n : v) ++bins[size_t(bin(n)) + 1];
    for (int i = 1; i <= kBins; ++i) bins[size_t(i)] += bins[size_t(i) - 1];
    float total = float(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        size_t b = size_t(bin(v[i]));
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

}  // namespace engine
