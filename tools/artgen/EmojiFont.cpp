/*
 * Turns codepoints into trimmed, premultiplied cairo images, rendering them with SDL_ttf and
 * caching each success by codepoint. Open has to succeed first; until then Glyph returns null. The
 * first request for a codepoint renders, converts, trims and copies it, and later requests return
 * the stored surface. Callers only borrow that pointer: the cache owns the surface until the
 * object is destroyed.
 */
#include "EmojiFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace artgen {

EmojiFont::~EmojiFont() {
    cache_.clear();
    // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

bool EmojiFont::Open(const std::string& path, std::string& error) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return false;
        }
        // Stays set even if opening the font fails below, so a retry skips TTF_Init and the
        // destructor still shuts it down once.
        ttfStarted_ = true;
    }
    // The font has a single bitmap strike; any point size selects it.
    font_ = TTF_OpenFont(path.c_str(), 109);
    if (font_ == nullptr) {
        error = TTF_GetError();
        return false;
    }
    return true;
}

cairo_surface_t* EmojiFont::Glyph(uint32_t codepoint) {
    auto it = cache_.find(codepoint);
    if (it != cache_.end()) return it->second.get();
    if (font_ == nullptr || !TTF_GlyphIsProvided32(font_, codepoint)) return nullptr;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    if (raw == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (argb == nullptr) return nullptr;

    // Trim to the visible pixels so that layout works on the drawing, not the cell.
    SDL_LockSurface(argb);
    const auto* px = static_cast<const uint8_t*>(argb->pixels);
    // The box starts inverted, so x1 stays -1 when no pixel counts as visible. Alpha of 8 or less
    // is treated as empty.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(px + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < x0) {
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    Surface out = paint::NewSurface(w, h);
    cairo_surface_flush(out.get());
    uint8_t* dst = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(px + (y + y0) * argb->pitch) + x0;
        auto* d = reinterpret_cast<uint32_t*>(dst + y * stride);
        for (int x = 0; x < w; ++x) {
            // SDL gives straight alpha; cairo wants it premultiplied.
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            // Alpha 128 turns a channel of 200 into 200 * 128 / 255 = 100.
            const uint32_t r = ((p >> 16) & 0xff) * a / 255;
            const uint32_t g = ((p >> 8) & 0xff) * a / 255;
            const uint32_t b = (p & 0xff) * a / 255;
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out.get());
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Taken before the move empties `out`; the surface itself stays at the same address.
    cairo_surface_t* result = out.get();
    cache_.emplace(codepoint, std::move(out));
    return result;
}

}  // namespace artgen
