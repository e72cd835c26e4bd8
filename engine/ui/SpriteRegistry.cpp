#include "engine/ui/SpriteRegistry.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {

bool SpriteRegistry::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine_.log().Error("Sprite manifest cannot be read: " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadJson(ss.str(), path);
}

bool SpriteRegistry::LoadJson(std::string_view json, std::string_view origin) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine_.log().Error("Sprite manifest is not a JSON object: " + std::string(origin));
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        bool ok = v.is_object() && v.contains("w") && v.contains("h") &&
                  v["w"].is_number_integer() && v["h"].is_number_integer() &&
                  v["w"].get<int>() >= 0 && v["h"].get<int>() >= 0;
        if (!ok) {
            engine_.log().Warning("Sprite manifest " + std::string(origin) + ": bad entry '" +
                                  it.key() + "' skipped");
            continue;
        }
        Register(it.key(), v["w"].get<int>(), v["h"].get<int>());
    }
    return true;
}

void SpriteRegistry::Register(std::string name, int width, int height) {
    Sprite s{name, width, height};
    sprites_[std::move(name)] = std::move(s);
}

bool SpriteRegistry::Has(std::string_view name) const {
    return sprites_.find(std::string(name)) != sprites_.end();
}

Sprite SpriteRegistry::Get(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    if (it != sprites_.end()) return it->second;
    return Sprite{std::string(name), 0, 0};
}

}  // namespace engine
