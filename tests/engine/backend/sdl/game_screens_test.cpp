/*
 * Runs the game without a visible window and checks what it draws and what it saves. The fixture
 * gives each test its own data folder, an engine and a screenshot backend with scene 0 loaded. Its
 * tests step frames until the wanted screen is up, then read pixels back from the offscreen
 * renderer, either with and without one object or at two places in a single frame. The last test
 * stands apart from the fixture: it drives the window backend through its event queue and follows
 * a quit event to the preference file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/backend/sdl/SdlScreenshotBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The real game, headless, with screenshots drawn from the generated art.
class GameScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        headless_game::Register(e, dir / "data");
        backend = std::make_unique<SdlScreenshotBackend>(SdlOptions{});
        // A fatal failure here keeps the test body from running, so the tests can use the backend
        // without checking it.
        ASSERT_TRUE(backend->Init(e));
        e.scenes().LoadScene(0);
    }
    bool HomeShown() { return headless_game::HomeShown(e); }
    // Draws the frame (saved for looking at), then again without the object, and answers
    // which share of the object's rectangle the object changed.
    double ChangedShare(const std::string& path, const std::string& shot) {
        std::string error;
        EXPECT_TRUE(backend->Screenshot(dir / (shot + ".png"), error)) << error;
        GameObject* go = e.FindObject(path);
        // ASSERT_NE would not compile in a function that returns a value, so a missing object is
        // reported here and the next line returns a share of 0.
        EXPECT_NE(go, nullptr) << path;
        if (!go) return 0;
        Rect r = go->transform.WorldBounds();
        const SdlOffscreenRenderer* o = backend->offscreen();
        std::vector<Uint32> with;
        auto sample = [&](auto&& visit) {
            // Canvas units have their origin in the centre with y upwards, pixels theirs at the
            // top left, so canvas (0, 0) is read at pixel (540, 960). The inset of 2 keeps samples
            // off the edges: a 100 by 40 rectangle gives 24 by 9, or 216 samples.
            for (float y = r.yMin + 2; y < r.yMax() - 2; y += 4)
                for (float x = r.xMin + 2; x < r.xMax() - 2; x += 4)
                    visit(o->PixelAt(int(x + 540), int(960 - y)));
        };
        sample([&](Uint32 c) { with.push_back(c); });
        go->SetActive(false);
        backend->offscreen()->Render(e);
        // The picture without the object is already rendered, so the object can come back before
        // the second sampling, and later steps find the scene as it was.
        go->SetActive(true);
        size_t i = 0, changed = 0;
        // Both passes visit the same points in the same order, which is what lets a running index
        // pair each colour with its earlier one.
        sample([&](Uint32 c) { changed += c != with[i++]; });
        // A rectangle too small to hold a sample counts as unchanged instead of dividing by zero.
        return with.empty() ? 0 : double(changed) / double(with.size());
    }

    Engine e;
    std::filesystem::path dir;
    // Declared after the engine, so it is destroyed before the engine it was initialised with.
    std::unique_ptr<SdlScreenshotBackend> backend;
};

TEST_F(GameScreensTest, TheLoadingAndHomeScreensAreDrawnWhereTheSceneHasThem) {
    if (!e.Get<SpriteRegistry>().Has("bg_loading"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    for (int i = 0; i < 10; ++i) e.StepFrame();
    EXPECT_GT(ChangedShare("LoadingControl/sliderBack", "loading"), 0.9);
    double title = ChangedShare("title", "loading");
    EXPECT_GT(title, 0.05);  // letters over the background ...
    EXPECT_LT(title, 0.8);   // ... not a filled box

    // At most 900 frames, so a game that never gets home fails the assertion below instead of
    // hanging.
    for (int i = 0; i < 60 * 15 && !HomeShown(); ++i) e.StepFrame();
    ASSERT_TRUE(HomeShown());
    for (int i = 0; i < 60; ++i) e.StepFrame();  // let the entrance tweens settle
    EXPECT_GT(ChangedShare("ScreenHome/btnCreate", "home"), 0.8);
    EXPECT_EQ(e.log().Count("No picture for sprite"), 0);
}

// Three red stars (star value 8) and three yellow ones (3) differ in colour only; the rarity
// tag on each card differs in what a greyscale picture shows.
TEST_F(GameScreensTest, CardsTellRaritiesApartInGreyscale) {
    if (!e.Get<SpriteRegistry>().Has("bg_loading"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    ASSERT_TRUE(headless_game::StepUntilHome(e));
    DataUser* user = shell::User();
    ASSERT_NE(user, nullptr);
    // The order matters: creature 79 has to land in cellItem#0 and 7 in cellItem#1, as the label
    // checks below expect.
    user->dataSave.savedCreatureList = {{79, MixType::Mix2}, {7, MixType::Mix2}};
    auto* ui = e.FindObjectOfType<UIManager>();
    ui->SwitchScreen<ScreenHomeBattle>(ui->FindScreen("ScreenHome"));
    for (int i = 0; i < 90; ++i) e.StepFrame();
    GameObject* epic = e.FindObject("ScreenHomeBattle/cellItem#0/rarityTag");
    GameObject* common = e.FindObject("ScreenHomeBattle/cellItem#1/rarityTag");
    ASSERT_TRUE(epic && common);
    EXPECT_EQ(e.FindObject("ScreenHomeBattle/cellItem#0/txtRarity")->GetComponent<Text>()->text,
              "Epic 8");
    EXPECT_EQ(e.FindObject("ScreenHomeBattle/cellItem#1/txtRarity")->GetComponent<Text>()->text,
              "Common 3");
    // The tutorial's hand would cover the first card.
    if (GameObject* hand = e.FindObject("ScreenHomeBattle/tutorialController"))
        hand->SetActive(false);
    std::string error;
    ASSERT_TRUE(backend->Screenshot(dir / "team.png", error)) << error;
    const SdlOffscreenRenderer* o = backend->offscreen();
    auto grey = [&](Vec2 p) {
        Uint32 c = o->PixelAt(int(p.x + 540), int(960 - p.y));
        // Weighted brightness from 0 to 255: pure red gives about 76 and pure yellow about 226.
        return 0.299 * double((c >> 16) & 0xff) + 0.587 * double((c >> 8) & 0xff) +
               0.114 * double(c & 0xff);
    };
    // Point by point across the two tags: the words differ where the letters do.
    const Rect a = epic->transform.WorldBounds(), b = common->transform.WorldBounds();
    // Equal widths let one offset from each tag's own corner name matching points on both.
    ASSERT_NEAR(a.width, b.width, 0.5f);
    int samples = 0, differing = 0;
    for (float y = 2; y < a.height - 2; y += 2)
        for (float x = 2; x < a.width - 2; x += 2) {
            ++samples;
            if (std::abs(grey({a.xMin + x, a.yMin + y}) - grey({b.xMin + x, b.yMin + y})) > 60)
                ++differing;
        }
    // Guards the division below and keeps the share from resting on a handful of points.
    ASSERT_GT(samples, 100);
    EXPECT_GT(double(differing) / samples, 0.08) << differing << " of " << samples;
}

TEST(GameWindow, ClosingTheWindowSavesTheUserRecord) {
    UseOffscreenVideo();
    auto dir = TestFolder("ClosingTheWindowSavesTheUserRecord");
    Engine e;
    GameOptions options;
    options.dataDir = (dir / "data").string();
    std::filesystem::create_directories(options.dataDir);
    RegisterGameScenes(e, options);
    SdlOptions o;
    o.dataDir = options.dataDir;
    o.audio = false;
    o.softwareRenderer = true;
    SdlBackend backend(o);
    ASSERT_TRUE(backend.Init(e));
    e.scenes().LoadScene(0);
    auto homeShown = [&] {
        auto* ui = e.FindObjectOfType<UIManager>();
        ScreenBase* home = ui ? ui->FindScreen("ScreenHome") : nullptr;
        return home && home->isShowing;
    };
    // The frame loop as the game runs it, on fixed frames so the test does not depend on speed.
    for (int i = 0; i < 60 * 15 && !homeShown(); ++i) {
        backend.PumpEvents();
        e.Step(e.fixedDelta);
    }
    ASSERT_TRUE(homeShown());
    auto file = std::filesystem::path(options.dataDir) / "prefs.json";
    // Loading may already have written preferences; with the file gone, one found at the end must
    // have been written after this point.
    std::filesystem::remove(file);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    while (!e.quitRequested()) {
        backend.PumpEvents();
        e.Step(e.fixedDelta);
    }
    // Sent while the backend is still up, once the loop has seen the quit request; the file is
    // read only after both calls.
    e.SendApplicationQuit();
    backend.Shutdown();

    std::ifstream in(file);
    ASSERT_TRUE(in) << "no preference file after quitting";
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("DataUser"), std::string::npos) << text.str().substr(0, 400);
}

}  // namespace
