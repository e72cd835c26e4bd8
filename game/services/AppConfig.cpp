/*
 * Loads the game's package name from a JSON file and keeps it for building the store page address.
 * The constructor runs LoadFile on DefaultFile, and IsPackageName decides whether the value found
 * replaces the current one. The packageName default is set before the constructor body runs, so a
 * failed load still leaves a usable name.
 */
#include "game/services/AppConfig.h"

#include <cctype>

#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Json.h"

AppConfig::AppConfig(engine::Engine& engine) : engine_(engine) {
    LoadFile(DefaultFile());
}

std::filesystem::path AppConfig::DefaultFile() {
    return engine::AssetDir() / "config" / "app.json";
}

bool AppConfig::IsPackageName(const std::string& name) {
    int words = 0;
    bool wordStart = true;
    for (char c : name) {
        // The character tests need an unsigned value, since a negative char is undefined for them.
        // The 0x7f checks below refuse letters that a locale may add beyond ASCII.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (wordStart) return false;
            wordStart = true;
            continue;
        }
        if (wordStart) {
            if (!std::isalpha(u) || u > 0x7f) return false;
            ++words;
            wordStart = false;
        } else if (!(std::isalnum(u) || c == '_') || u > 0x7f) {
            return false;
        }
    }
    // wordStart is still true for an empty name or a trailing dot, so both fail. "a.b" counts two
    // words and passes, "game" counts one and fails, and "a..b" already failed at its second dot.
    return !wordStart && words >= 2;
}

bool AppConfig::LoadFile(const std::filesystem::path& file) {
    std::string text;
    std::string error;
    const bool read = engine::BoundedFile::Read(file, engine::BoundedFile::kSettingsLimit, text,
                                                error) == engine::BoundedFile::Result::Ok;
    auto json = read ? engine::Json::TryParse(text) : std::nullopt;
    if (!json || !json->is_object()) {
        engine_.log().Warning("Application settings unreadable: " + file.string() +
                              (read ? "" : " " + error) + "; the package name stays " +
                              packageName);
        return false;
    }
    // Starts empty, and IsPackageName refuses an empty name, so a key that yields nothing keeps
    // the current value. The result is still true then, because the file itself was read and
    // parsed.
    std::string name;
    engine::Json::ReadString(*json, "packageName", name);
    if (IsPackageName(name))
        packageName = name;
    else
        engine_.log().Warning(
            "Application settings: \"packageName\" is not a package name; it "
            "stays " +
            packageName);
    return true;
}
