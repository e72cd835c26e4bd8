#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Subsystem.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;

// The known sprites and their pixel sizes, from a sprites.json file ({"name": {"w": 64, "h": 32}})
// or registered in code.
class SpriteRegistry : public Subsystem {
public:
    explicit SpriteRegistry(Engine& engine) : engine_(engine) {}

    // Adds the sprites of a manifest file; false (with a log error) when it cannot be read or
    // parsed. Entries with a bad size are skipped with a warning.
    bool LoadFile(const std::string& path);
    // Same as LoadFile, from the JSON text itself.
    bool LoadJson(std::string_view json, std::string_view origin = "sprites.json");
    void Register(std::string name, int width, int height);

    bool Has(std::string_view name) const;
    // The sprite by name; an unknown name gives a sprite of that name and size 0.
    Sprite Get(std::string_view name) const;
    size_t size() const { return sprites_.size(); }

private:
    Engine& engine_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine
