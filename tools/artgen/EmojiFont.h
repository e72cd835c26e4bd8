#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Paint.h"

typedef struct _TTF_Font TTF_Font;

namespace artgen {

// The colour emoji font, rendered glyph by glyph into cairo surfaces (premultiplied ARGB32).
class EmojiFont {
public:
    EmojiFont() = default;
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Opens the font; false (with the reason in `error`) when it cannot be read.
    bool Open(const std::string& path, std::string& error);

    // The glyph's image trimmed to its visible pixels, or null when the font lacks it.
    // The font owns the surface; every call for one codepoint returns the same one.
    cairo_surface_t* Glyph(uint32_t codepoint);

private:
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::map<uint32_t, Surface> cache_;
};

}  // namespace artgen
