/*
 * Reads the advertising settings from a size-limited JSON file into public string fields. The
 * constructor does the first load and ignores its result, so the object exists even when the file
 * is unusable.
 */
#include "game/services/AdsConfig.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Json.h"

AdsConfig::AdsConfig(engine::Engine& engine) : engine_(engine) {
    LoadFile(DefaultFile());
}

std::filesystem::path AdsConfig::DefaultFile() {
    return engine::AssetDir() / "config" / "ads.json";
}

bool AdsConfig::LoadFile(const std::filesystem::path& file) {
    std::string text;
    std::string why;
    // The read is capped at kSettingsLimit, so an oversized file is refused instead of being
    // loaded whole.
    if (engine::BoundedFile::Read(file, engine::BoundedFile::kSettingsLimit, text, why) !=
        engine::BoundedFile::Result::Ok) {
        engine_.log().Warning("Advertising settings unreadable: " + file.string() + " " + why);
        return false;
    }
    auto json = engine::Json::TryParse(text);
    // Valid JSON that is not an object, such as a list, is refused too, because the fields are
    // looked up by name.
    if (!json || !json->is_object()) {
        engine_.log().Warning("Advertising settings unreadable: " + file.string());
        return false;
    }
    using engine::Json::ReadString;
    // Both failure exits lie above this point, so a failed reload leaves the earlier values
    // untouched.
    ReadString(*json, "sdkKey", sdkKey);
    ReadString(*json, "interstitialUnit", interstitialUnit);
    ReadString(*json, "rewardedUnit", rewardedUnit);
    ReadString(*json, "fallbackInterstitialUnit", fallbackInterstitialUnit);
    ReadString(*json, "bannerUnit", bannerUnit);
    ReadString(*json, "appOpenUnit", appOpenUnit);
    ReadString(*json, "interstitialKeyword", interstitialKeyword);
    return true;
}
