#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/LruCache.h"
#include "engine/backend/sdl/SdlEffects.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Log;

// Draws the UI draw list with one SDL renderer, the canvas placed by a letterbox: images with
// their sprite, tint and fill, texts, particles, and the dissolve and shine effects.
class SdlCanvasRenderer {
public:
    // What shows where nothing is drawn, bars included.
    static constexpr SDL_Color kClearColor{0, 0, 0, 255};

    // `options` must be resolved (no empty paths).
    SdlCanvasRenderer(SDL_Renderer* renderer, const SdlOptions& options, Log& log);
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // Clears the output and draws the commands, clipped to the canvas.
    void Draw(const std::vector<DrawCommand>& commands, const Letterbox& box);

    // Single frames (screenshots) cache every size at once instead of waiting for it to settle.
    void SetCacheEverySize(bool on) { cacheEverySize_ = on; }

    SdlSpriteCache& sprites() { return sprites_; }
    SdlTextCache& texts() { return texts_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Quad {
        SDL_Texture* texture = nullptr;  // null: a solid colour
        int texW = 0, texH = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the part of the local rectangle to draw, y up
    };

    void DrawImage(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawParticle(const DrawCommand& c);
    // Draws part of the rectangle r (local units) mapped by m, from the matching part of the
    // texture that covers all of r.
    void DrawQuad(const Quad& q, const Affine& m, const Rect& r, Color color,
                  SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void DrawRadial(SDL_Texture* texture, const DrawCommand& c, Color color);
    // The pixel size the rectangle r takes on screen under m.
    SDL_FPoint PixelSize(const Affine& m, const Rect& r) const;
    // The picture with the command's effects applied, or `plain` when there are none.
    struct Overlays {
        SDL_Texture* edge = nullptr;   // the dissolve's glow, drawn untinted
        SDL_Texture* shine = nullptr;  // the light band, added
    };
    SDL_Texture* WithEffects(const DrawCommand& c, SDL_Texture* plain, SDL_Surface* pixels,
                             const std::string& identity, Overlays& overlays);
    void DrawOverlays(const Overlays& o, const Quad& q, const Affine& m, const Rect& r, float alpha);
    const std::vector<uint8_t>& NoiseFor(int w, int h);

    SDL_Renderer* renderer_;
    Log& log_;
    SdlSpriteCache sprites_;
    SdlTextCache texts_;
    Letterbox box_;
    LruCache<std::string, TexturePtr> effects_;
    LruCache<long long, std::vector<uint8_t>> noise_;
    std::string key_;
    bool cacheEverySize_ = false;
    // Drawn sizes per object, this frame and the last: a size that is still changing (a scale
    // tween) draws from the source picture instead of filling the cache with one-frame sizes.
    std::unordered_map<const GameObject*, std::pair<int, int>> sizes_, lastSizes_;
};

}  // namespace engine
