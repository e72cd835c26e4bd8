/*
 * Checks which package names the app settings accept and how the store address follows the
 * accepted one. The tests write a settings file into a temporary directory, load it, and read both
 * the value in force and the log. Across them one rule holds: input that is refused leaves the
 * previous value untouched.
 */
#include "game/services/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/TempDir.h"
#include "engine/core/Engine.h"

namespace {

TEST(AppConfig, PackageNamesAreDotSeparatedWordsStartingWithALetter) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"com.chimeralab.game", true},
                 {"a.b", true},
                 {"org.x_1.y2", true},
                 {"game", false},
                 {"com..game", false},
                 {".com.game", false},
                 {"com.game.", false},
                 {"com.1game", false},
                 {"com.ga me", false},
                 {"com.game&x=1", false},
                 {"", false},
                 {"com/evil.x", false}};
    // The name is streamed into the failure message because all the cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(AppConfig::IsPackageName(c.name), c.ok) << c.name;
}

// The name becomes the id in the store address, so a name holding '&' could add a parameter of its
// own.
TEST(AppConfig, TheStorePageFollowsTheSettingAndABadValueKeepsTheDefault) {
    engine::Engine engine;
    AppConfig& config = engine.Get<AppConfig>();
    EXPECT_EQ(config.StorePageUrl(), "market://details?id=com.chimeralab.game");
    TempDir dir;
    auto write = [&](const char* text) {
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before LoadFile reads it.
        std::ofstream(dir.Path() / "app.json") << text;
        return config.LoadFile(dir.Path() / "app.json");
    };
    ASSERT_TRUE(write(R"({"packageName":"org.example.mixer"})"));
    EXPECT_EQ(config.StorePageUrl(), "market://details?id=org.example.mixer");
    // The load itself succeeds because the file is valid JSON; only the value is turned down. Text
    // that is not JSON, tried next, makes the load return false.
    ASSERT_TRUE(write(R"({"packageName":"x.y&evil=1"})"));
    EXPECT_EQ(config.packageName, "org.example.mixer");
    EXPECT_TRUE(engine.log().Contains("is not a package name"));
    EXPECT_FALSE(write("not json"));
    EXPECT_EQ(config.packageName, "org.example.mixer");
}

// The settings file is read as a bounded regular file: a link to a device is refused with its
// reason in the log, and the value in force stays.
TEST(AppConfig, ADeviceInTheSettingsPlaceIsRefused) {
    engine::Engine engine;
    AppConfig& config = engine.Get<AppConfig>();
    TempDir dir;
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "app.json");
    EXPECT_FALSE(config.LoadFile(dir.Path() / "app.json"));
    EXPECT_EQ(config.packageName, "com.chimeralab.game");
    EXPECT_TRUE(engine.log().Contains("is not a regular file"));
}

}  // namespace
