#pragma once
#include <string_view>

namespace engine {

// A picture by name with its size in pixels: a small handle, copied freely. The renderer finds
// the pixels by name; headless runs need only the name and the size. The name views text that
// outlives the sprite: the sprite registry's own copy (SpriteRegistry::Get) or a literal.
struct Sprite {
    std::string_view name;
    int width = 0;
    int height = 0;

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
