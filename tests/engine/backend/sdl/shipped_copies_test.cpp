// The build ships the full-screen pictures at the size the default window draws them: each
// such copy must be the very copy the window makes from the picture, and taking it must leave
// every frame as it was while never decoding the picture at its full size.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/PngDecode.h"
#include "engine/backend/sdl/PngEncode.h"
#include "engine/backend/sdl/ScenePrefetch.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

const fs::path kArt = fs::path(CHIMERA_BINARY_DIR) / "generated" / "art";

SurfacePtr Argb(SurfacePtr s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Rows that differ between two ARGB8888 pictures of one size (-1: not the same size).
long DifferingRows(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return -1;
    long n = 0;
    for (int y = 0; y < a->h; ++y)
        n += std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                         static_cast<const uint8_t*>(b->pixels) + y * b->pitch,
                         size_t(a->w) * 4) != 0;
    return n;
}

// A folder holding links to the given pictures of `from` and nothing else: no shipped copies.
fs::path Without(const std::string& test, const fs::path& from,
                 const std::vector<std::string>& files) {
    fs::path dir = TestFolder(test);
    for (const std::string& f : files) fs::create_symlink(fs::absolute(from / f), dir / f);
    return dir;
}

struct Software {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
};

// Each shipped copy, decoded, is the copy a cache with no shipped copies makes from the picture
// at the same size: a change to the art, the scaler or the encoder shows here. And every
// full-screen picture large enough to be let go has one, at the default window's size.
TEST(ShippedCopies, EachIsTheCopyTheWindowMakesFromThePicture) {
    std::ifstream in(kArt / "sprites.json");
    if (!in) GTEST_SKIP() << "the generated art is not built (target game_art)";
    const nlohmann::json manifest = nlohmann::json::parse(in);
    Software sw;
    ASSERT_TRUE(sw.renderer);
    int checked = 0;
    for (const auto& sprite : manifest["sprites"]) {
        const int w = sprite["width"], h = sprite["height"];
        if (w != 1080 || h != 1920) continue;
        const std::string name = sprite["name"];
        const fs::path shipped = kArt / "drawn" / "540x960" / (name + ".png");
        ASSERT_TRUE(fs::exists(shipped)) << name;
        Log log;
        SdlSpriteCache made(sw.renderer.get(),
                            Without("ShippedCopiesEach", kArt, {sprite["file"].get<std::string>()}),
                            log);
        SDL_Surface* copy = made.ScaledSurface(name, 540, 960);
        ASSERT_EQ(made.sourceDecodes(), 1) << name << ": made from the picture";
        ASSERT_EQ(made.shippedDecodes(), 0) << name;
        std::string error;
        SurfacePtr decoded = Argb(DecodePng(shipped.string().c_str(), error));
        ASSERT_TRUE(decoded) << name << ": " << error;
        EXPECT_EQ(DifferingRows(copy, decoded.get()), 0) << name;
        ++checked;
    }
    EXPECT_GE(checked, 3) << "bg_loading, bg_home and bg_battle at least";
}

// A large picture, with a copy of it shipped at 300 x 200 as the build makes it; a picture
// whose shipped copy is not a picture, and one whose shipped copy has another size.
struct Fixture {
    fs::path dir, plain;
    Software sw;
    // `test`: the test's own folders (tests run side by side).
    explicit Fixture(const std::string& test) {
        dir = TestFolder(test);
        SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 1024; ++x)
                static_cast<Uint32*>(pic->pixels)[y * (pic->pitch / 4) + x] =
                    0xFF000000u | Uint32(x % 256) << 16 | Uint32(y % 256) << 8 | Uint32(x ^ y);
        std::string png, error;
        EXPECT_TRUE(EncodePng(pic.get(), png, error)) << error;
        for (const char* name : {"wide", "broken", "odd"})
            std::ofstream(dir / (std::string(name) + ".png"), std::ios::binary) << png;
        plain = Without(test + "Plain", dir, {"wide.png", "broken.png", "odd.png"});
        Log log;
        SdlSpriteCache maker(sw.renderer.get(), plain, log);
        fs::create_directories(dir / "drawn" / "300x200");
        EXPECT_TRUE(EncodePng(maker.ScaledSurface("wide", 300, 200), png, error)) << error;
        std::ofstream(dir / "drawn" / "300x200" / "wide.png", std::ios::binary) << png;
        std::ofstream(dir / "drawn" / "300x200" / "broken.png", std::ios::binary) << "not a png";
        EXPECT_TRUE(EncodePng(maker.ScaledSurface("odd", 30, 20), png, error)) << error;
        std::ofstream(dir / "drawn" / "300x200" / "odd.png", std::ios::binary) << png;
        // Not a size: ignored.
        fs::create_directories(dir / "drawn" / "notes");
        std::ofstream(dir / "drawn" / "notes" / "wide.png", std::ios::binary) << png;
    }
    // The copy made from the picture itself.
    SurfacePtr Reference(const char* name, int w, int h) {
        Log log;
        SdlSpriteCache cache(sw.renderer.get(), plain, log);
        SurfacePtr copy(SDL_DuplicateSurface(cache.ScaledSurface(name, w, h)));
        return copy;
    }
};

// A copy at its shipped size decodes the shipped copy, not the picture; any other size, or a
// picture held because it is drawn straight at changing sizes, makes its copy as before; a
// shipped copy that cannot be used gets a warning and the copy is made from the picture. The
// pixels are the same every way.
TEST(ShippedCopies, ACopyAtItsShippedSizeNeverDecodesThePicture) {
    Fixture f("ShippedCopiesSizes");
    ASSERT_TRUE(f.sw.renderer);
    struct Case {
        const char* what;
        const char* name;
        int w, h;
        bool drawnStraightFirst;
        bool ships;
        int sourceDecodes, shippedDecodes, warnings;
    };
    const Case cases[] = {
        {"at its shipped size", "wide", 300, 200, false, true, 0, 1, 0},
        {"at another size", "wide", 301, 200, false, false, 1, 0, 0},
        {"held, drawn straight at changing sizes", "wide", 300, 200, true, true, 1, 0, 0},
        {"a shipped copy that does not decode", "broken", 300, 200, false, true, 1, 0, 1},
        {"a shipped copy of another size", "odd", 300, 200, false, true, 1, 0, 1},
    };
    for (const Case& c : cases) {
        Log log;
        SdlSpriteCache cache(f.sw.renderer.get(), f.dir, log);
        EXPECT_EQ(cache.Ships(c.name, c.w, c.h), c.ships) << c.what;
        EXPECT_EQ(cache.HasCopy(c.name, c.w, c.h), c.ships) << c.what;
        EXPECT_FALSE(cache.HasKeptCopy(c.name, c.w, c.h)) << c.what;
        if (c.drawnStraightFirst) {
            ASSERT_NE(cache.Source(c.name), nullptr) << c.what;
        }
        SDL_Surface* pixels = cache.ScaledSurface(c.name, c.w, c.h);
        SurfacePtr reference = f.Reference(c.name, c.w, c.h);
        EXPECT_EQ(DifferingRows(pixels, reference.get()), 0) << c.what;
        EXPECT_EQ(cache.sourceDecodes(), c.sourceDecodes) << c.what;
        EXPECT_EQ(cache.largeDecodes(), c.sourceDecodes) << c.what;
        EXPECT_EQ(cache.shippedDecodes(), c.shippedDecodes) << c.what;
        int warned = 0;
        for (const LogLine& line : log.Lines())
            warned += line.text.find("shipped at 300x200") != std::string::npos;
        EXPECT_EQ(warned, c.warnings) << c.what;
        // A shipped copy found wanting is not tried again: the next copy comes from the picture.
        EXPECT_EQ(cache.Ships(c.name, c.w, c.h), c.ships && c.warnings == 0) << c.what;
    }
}

// Takes in the decode under way (a worker thread's, so its end is not on any clock).
void FinishDecode(SdlSpriteCache& cache) {
    while (cache.prefetching()) {
        if (cache.Advance()) break;
        std::this_thread::yield();
    }
}

// The scene behind the loading screen opens with the picture at its shipped size: the copy is
// decoded ahead and kept until it opens, and its first draw takes it as it is (in the format
// that draw asks for) with nothing decoded then; a picture opening at another size is decoded
// ahead whole, as before.
TEST(ShippedCopies, ThePrefetchOfAScreenDecodesTheShippedCopy) {
    Fixture f("ShippedCopiesPrefetch");
    ASSERT_TRUE(f.sw.renderer);
    struct Case {
        const char* what;
        Vec2 size;  // in canvas units; the window draws at half
        int sourceDecodes, shippedDecodes;
    };
    const Case cases[] = {
        {"opening at the shipped size", {600, 400}, 0, 1},
        {"opening at another size", {604, 400}, 1, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.scenes().Register(0, "Loading", [](Scene& s) { s.CreateObject("bar"); });
        engine.scenes().Register(1, "Game", [&](Scene& s) {
            GameObject* home = s.CreateObject("ScreenHome");
            GameObject* bg = home->CreateChild("bg");
            bg->transform.sizeDelta = c.size;
            bg->AddComponent<Image>()->SetSprite("wide");
        });
        ASSERT_TRUE(engine.scenes().LoadScene(0));
        auto op = engine.scenes().LoadSceneAsync(1);
        ASSERT_TRUE(op);
        op->allowSceneActivation = false;
        engine.StepFrame();
        ASSERT_NE(engine.scenes().pendingScene(), nullptr);
        Log log;
        SdlSpriteCache cache(f.sw.renderer.get(), f.dir, log);
        ScenePrefetch prefetch;
        const int w = int(c.size.x / 2), h = int(c.size.y / 2);
        // Longer than an unused copy is kept.
        for (uint64_t frame = 1; frame <= 2 * CacheBudgets::kUnusedFrames; ++frame) {
            cache.SetNow(frame);
            cache.DropUnused();
            prefetch.Frame(engine.scenes().pendingScene(), cache, 0.5f);
            FinishDecode(cache);
        }
        EXPECT_EQ(cache.sourceDecodes(), c.sourceDecodes) << c.what;
        EXPECT_EQ(cache.shippedDecodes(), c.shippedDecodes) << c.what;
        EXPECT_EQ(cache.HasKeptCopy("wide", w, h), c.shippedDecodes == 1) << c.what;
        // The first frame: the copy drawn opaque, in the window's own format where it can be.
        const int scaled = cache.scaleCount();
        ASSERT_NE(cache.Scaled("wide", w, h, nullptr, true), nullptr) << c.what;
        EXPECT_EQ(cache.sourceDecodes(), c.sourceDecodes) << c.what;
        EXPECT_EQ(cache.shippedDecodes(), c.shippedDecodes) << c.what;
        EXPECT_EQ(cache.scaleCount(), scaled + (c.sourceDecodes ? 1 : 0)) << c.what;
        SurfacePtr reference = f.Reference("wide", w, h);
        EXPECT_EQ(DifferingRows(cache.ScaledSurface("wide", w, h), reference.get()), 0) << c.what;
    }
}

// The game's window from its launch through the loading screen (which decodes the home screen's
// pictures ahead), the home screen and team setup (the battle background and its two cover
// bands), drawn with the shipped copies and without them: the same pixels on every frame, and
// with them no background is ever decoded at its full size.
TEST(ShippedCopies, TheWindowDrawsTheSameFramesWithThemAndNeverDecodesABackground) {
    if (!fs::exists(kArt / "drawn" / "540x960"))
        GTEST_SKIP() << "the generated art is not built (target drawn_copies)";
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(kArt))
        if (e.is_regular_file()) files.push_back(e.path().filename().string());
    const fs::path plain = Without("ShippedCopiesWindow", kArt, files);

    auto dir = TestFolder("ShippedCopiesGame");
    Engine e;
    headless_game::Register(e, dir / "data");
    e.scenes().LoadScene(0);
    if (!e.Get<SpriteRegistry>().Has("bg_loading"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    struct Target {
        SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888)};
        RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
        std::unique_ptr<SdlCanvasRenderer> canvas;
        ScenePrefetch prefetch;
        Target(const fs::path& art, Log& log) {
            SdlOptions o = SdlOptions{}.Resolved();
            o.artDir = art;
            canvas = std::make_unique<SdlCanvasRenderer>(renderer.get(), o, log);
            canvas->SetOutputFormat(SDL_PIXELFORMAT_RGB888);
            canvas->SetTargetSurface(surface.get());
        }
    };
    Target with(kArt, e.log()), without(plain, e.log());
    ASSERT_TRUE(with.renderer && without.renderer);
    const Letterbox box = Letterbox::Fit(540, 960);
    DrawList list;
    int frame = 0;
    bool homeBackgroundAhead = false;
    auto step = [&]() {
        e.StepFrame();
        list.Build(e);
        for (Target* t : {&with, &without}) {
            t->canvas->Draw(list.commands(), box);
            SDL_RenderFlush(t->renderer.get());
            t->prefetch.Frame(e.scenes().pendingScene(), t->canvas->sprites(), box.scale);
            FinishDecode(t->canvas->sprites());
        }
        for (const std::string& name : with.prefetch.names())
            homeBackgroundAhead |= name == "bg_home";
        long differ = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                differ += (static_cast<const Uint32*>(with.surface->pixels)[y * 540 + x] ^
                           static_cast<const Uint32*>(without.surface->pixels)[y * 540 + x]) &
                          0x00FFFFFFu;
        ++frame;
        return differ == 0;
    };
    // Launch, the loading screen, and the home screen once it has settled.
    int homeFrames = 0;
    while (frame < 60 * 15 && homeFrames < 30) {
        ASSERT_TRUE(step()) << "frame " << frame;
        if (headless_game::HomeShown(e)) ++homeFrames;
    }
    ASSERT_EQ(homeFrames, 30) << "the home screen never showed";
    EXPECT_TRUE(homeBackgroundAhead) << "the loading screen decodes the home screen's ahead";
    auto* ui = e.FindObjectOfType<UIManager>();
    ui->HideScreen<ScreenHome>();
    ui->ShowScreen<ScreenHomeBattle>();
    for (int i = 0; i < 45; ++i) ASSERT_TRUE(step()) << "team setup, frame " << i;
    ASSERT_TRUE(e.FindObject("ScreenHomeBattle/bandTop")) << "team setup shows its bands";

    SdlSpriteCache& shipped = with.canvas->sprites();
    EXPECT_EQ(shipped.largeDecodes(), 0);
    EXPECT_GE(shipped.shippedDecodes(), 3) << "bg_loading, bg_home and bg_battle";
    EXPECT_GE(without.canvas->sprites().largeDecodes(), 3);
    EXPECT_EQ(without.canvas->sprites().shippedDecodes(), 0);
}

}  // namespace
