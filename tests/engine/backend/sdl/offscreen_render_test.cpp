/*
 * Renders small scenes without a window and checks single pixels, counts of painted pixels and
 * cache counters. The fixture writes its art to a folder, builds a canvas in an Engine and points
 * an SdlOffscreenRenderer at both. A test adds objects, calls Render to step the engine and draw,
 * then reads the result through At and Inked in canvas units, with the origin in the centre and y
 * upwards. One test goes through SdlScreenshotBackend instead and reads back the PNG it wrote.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/backend/sdl/SdlScreenshotBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShiny.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The background is black, so Inked does not count a black pixel that was really drawn. Tests that
// count pixels therefore use other colours.
constexpr Uint32 kClear = 0x000000;

// A canvas with a few known things on it, drawn at the full 1080 x 1920.
class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder takes the name of the running test, so tests in this fixture do not overwrite
        // each other's art or saved pictures.
        dir = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        art = dir / "art";
        std::filesystem::create_directories(art);
        WritePng(art / "blue.png", 64, 64, 0x2040E0);
        WritePng(art / "halfgreen.png", 64, 64, 0x20C040, true);
        canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>()->FitToScreen();
        // The renderer gets the engine's own log, which lets a test count its warnings through
        // e.log().
        renderer = std::make_unique<SdlOffscreenRenderer>(OptionsFor(art, dir).Resolved(), e.log());
        ASSERT_TRUE(renderer->ok());
    }

    // Inside the fixture this name hides engine::Rect. The position is relative to the parent,
    // which is the canvas unless another is given.
    GameObject* Rect(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = (parent ? parent : canvas)->CreateChild(name);
        go->transform.localPosition = {pos.x, pos.y, 0};
        go->transform.sizeDelta = size;
        return go;
    }
    // Without a sprite name the image is a plain rectangle of its colour; with one, the colour
    // multiplies the sprite's.
    Image* MakeImage(const std::string& name, Vec2 pos, Vec2 size, Color color,
                     const std::string& sprite = "") {
        Image* img = Rect(name, pos, size)->AddComponent<Image>();
        img->color = color;
        if (!sprite.empty()) {
            // Through the registry, which keeps the name the sprite views.
            auto& sprites = e.Get<SpriteRegistry>();
            sprites.Register(sprite, 64, 64);
            img->sprite = sprites.Get(sprite);
        }
        return img;
    }
    Text* MakeText(const std::string& name, Vec2 pos, Vec2 size, const std::string& text) {
        Text* t = Rect(name, pos, size)->AddComponent<Text>();
        t->text = text;
        t->fontSize = 80;
        return t;
    }

    // The engine steps before the drawing, so changes a test made to its objects have been through
    // a frame when they are painted.
    void Render() {
        e.StepFrame();
        renderer->Render(e);
    }
    // The colour (0xRRGGBB) at a canvas point.
    Uint32 At(Vec2 canvasPoint) {
        // Moves the origin to the top left and turns y round: canvas (300, 600) is read at pixel
        // (840, 360). Using floor instead of a bare cast keeps points just left of or above the
        // frame from being pulled into pixel 0.
        return Rgb(renderer->PixelAt(int(std::floor(canvasPoint.x + 540)),
                                     int(std::floor(960 - canvasPoint.y))));
    }
    // Pixels in a canvas rectangle (centre, size) that are not the clear colour, and their mean x.
    int Inked(Vec2 centre, Vec2 size, float* meanX = nullptr) {
        // The far edges are left out, so rectangles that touch share no pixels. A centre of (0,
        // -200) and a size of 800 x 200 scan x from 140 to 939 and y from 1060 to 1259.
        int n = 0;
        double sum = 0;
        for (int y = int(960 - centre.y - size.y / 2); y < int(960 - centre.y + size.y / 2); ++y)
            for (int x = int(centre.x + 540 - size.x / 2); x < int(centre.x + 540 + size.x / 2);
                 ++x)
                if (Rgb(renderer->PixelAt(x, y)) != kClear) {
                    ++n;
                    sum += x - 540;
                }
        // An empty rectangle gives a mean of 0, the same as a centred picture, so check the
        // returned count before relying on the mean.
        if (meanX) *meanX = n ? float(sum / n) : 0.f;
        return n;
    }
    void Save(const std::string& name) {
        std::string error;
        EXPECT_TRUE(renderer->SavePng(dir / (name + ".png"), error)) << error;
    }

    // The engine is declared first and so destroyed last, after the renderer that was given its
    // log.
    Engine e;
    std::filesystem::path dir, art;
    GameObject* canvas = nullptr;
    std::unique_ptr<SdlOffscreenRenderer> renderer;
};

TEST_F(OffscreenRenderTest, DrawsImagesAndTextWhereTheSceneHasThem) {
    MakeImage("red", {-300, 600}, {200, 200}, Color::Hex(0xE02020));
    MakeImage("blue", {300, 600}, {300, 150}, Color::White(), "blue");
    MakeImage("tinted", {300, 200}, {200, 200}, Color::Hex(0x808080), "blue");
    MakeText("hello", {0, -200}, {800, 200}, "Hello, lab!");
    Render();
    Save("scene");

    EXPECT_EQ(At({-300, 600}), 0xE02020u);
    // The square covers x from -400 to -200 and y from 500 to 700, so its first pixel column is
    // 140. This point reads column 141 and the next one column 139.
    EXPECT_EQ(At({-399, 699}), 0xE02020u);  // just inside the corner
    EXPECT_EQ(At({-401, 600}), kClear);     // just outside
    EXPECT_EQ(At({300, 600}), 0x2040E0u);
    // The box reaches 75 above its centre at 600, and 680 is 80 above it.
    EXPECT_EQ(At({300, 680}), kClear);  // the sprite is stretched to 300 x 150, not 64 x 64
    // The tint multiplies the sprite's colour.
    Uint32 tinted = At({300, 200});
    // 0x20 * 0x80 / 255 is 16 for red and 0xE0 * 0x80 / 255 is 112 for blue; the margin of 2
    // allows for rounding in the blend.
    EXPECT_NEAR(int(tinted >> 16 & 255), 0x20 * 0x80 / 255, 2);
    EXPECT_NEAR(int(tinted & 255), 0xE0 * 0x80 / 255, 2);
    EXPECT_GT(Inked({0, -200}, {800, 200}), 2000);  // the text is drawn ...
    EXPECT_EQ(Inked({0, -400}, {800, 100}), 0);     // ... and stays in its box
    EXPECT_EQ(At({0, 0}), kClear);
}

TEST_F(OffscreenRenderTest, TextFollowsItsAlignmentAndColour) {
    Text* left = MakeText("left", {0, 400}, {1000, 150}, "Left");
    left->alignment = Text::Alignment::MiddleLeft;
    left->color = Color::Hex(0x20E020);
    Text* right = MakeText("right", {0, 0}, {1000, 150}, "Right");
    right->alignment = Text::Alignment::MiddleRight;
    Render();
    Save("aligned");
    float lx = 0, rx = 0;
    // These stop the test when too little text was drawn, as a mean taken from a few stray pixels
    // would say nothing about alignment.
    ASSERT_GT(Inked({0, 400}, {1000, 150}, &lx), 500);
    ASSERT_GT(Inked({0, 0}, {1000, 150}, &rx), 500);
    EXPECT_LT(lx, -300.f);
    EXPECT_GT(rx, 300.f);
    // Green text has no red in it.
    bool sawGreen = false;
    // Walks the left half of the box along its middle row until it meets a strongly green pixel.
    // Fainter pixels on the way are glyph edges mixed with black, and they must be low in red as
    // well.
    for (int x = 40; x < 540 && !sawGreen; ++x) {
        Uint32 c = Rgb(renderer->PixelAt(x, 960 - 400));
        if (c != kClear) {
            EXPECT_LT(int(c >> 16 & 255), 0x30);
            sawGreen = (c >> 8 & 255) > 0x80;
        }
    }
    EXPECT_TRUE(sawGreen);
}

TEST_F(OffscreenRenderTest, WrappedTextStaysInsideItsWidthAndAutoSizeShrinksToFit) {
    const std::string words = "a long sentence that cannot fit on one line of this box";
    Text* wrapped = MakeText("wrapped", {0, 500}, {400, 600}, words);
    wrapped->fontSize = 50;
    Text* fitted = MakeText("fitted", {0, -500}, {500, 80}, words);
    fitted->autoSize = true;
    fitted->fontSizeMin = 10;
    fitted->fontSizeMax = 90;
    // With wrapping off, a smaller font is the one way left for the sentence to fit in the box.
    fitted->wrap = false;
    Render();
    Save("wrapped");
    EXPECT_GT(Inked({0, 500}, {400, 600}), 3000);
    // The strips on each side run from 300 to 400 units from the centre, while the text box ends
    // at 200.
    EXPECT_EQ(Inked({-350, 500}, {100, 600}), 0);
    EXPECT_EQ(Inked({350, 500}, {100, 600}), 0);
    EXPECT_GT(Inked({0, -500}, {500, 80}), 500);
    // Counting a larger area around the box must find no more pixels than the box itself, which
    // shows that nothing spilled over any edge.
    EXPECT_EQ(Inked({0, -500}, {1080, 200}), Inked({0, -500}, {500, 80}));
}

TEST_F(OffscreenRenderTest, FillAmountCutsTheImage) {
    // A quarter of 400 units from the left leaves x from -500 to -400 painted, so -450 is inside
    // and the centre at -300 is not.
    Image* h = MakeImage("h", {-300, 500}, {400, 200}, Color::Hex(0xE0E020));
    h->type = Image::Type::Filled;
    h->fillMethod = Image::FillMethod::Horizontal;
    h->fillOrigin = Image::Left;
    h->fillAmount = 0.25f;
    // This one has a sprite, so the cut is tried on a picture as well as on plain colours. Half of
    // 400 from the top leaves y from 500 to 700.
    Image* v = MakeImage("v", {300, 500}, {200, 400}, Color::Hex(0xE0E020), "blue");
    v->type = Image::Type::Filled;
    v->fillMethod = Image::FillMethod::Vertical;
    v->fillOrigin = Image::Top;
    v->fillAmount = 0.5f;
    Image* r = MakeImage("r", {0, -300}, {400, 400}, Color::Hex(0x20E0E0));
    r->type = Image::Type::Filled;
    r->fillMethod = Image::FillMethod::Radial360;
    r->fillOrigin = Image::Origin360Top;
    r->fillClockwise = true;
    r->fillAmount = 0.25f;
    Render();
    Save("fills");

    EXPECT_NE(At({-450, 500}), kClear);  // the left quarter
    EXPECT_EQ(At({-300, 500}), kClear);
    EXPECT_NE(At({300, 650}), kClear);  // the top half
    EXPECT_EQ(At({300, 350}), kClear);
    // The three points lie in different quarters around the centre (0, -300). A fill that ran the
    // other way would paint the top-left one instead.
    EXPECT_NE(At({100, -200}), kClear);  // clockwise from the top: the top-right quarter
    EXPECT_EQ(At({-100, -200}), kClear);
    EXPECT_EQ(At({100, -400}), kClear);
}

TEST_F(OffscreenRenderTest, RotationFlipAndGroupAlphaApply) {
    Image* rot = MakeImage("rot", {-300, 500}, {300, 300}, Color::Hex(0xE02020));
    rot->gameObject->transform.localEulerAngles = {0, 0, 45};
    Image* flipped = MakeImage("flip", {300, 500}, {300, 300}, Color::White(), "halfgreen");
    flipped->gameObject->transform.localScale = {-1, 1, 1};
    Image* faded = MakeImage("faded", {0, -300}, {300, 300}, Color::Hex(0xFFFFFF));
    faded->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Render();
    Save("transforms");

    EXPECT_EQ(At({-300, 500}), 0xE02020u);
    // Turned by 45 degrees, the square of 300 reaches 150 * 1.414, about 212 units, straight up
    // from its centre but no longer covers its old corners. That is why (-300, 700) is painted and
    // (-440, 640) is empty.
    EXPECT_EQ(At({-440, 640}), kClear);     // the unrotated corner is empty now
    EXPECT_EQ(At({-300, 700}), 0xE02020u);  // the rotated corner points up
    // The green half of the sprite is on its left; mirrored, it shows on the right.
    EXPECT_EQ(At({220, 500}), kClear);
    EXPECT_NE(At({380, 500}), kClear);
    // White at half alpha over the black background comes to about 128.
    EXPECT_NEAR(int(At({0, -300}) & 255), 128, 2);
}

TEST_F(OffscreenRenderTest, AMissingSpriteShowsAPlaceholderAndWarnsOnce) {
    // MakeImage registers the name, so the scene has a sprite to ask for, but no PNG with that
    // name was written.
    MakeImage("ghost", {0, 0}, {320, 320}, Color::White(), "no_such_sprite");
    Render();
    // The second frame asks for the same missing picture again, and the log must still hold one
    // warning for it.
    Render();
    Save("placeholder");
    std::set<Uint32> colours;
    // Samples a grid instead of fixed points, so the test does not depend on where the
    // placeholder's colours fall.
    for (int y = -150; y < 150; y += 8)
        for (int x = -150; x < 150; x += 8) colours.insert(At({float(x), float(y)}));
    EXPECT_TRUE(colours.count(0xFF00FFu));
    EXPECT_TRUE(colours.count(0x000000u));
    EXPECT_EQ(e.log().Count("no_such_sprite"), 1);
}

TEST_F(OffscreenRenderTest, DissolveEatsThePictureAndShineLightsABand) {
    Image* d = MakeImage("dissolving", {-270, 400}, {400, 400}, Color::Hex(0x2040E0));
    auto* dissolve = d->gameObject->AddComponent<UIDissolve>();
    dissolve->effectFactor = 0.5f;
    dissolve->edgeColor = Color::Hex(0xFFA000);
    Image* gone = MakeImage("gone", {270, 400}, {400, 400}, Color::Hex(0x2040E0));
    // A factor of 1 is the end of the effect, where not one pixel may remain.
    gone->gameObject->AddComponent<UIDissolve>()->effectFactor = 1.f;
    Image* s = MakeImage("shiny", {0, -400}, {600, 300}, Color::Hex(0x404040));
    s->gameObject->AddComponent<UIShiny>()->effectFactor = 0.5f;
    Render();
    Save("effects");

    int total = 400 * 400, left = Inked({-270, 400}, {400, 400});
    // The limits are wide, 32000 to 128000 of 160000 pixels, because the pattern decides how many
    // go at half way; the test asks just that the picture is partly eaten.
    EXPECT_GT(left, total / 5);
    EXPECT_LT(left, total * 4 / 5);
    EXPECT_EQ(Inked({270, 400}, {400, 400}), 0);
    int brighter = 0, plain = 0;
    // One row across the image must hold both lit pixels and pixels of the untouched colour, which
    // tells a band from a general brightening.
    for (int x = -290; x < 290; x += 4) {
        Uint32 c = At({float(x), -400});
        if ((c & 255) > 0x60) ++brighter;
        if (c == 0x404040u) ++plain;
    }
    EXPECT_GT(brighter, 5);
    EXPECT_GT(plain, 5);
}

TEST_F(OffscreenRenderTest, TheScreenshotBackendWritesAFullSizePng) {
    MakeImage("red", {0, 0}, {200, 200}, Color::Hex(0xE02020));
    SdlScreenshotBackend backend(OptionsFor(art, dir));
    ASSERT_TRUE(backend.Init(e));
    EXPECT_TRUE(backend.CanScreenshot());
    EXPECT_EQ(backend.FrameLength(), e.fixedDelta);
    e.StepFrame();
    std::string error;
    // The folder "sub" has not been made here, so the screenshot has to create it.
    auto file = dir / "sub" / "shot.png";
    ASSERT_TRUE(backend.Screenshot(file, error)) << error;
    SurfacePtr png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    // A loaded PNG can come in another pixel layout, such as 3 bytes per pixel, so it is converted
    // before being read as 32-bit values.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto px = [&](int x, int y) {
        return Rgb(static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x]);
    };
    EXPECT_EQ(px(540, 960), 0xE02020u);
    EXPECT_EQ(px(100, 100), kClear);

    // No folders can be created under /proc, so this save must fail and must say why in error.
    EXPECT_FALSE(backend.Screenshot("/proc/no/such/place.png", error));
    EXPECT_FALSE(error.empty());
    backend.Shutdown();
    // A repeated Shutdown has to do no harm.
    backend.Shutdown();
}

TEST_F(OffscreenRenderTest, ASteadyFrameRescalesNothing) {
    for (int i = 0; i < 10; ++i)
        MakeImage("img" + std::to_string(i), {-400.f + 90 * i, 0}, {80, 120}, Color::White(),
                  "blue");
    MakeText("t", {0, 500}, {800, 100}, "Steady");
    Render();
    // Taken after the first frame, which fills the caches. The check for at least 1 below keeps
    // the later comparison from passing on a counter that never moves.
    int scaled = renderer->canvas().sprites().scaleCount();
    int texts = renderer->canvas().texts().renderCount();
    EXPECT_GE(scaled, 1);
    // The scene stays the same through five more frames, so both counters must stand still; any
    // growth means pictures or text are being made again per frame.
    for (int i = 0; i < 5; ++i) Render();
    EXPECT_EQ(renderer->canvas().sprites().scaleCount(), scaled);
    EXPECT_EQ(renderer->canvas().texts().renderCount(), texts);
}

}  // namespace
