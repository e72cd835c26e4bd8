/*
 * Maps sprite names to sizes. LoadFile reads the text and hands it to LoadJson, which accepts two
 * layouts and stores each valid entry through Register. Get returns small copies whose names point
 * into the registry's own storage, so they must not outlive it.
 */
#include "engine/ui/SpriteRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"

namespace engine {

bool SpriteRegistry::LoadFile(const std::string& path) {
    std::string text, why;
    if (BoundedFile::Read(path, BoundedFile::kAssetLimit, text, why) != BoundedFile::Result::Ok) {
        engine_.log().Error("Sprite manifest cannot be read: " + path + " " + why);
        return false;
    }
    return LoadJson(text, path);
}

bool SpriteRegistry::LoadJson(std::string_view json, std::string_view origin) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine_.log().Error("Sprite manifest is not a JSON object: " + std::string(origin));
        return false;
    }
    auto add = [&](const std::string& name, const nlohmann::json& v, const char* wKey,
                   const char* hKey) {
        // The order matters: the values are read only after the object and both keys are known to
        // exist.
        bool ok = !name.empty() && v.is_object() && v.contains(wKey) && v.contains(hKey) &&
                  v[wKey].is_number_integer() && v[hKey].is_number_integer() &&
                  v[wKey].get<int>() >= 0 && v[hKey].get<int>() >= 0;
        if (!ok) {
            engine_.log().Warning("Sprite manifest " + std::string(origin) + ": bad entry '" +
                                  name + "' skipped");
            return;
        }
        Register(name, v[wKey].get<int>(), v[hKey].get<int>());
    };
    // The art tool's index: {"sprites": [{"name": .., "width": .., "height": ..}, ...]}.
    if (doc.contains("sprites") && doc["sprites"].is_array()) {
        for (const auto& v : doc["sprites"]) {
            // A missing name becomes empty, which add skips with a warning.
            std::string name = v.is_object() && v.contains("name") && v["name"].is_string()
                                   ? v["name"].get<std::string>()
                                   : std::string();
            add(name, v, "width", "height");
        }
        return true;
    }
    // The short form: {"name": {"w": .., "h": ..}, ...}.
    for (auto it = doc.begin(); it != doc.end(); ++it) add(it.key(), it.value(), "w", "h");
    // Skipped entries do not make the load fail.
    return true;
}

void SpriteRegistry::Register(std::string name, int width, int height) {
    auto it = sprites_.try_emplace(std::move(name)).first;
    // The view is taken from the stored key, as the parameter ends with this call. Registering a
    // name again replaces its size; copies handed out earlier keep the old one.
    it->second = Sprite{it->first, width, height};
}

bool SpriteRegistry::Has(std::string_view name) const {
    return sprites_.find(name) != sprites_.end();
}

Sprite SpriteRegistry::Get(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (name.empty()) return Sprite{};
    auto it = unknown_.find(name);
    // An unknown name is stored once, so the returned view does not depend on the caller's string.
    // Has still answers false for it.
    if (it == unknown_.end()) it = unknown_.emplace(name).first;
    return Sprite{*it, 0, 0};
}

}  // namespace engine
