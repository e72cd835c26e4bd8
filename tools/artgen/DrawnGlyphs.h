#pragma once

#include <string>

#include "Paint.h"

namespace artgen {

// Pictures drawn from shapes where the emoji font has no fitting glyph. Each comes out like a
// font glyph: premultiplied ARGB32, trimmed to its visible pixels, in flat emoji colours.
namespace drawn {

// The drawing of that name ("tank"), or null when there is none.
Surface Glyph(const std::string& name);

}  // namespace drawn
}  // namespace artgen
