#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "UiFixture.h"
#include "engine/ui/SpriteRegistry.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class SpriteRegistryTest : public UiFixture {
protected:
    SpriteRegistry& sprites() { return e.Get<SpriteRegistry>(); }
};

TEST_F(SpriteRegistryTest, LoadsSizesAndSkipsBadEntries) {
    EXPECT_TRUE(sprites().LoadJson(R"({"plate": {"w": 300, "h": 120}, "bad": {"w": "x"},
                                       "neg": {"w": -1, "h": 3}, "star": {"w": 64, "h": 64}})"));
    EXPECT_EQ(sprites().size(), 2u);
    EXPECT_EQ(sprites().Get("plate").width, 300);
    EXPECT_EQ(sprites().Get("plate").height, 120);
    EXPECT_FALSE(sprites().Has("bad"));
    EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "bad entry 'bad'"));
    EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "bad entry 'neg'"));
    Sprite unknown = sprites().Get("nothing");
    EXPECT_EQ(unknown.name, "nothing");
    EXPECT_EQ(unknown.width, 0);
}

TEST_F(SpriteRegistryTest, UnreadableOrMalformedFilesAreReported) {
    EXPECT_FALSE(sprites().LoadFile("/nonexistent/dir/sprites.json"));
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "/nonexistent/dir/sprites.json"));
    EXPECT_FALSE(sprites().LoadJson("[1, 2", "broken.json"));
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "broken.json"));
    EXPECT_EQ(sprites().size(), 0u);
}

TEST_F(SpriteRegistryTest, LoadsAFileAndImagesTakeTheirNativeSize) {
    auto path = std::filesystem::temp_directory_path() / "chimera_ui_sprites_test.json";
    {
        std::ofstream out(path);
        out << R"({"icon_cat": {"w": 136, "h": 128}})";
    }
    ASSERT_TRUE(sprites().LoadFile(path.string()));
    std::filesystem::remove(path);

    Canvas* c = MakeCanvas("c", 0);
    Image* img = MakeImage(c->gameObject, "img", {0, 0}, {10, 10});
    img->SetSprite("icon_cat");
    img->SetNativeSize();
    EXPECT_EQ(img->transform()->sizeDelta, Vec2(136, 128));
    img->sprite = {"icon_cat", 0, 0};  // size left out: looked up by name
    img->transform()->sizeDelta = {1, 1};
    img->SetNativeSize();
    EXPECT_EQ(img->transform()->sizeDelta, Vec2(136, 128));
    img->SetSprite("unknown");  // unknown size: the rectangle stays
    img->SetNativeSize();
    EXPECT_EQ(img->transform()->sizeDelta, Vec2(136, 128));
}

// Lookups by a view of someone else's text: the part of a longer text, a prefix of a known
// name. Only the exact name is found.
TEST_F(SpriteRegistryTest, AViewFindsExactlyTheNameItShows) {
    sprites().Register("plate", 300, 120);
    sprites().Register("plate_green", 310, 130);
    const std::string path = "ui/plate_green.png";
    const struct {
        std::string_view asked;
        int width;
    } cases[] = {
        {std::string_view(path).substr(3, 5), 300},   // "plate", inside a longer text
        {std::string_view(path).substr(3, 11), 310},  // "plate_green"
        {"plat", 0},
        {"plate_", 0},
        {"plate_green.png", 0},
    };
    for (const auto& c : cases) {
        Sprite s = sprites().Get(c.asked);
        EXPECT_EQ(s.name, c.asked);
        EXPECT_EQ(s.width, c.width) << c.asked;
        EXPECT_EQ(sprites().Has(c.asked), c.width > 0) << c.asked;
    }
    EXPECT_TRUE(sprites().Get("").empty());
    EXPECT_EQ(sprites().size(), 2u) << "a name asked for is not a registered sprite";
}

// The sprite's name views text the registry keeps, so the text it was asked with can change
// or go, known name or not.
TEST_F(SpriteRegistryTest, ASpriteKeepsItsNameAfterTheTextAskedWithIsGone) {
    sprites().Register("duo_0001_DOG_CAT", 400, 400);
    Canvas* c = MakeCanvas("c", 0);
    Image* known = MakeImage(c->gameObject, "known", {0, 0}, {10, 10});
    Image* unknown = MakeImage(c->gameObject, "unknown", {0, 0}, {10, 10});
    {
        // Longer than a string keeps inline, so overwriting it changes its heap text.
        std::string name = "duo_0001_DOG_CAT";
        std::string missing = "duo_9999_NOBODY_AT_ALL";
        known->SetSprite(name);
        unknown->SetSprite(missing);
        name.assign(name.size(), 'x');
        missing.assign(missing.size(), 'x');
    }
    EXPECT_EQ(known->sprite.name, "duo_0001_DOG_CAT");
    EXPECT_EQ(known->sprite.width, 400);
    EXPECT_EQ(unknown->sprite.name, "duo_9999_NOBODY_AT_ALL");
    EXPECT_EQ(unknown->sprite.width, 0);
    // Registered later, the name is found with its size; the sprite taken before keeps its own.
    sprites().Register("duo_9999_NOBODY_AT_ALL", 200, 100);
    EXPECT_EQ(sprites().Get("duo_9999_NOBODY_AT_ALL").width, 200);
    EXPECT_EQ(unknown->sprite.width, 0);
    unknown->SetNativeSize();
    EXPECT_EQ(unknown->transform()->sizeDelta, Vec2(200, 100));
}

}  // namespace

TEST(SpriteRegistryIndex, ReadsTheArtToolsIndexForm) {
    engine::Engine e;
    auto& reg = e.Get<engine::SpriteRegistry>();
    ASSERT_TRUE(
        reg.LoadJson(R"({"sprites":[{"name":"star_gold","group":"ui","width":128,"height":96},)"
                     R"({"name":"broken","width":"x","height":4},{"width":3,"height":3}]})"));
    EXPECT_EQ(reg.Get("star_gold").width, 128);
    EXPECT_EQ(reg.Get("star_gold").height, 96);
    EXPECT_FALSE(reg.Has("broken"));
    EXPECT_EQ(reg.size(), 1u);
    EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "bad entry 'broken'"));
}
