#include <filesystem>
#include <fstream>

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

}  // namespace

TEST(SpriteRegistryIndex, ReadsTheArtToolsIndexForm) {
    engine::Engine e;
    auto& reg = e.Get<engine::SpriteRegistry>();
    ASSERT_TRUE(reg.LoadJson(R"({"sprites":[{"name":"star_gold","group":"ui","width":128,"height":96},)"
                             R"({"name":"broken","width":"x","height":4},{"width":3,"height":3}]})"));
    EXPECT_EQ(reg.Get("star_gold").width, 128);
    EXPECT_EQ(reg.Get("star_gold").height, 96);
    EXPECT_FALSE(reg.Has("broken"));
    EXPECT_EQ(reg.size(), 1u);
    EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "bad entry 'broken'"));
}
