#pragma once

#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Paint.h"

namespace artgen {

// Draws the interface pieces of ui.json as vector shapes with gradients and soft shadows.
class UiPainter {
public:
    // The kinds a piece may name; anything else is reported and skipped.
    static const std::vector<std::string>& Kinds();

    // The piece's picture, or null for an unknown kind.
    Surface Paint(const UiPiece& piece) const;
};

}  // namespace artgen
