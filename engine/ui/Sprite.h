#pragma once
#include <string>

namespace engine {

// A picture by name with its size in pixels. The renderer finds the pixels by name; headless
// runs need only the name and the size.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
