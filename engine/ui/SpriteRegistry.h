#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
    // The sprite by name; an unknown name gives a sprite of that name and size 0. The name of
    // the sprite given views the registry's copy, so it outlives the text asked with; a known
    // name is found without a copy of it.
    Sprite Get(std::string_view name) const;
    size_t size() const { return sprites_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    Engine& engine_;
    // Nodes stay put, so the sprites' names can view their keys.
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
    // Names asked for that no manifest has: kept so that their sprites' names stay valid.
    mutable std::unordered_set<std::string, NameHash, std::equal_to<>> unknown_;
};

}  // namespace engine
