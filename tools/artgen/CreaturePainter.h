#pragma once

#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "EmojiFont.h"
#include "Paint.h"
#include "PictureList.h"

namespace artgen {

// Draws animal pictures from their glyphs and composes creature pictures from their animals.
class CreaturePainter {
public:
    CreaturePainter(EmojiFont& font, const ArtManifest& manifest);

    // Renders and tints every manifest animal's glyph; a glyph the font lacks is reported and
    // its animal drawn as a placeholder.
    void Prepare(std::vector<std::string>& errors);

    // A painter with copies of the prepared glyphs, for use on another thread.
    CreaturePainter Clone() const;

    // One picture: a single animal, a two- or three-animal creature, or a placeholder.
    Surface Paint(const PictureJob& job, int size) const;

private:
    struct Art {
        const AnimalSpec* spec = nullptr;
        Surface glyph;
        Color average;
    };

    Surface Figure(const std::vector<const Art*>& arts, int size, uint32_t seed) const;
    void DrawSplit(cairo_t* cr, const Art& a, const Art& b, int size, bool vertical,
                   double box) const;
    void DrawSticker(cairo_t* cr, const Art& art, int size, double cx, double cy, double box) const;

    EmojiFont* font_;
    const ArtManifest& manifest_;
    std::map<std::string, Art> arts_;
};

}  // namespace artgen
