#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine {

// The pixel work behind the dissolve and shine effects, on ARGB8888 surfaces.
class SdlEffects {
public:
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
};

}  // namespace engine
