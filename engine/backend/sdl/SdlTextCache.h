#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/LruCache.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class Log;

// Lays out and renders text labels with DejaVu Sans (regular and bold) for one renderer. Text is
// rendered white, so one texture serves every colour through the colour modulation; textures are
// kept by (text, pixel size, bold, wrap width, alignment) with an LRU bound, since rendering a
// label costs far more than drawing it.
class SdlTextCache {
public:
    struct Request {
        std::string_view text;
        TextStyle style;         // sizes in canvas units
        float pixelScale = 1.f;  // pixels per canvas unit
        float boxWidth = 0.f;    // the label's rectangle, canvas units
        float boxHeight = 0.f;
    };
    struct Rendered {
        TexturePtr texture;
        SurfacePtr surface;  // the same pixels, for effects
        int width = 0, height = 0;
        int pixelSize = 0;    // the font size used, in pixels
        bool shared = false;  // the surface is a view of the texture's pixels
    };

    SdlTextCache(SDL_Renderer* renderer, const std::filesystem::path& font,
                 const std::filesystem::path& boldFont, Log& log,
                 size_t maxBytes = CacheBudgets::kTexts);

    // Whether both faces could be read.
    bool ok() const { return !regular_.empty() && !bold_.empty(); }

    // The rendered label, or nullptr for an empty text (or fonts that cannot be read).
    const Rendered* Get(const Request& request);

    // Breaks the text into lines no wider than maxWidth pixels at the pixel size: at newlines,
    // then between words; a word longer than the width gets a line of its own.
    std::vector<std::string> Layout(std::string_view text, int pixelSize, bool bold, int maxWidth);
    // The largest canvas font size in [min, max] whose layout fits the box (the smallest when
    // none does).
    float FitSize(const Request& request);

    // The clock labels are marked with when drawn (the renderer's frame), and letting go of
    // those left undrawn long enough (CacheBudgets::kUnusedFrames, keeping kKeptTexts of them).
    // Font faces are marked when a label is rendered with them; the most recent few stay.
    void SetNow(uint64_t now) {
        cache_.SetNow(now);
        fonts_.SetNow(now);
    }
    void DropUnused() {
        if (cache_.now() <= CacheBudgets::kUnusedFrames) return;
        const uint64_t before = cache_.now() - CacheBudgets::kUnusedFrames;
        cache_.DropUnusedBefore(before, CacheBudgets::kKeptTexts);
        fonts_.DropUnusedBefore(before, CacheBudgets::kKeptFonts);
    }
    size_t count() const { return cache_.size(); }
    size_t bytes() const { return cache_.cost(); }
    size_t fontCount() const { return fonts_.size(); }
    int renderCount() const { return renderCount_; }

private:
    struct Key {
        std::string text;
        int pixelSize, boxWidth, boxHeight;
        bool bold, wrap;
        int halign;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<std::string>()(k.text);
            for (int v : {k.pixelSize, k.boxWidth, k.boxHeight, int(k.bold), int(k.wrap), k.halign})
                h = h * 1000003u ^ size_t(v);
            return h;
        }
    };

    TTF_Font* Font(int pixelSize, bool bold);
    int TextWidth(TTF_Font* font, const std::string& s);
    Rendered Render(const Key& key);

    SDL_Renderer* renderer_;
    Log& log_;
    // The two faces' files, checked; empty when one cannot be read.
    std::filesystem::path regular_, bold_;
    LruCache<long, FontPtr> fonts_;
    LruCache<Key, Rendered, KeyHash> cache_;
    // Best-fit sizes already searched, so a steady frame measures nothing.
    LruCache<Key, float, KeyHash> fitted_;
    // Reused for lookups, so a steady frame builds no string keys.
    Key lookup_{std::string(), 0, 0, 0, false, false, 0};
    int renderCount_ = 0;
    bool warned_ = false;
    bool readable_ = false;  // a software renderer: labels are streaming textures
};

}  // namespace engine
