#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

std::vector<Uint32> WindowPixels(SDL_Window* window) {
    std::vector<Uint32> px;
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return px;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                          y * s->pitch);
        for (int x = 0; x < s->w; ++x) px.push_back(Rgb(row[x]));
    }
    return px;
}

// The game in its window: the loading screen is the first frame up, drawn before the sound
// device starts opening or the controllers start; both follow on the next frame, and the
// loading screen goes on as it was.
TEST(GameFirstFrame, TheLoadingScreenIsUpBeforeTheSoundDeviceAndControllersStart) {
    UseOffscreenVideo();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = TestFolder("GameFirstFrame");
    Engine e;
    headless_game::Register(e, dir / "data", true);
    SdlOptions o;
    o.dataDir = dir / "data";
    o.softwareRenderer = true;
    std::atomic<int> tries{0};
    o.beforeAudioOpens = [&tries] { ++tries; };
    SdlBackend backend(o);
    ASSERT_TRUE(backend.Init(e));
    SDL_ShowWindow(backend.window());
    ASSERT_TRUE(e.scenes().LoadScene(0));
    auto frame = [&] {
        backend.PumpEvents();
        e.Step(e.fixedDelta);
        backend.Present();
    };

    frame();
    const auto& drawn = backend.drawCounts().drawn;
    EXPECT_EQ(drawn[int(FrameDiff::Outcome::Full)], 1);
    ASSERT_NE(e.scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(e.scenes().GetActiveScene()->name, "Loading");
    ASSERT_NE(e.FindObject("LoadingCanvas/LoadingControl"), nullptr);
    const std::vector<Uint32> first = WindowPixels(backend.window());
    ASSERT_FALSE(first.empty());
    // The background, logo, texts and bar: many colours, not a cleared window.
    EXPECT_GT(std::set<Uint32>(first.begin(), first.end()).size(), 100u);
    ASSERT_NE(backend.audio(), nullptr);
    EXPECT_TRUE(backend.audio()->held());
    EXPECT_FALSE(backend.gamepads().started());
    EXPECT_EQ(tries.load(), 0);

    frame();
    EXPECT_FALSE(backend.audio()->held());
    EXPECT_TRUE(backend.gamepads().started());
    backend.audio()->Settle();
    EXPECT_EQ(tries.load(), 1);
    EXPECT_TRUE(backend.audio()->isOpen());
    // Nothing on the loading screen moves before its first quarter second.
    EXPECT_EQ(WindowPixels(backend.window()), first);
    EXPECT_EQ(e.scenes().GetActiveScene()->name, "Loading");
    backend.Shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
