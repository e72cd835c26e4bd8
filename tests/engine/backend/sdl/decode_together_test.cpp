// A frame's missing pictures decoded side by side on a few threads: the same pixels as decoded
// in turn, within the source pictures' budget, with the placeholder and its one warning for a
// picture that cannot be read, and nothing on a thread when there are none.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/DecodeBatch.h"
#include "engine/backend/sdl/DecodePool.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr size_t kMiB = CacheBudgets::kMiB;
constexpr int kW = 108, kH = 192;

Uint32& At(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// A picture with every alpha and colour across it, so pixels read or converted otherwise show.
void WriteGradient(const std::filesystem::path& file, int w, int h, Uint32 seed) {
    SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(pic);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            At(pic.get(), x, y) = Uint32((x * 7 + y * 3 + seed) % 256) << 24 |
                                  Uint32((x + seed) % 256) << 16 | Uint32((y * 5) % 256) << 8 |
                                  Uint32((x ^ y) % 256);
    ASSERT_EQ(IMG_SavePNG(pic.get(), file.string().c_str()), 0) << IMG_GetError();
}

// An opaque picture stored without alpha, as the backgrounds are.
void WriteRgb(const std::filesystem::path& file, int w, int h) {
    SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(pic);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(pic->pixels) + y * pic->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 3] = uint8_t(x * 3);
            row[x * 3 + 1] = uint8_t(y * 2);
            row[x * 3 + 2] = uint8_t(x + y);
        }
    }
    ASSERT_EQ(IMG_SavePNG(pic.get(), file.string().c_str()), 0) << IMG_GetError();
}

struct Target {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlCanvasRenderer> canvas;
    Target(const SdlOptions& options, Log& log) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas = std::make_unique<SdlCanvasRenderer>(renderer.get(), options, log);
        canvas->SetTargetSurface(surface.get());
    }
    void Frame(const std::vector<DrawCommand>& commands) {
        canvas->Draw(commands, Letterbox::Fit(kW, kH));
        SDL_RenderFlush(renderer.get());
    }
    long DifferFrom(const Target& other) const {
        long differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                differ += At(surface.get(), x, y) != At(other.surface.get(), x, y);
        return differ;
    }
};

// Stand-ins for the scene objects the commands come from: only compared, never read.
const int kObjects[16] = {};

DrawCommand Picture(const char* sprite, Rect r, int object, Color color = {1, 1, 1, 1}) {
    DrawCommand c = ImageCommand(sprite, r, color);
    c.object = reinterpret_cast<const GameObject*>(&kObjects[object]);
    return c;
}

SdlOptions Options(const std::filesystem::path& dir, int workers) {
    SdlOptions o = OptionsFor(dir, dir / "data").Resolved();
    o.decodeWorkers = workers;
    return o;
}

TEST(DecodePool, WorkersSuitTheMachinesCores) {
    const struct {
        unsigned cores;
        int workers;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {15, 4}, {64, 4}};
    for (const auto& c : cases) EXPECT_EQ(DecodePool::WorkersFor(c.cores), c.workers) << c.cores;
}

// Two jobs that each wait for the other to have started can only both end side by side; every
// job runs once, and Run returns once all have.
TEST(DecodePool, RunsEveryJobOnceSideBySideAndWaitsForAll) {
    DecodePool pool(3);
    ASSERT_EQ(pool.workers(), 3);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> runs(12);
        std::mutex m;
        std::condition_variable cv;
        int started = 0;
        bool together = true;
        pool.Run(runs.size(), [&](size_t i) {
            if (i < 2) {
                std::unique_lock lock(m);
                ++started;
                cv.notify_all();
                // Bounded, so a pool that runs them in turn fails rather than hangs.
                if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return started == 2; }))
                    together = false;
            }
            runs[i].fetch_add(1);
        });
        EXPECT_TRUE(together) << "round " << round;
        for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    }
    EXPECT_GT(pool.ranOnWorkers(), 0u);
}

TEST(DecodePool, WithoutWorkersTheCallerRunsEveryJobInTurn) {
    DecodePool pool(0);
    EXPECT_EQ(pool.workers(), 0);
    std::vector<std::thread::id> ranOn;
    pool.Run(5, [&](size_t i) {
        EXPECT_EQ(i, ranOn.size()) << "in turn";
        ranOn.push_back(std::this_thread::get_id());
    });
    ASSERT_EQ(ranOn.size(), 5u);
    for (std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(pool.ranOnWorkers(), 0u);
}

TEST(DecodeBatch, TakesThePicturesInDrawOrderThatFitTheRoomLeft) {
    const size_t icon = 256 * 256 * 4, background = 1080 * 1920 * 4;  // 8 MiB
    const struct {
        const char* what;
        std::vector<size_t> bytes;
        size_t room;
        std::vector<size_t> taken;
    } cases[] = {
        {"several small pictures", {icon, icon, icon, icon}, 12 * kMiB, {0, 1, 2, 3}},
        {"a background among them", {icon, background, icon, icon}, 12 * kMiB, {0, 1, 2, 3}},
        {"more than the budget: room stays for the background decoded when drawn",
         {background, icon, background, icon},
         12 * kMiB,
         {1, 3}},
        {"room stays for a small one left out",
         {background, icon, icon, icon},
         8 * kMiB + 2 * icon,
         {0, 1}},
        {"a background that fits nowhere beside what the frame holds: nothing ahead to be pushed "
         "out",
         {icon, background, icon},
         4 * kMiB,
         {}},
        {"exactly the room", {4 * kMiB, 4 * kMiB}, 8 * kMiB, {0, 1}},
        {"a picture that cannot be read holds nothing", {0, icon, 0}, icon, {0, 1, 2}},
        {"no room", {icon, icon}, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<size_t> taken = PlanDecodeBatch(c.bytes, c.room);
        EXPECT_EQ(taken, c.taken) << c.what;
        size_t total = 0, largestLeft = 0;
        for (size_t i = 0; i < c.bytes.size(); ++i) {
            if (std::find(taken.begin(), taken.end(), i) != taken.end())
                total += c.bytes[i];
            else
                largestLeft = std::max(largestLeft, c.bytes[i]);
        }
        EXPECT_LE(total, c.room) << c.what;
        if (!taken.empty()) {
            EXPECT_LE(total + largestLeft, c.room) << c.what;
        }
    }
}

TEST(DecodeBatch, ReadsThePictureSizeFromTheHeaderAlone) {
    auto dir = TestFolder("DecodeBatchHeader");
    WriteRgb(dir / "wide.png", 300, 20);
    { std::ofstream(dir / "broken.png") << "not a picture at all, just text"; }
    int w = 0, h = 0;
    EXPECT_TRUE(PngSize((dir / "wide.png").string().c_str(), w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 20);
    EXPECT_FALSE(PngSize((dir / "broken.png").string().c_str(), w, h));
    EXPECT_FALSE(PngSize((dir / "absent.png").string().c_str(), w, h));
}

// A screen's first frame and the next ones, drawn by a renderer that decodes its missing
// pictures side by side and by one that decodes each in turn as it draws it: the same pixels.
TEST(DecodeTogether, AFrameDecodedSideBySideHasThePixelsOfOneDecodedInTurn) {
    auto dir = TestFolder("DecodeTogetherPixels");
    WriteRgb(dir / "bg.png", 216, 384);
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (Uint32 i = 0; i < 6; ++i)
        WriteGradient(dir / (std::string(names[i]) + ".png"), 60 + 9 * i, 50 + 7 * i, i * 40);
    std::vector<DrawCommand> screen{Picture("bg", {-540, -960, 1080, 1920}, 0)};
    for (int i = 0; i < 6; ++i)
        screen.push_back(Picture(names[i],
                                 {-500.f + 160 * (i % 3), -600.f + 500 * (i / 3), 300, 260}, 1 + i,
                                 {1, 1, 1, i % 2 ? 0.6f : 1.f}));
    // A picture popping in: drawn from its own size while its size changes.
    auto popping = [&](float scale) {
        std::vector<DrawCommand> frame = screen;
        frame.push_back(Picture("e", {-200 * scale, -200 * scale, 400 * scale, 400 * scale}, 9));
        return frame;
    };

    Log log;
    Target together(Options(dir, 3), log), inTurn(Options(dir, 0), log);
    for (float scale : {-1.f, 0.5f, 0.7f, 0.9f, 1.f, 1.f}) {
        const std::vector<DrawCommand> frame = scale < 0 ? screen : popping(scale);
        together.Frame(frame);
        inTurn.Frame(frame);
        EXPECT_EQ(together.DifferFrom(inTurn), 0) << "scale " << scale;
    }
    EXPECT_EQ(together.canvas->sprites().decodedTogether(), 7u) << "the first frame's pictures";
    EXPECT_EQ(inTurn.canvas->sprites().decodedTogether(), 0u);
    EXPECT_EQ(inTurn.canvas->decodePool(), nullptr) << "no threads for a pool of 0";
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No picture"));
}

// What the batch keeps stays within the source pictures' budget beside what the frame holds:
// a background that does not fit is left to be decoded when drawn.
TEST(DecodeTogether, TheBatchStaysWithinTheSourcePicturesBudget) {
    auto dir = TestFolder("DecodeTogetherBudget");
    WriteRgb(dir / "bg.png", 400, 400);  // 625 KiB held
    WriteRgb(dir / "bg2.png", 300, 300);
    for (const char* name : {"held", "a", "b", "c"})
        WriteGradient(dir / (std::string(name) + ".png"), 100, 100, 7);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    // Room for the background beside the three small ones and the one held, not for both.
    const size_t budget = 400 * 400 * 4 + 4 * 100 * 100 * 4;
    SdlSpriteCache cache(renderer.get(), dir, log, CacheBudgets::kScaledPictures, budget);
    DecodePool pool(2);
    cache.SetNow(1);
    ASSERT_TRUE(cache.Has("held"));  // a picture the frame already holds takes room
    ASSERT_EQ(cache.DecodeTogether({"a", "bg", "held", "bg2", "b", "c"}, pool), 3u);
    EXPECT_TRUE(cache.HasSource("a"));
    EXPECT_FALSE(cache.HasSource("bg")) << "past the room left: decoded when drawn";
    EXPECT_FALSE(cache.HasSource("bg2"));
    EXPECT_TRUE(cache.HasSource("b"));
    EXPECT_TRUE(cache.HasSource("c"));
    EXPECT_TRUE(cache.HasSource("held")) << "nothing the frame uses was pushed out";
    EXPECT_LE(cache.sourceBytes() + 400 * 400 * 4, budget) << "room stays for the background";
    // A lone missing picture is decoded where it is drawn.
    EXPECT_EQ(cache.DecodeTogether({"bg", "a"}, pool), 0u);
}

// A picture that is not there, or not a picture, gets its placeholder and one warning when it
// is decoded in a batch, as when it is decoded alone, and the rest of the batch draws as usual.
TEST(DecodeTogether, AMissingOrBrokenPictureInABatchGetsItsPlaceholderAndOneWarning) {
    auto dir = TestFolder("DecodeTogetherBroken");
    WriteGradient(dir / "good.png", 80, 80, 3);
    WriteRgb(dir / "also.png", 90, 90);
    {
        // A PNG header and then nothing: the size reads, the pixels do not.
        std::ofstream broken(dir / "broken.png", std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    40,   0, 0, 0, 40};
        broken.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    const std::vector<DrawCommand> frame{
        Picture("good", {-500, -900, 400, 400}, 0), Picture("ghost", {0, -900, 400, 400}, 1),
        Picture("broken", {-500, 0, 400, 400}, 2), Picture("also", {0, 0, 400, 400}, 3)};
    Log togetherLog, inTurnLog;
    Target together(Options(dir, 2), togetherLog), inTurn(Options(dir, 0), inTurnLog);
    // Past the time an unused picture is kept, so the placeholders are made again.
    const std::vector<DrawCommand> elsewhere{Picture("", {-540, -960, 1080, 1920}, 4)};
    for (int round = 0; round < 2; ++round) {
        together.Frame(frame);
        inTurn.Frame(frame);
        EXPECT_EQ(together.DifferFrom(inTurn), 0) << "round " << round;
        // The placeholder's magenta where the missing picture is drawn.
        EXPECT_EQ(Rgb(At(together.surface.get(), 58, 150)), 0xFF00FFu) << "round " << round;
        for (int i = 0; i < int(CacheBudgets::kUnusedFrames) + 5; ++i) {
            together.Frame(elsewhere);
            inTurn.Frame(elsewhere);
        }
    }
    EXPECT_EQ(together.canvas->sprites().decodedTogether(), 4u) << "only the first round's";
    for (const char* name : {"\"ghost\"", "\"broken\""}) {
        EXPECT_EQ(togetherLog.Count(name), 1) << name;
        EXPECT_EQ(inTurnLog.Count(name), 1) << name;
    }
}

// The real pick screen's first frames, drawn from the generated art by a renderer that decodes
// the frame's missing pictures side by side and by one that decodes each as it draws it.
TEST(DecodeTogether, ThePickScreensFirstFramesHaveThePixelsOfOnesDecodedInTurn) {
    auto dir = TestFolder("DecodeTogetherPickScreen");
    Engine e;
    headless_game::Register(e, dir / "data", /*noAds=*/true);
    if (!e.Get<SpriteRegistry>().Has("bg_home"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    e.scenes().LoadScene(0);
    ASSERT_TRUE(headless_game::StepUntilHome(e));
    auto options = [](int workers) {
        SdlOptions o;
        o.artDir = GeneratedDir() / "art";
        o.decodeWorkers = workers;
        return o.Resolved();
    };
    SdlOffscreenRenderer together(options(3), e.log()), inTurn(options(0), e.log());
    ASSERT_TRUE(together.ok() && inTurn.ok());
    auto* ui = UIManager::Instance();
    ui->SwitchScreen<ScreenInGame>(ui->GetScreen<ScreenHome>());
    for (int frame = 0; frame < 4; ++frame) {
        e.StepFrame();
        together.Render(e);
        inTurn.Render(e);
        const SDL_Surface* a = together.pixels();
        const SDL_Surface* b = inTurn.pixels();
        long differ = 0;
        for (int y = 0; y < a->h; ++y)
            differ += std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                                  static_cast<const uint8_t*>(b->pixels) + y * b->pitch,
                                  size_t(a->w) * 4) != 0;
        EXPECT_EQ(differ, 0) << "rows differing on frame " << frame;
    }
    EXPECT_GE(together.canvas().sprites().decodedTogether(), 2u);
    EXPECT_EQ(inTurn.canvas().sprites().decodedTogether(), 0u);
}

}  // namespace
