#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Hides its object when it starts, as the game's screen manager hides every screen but one.
class HideOnStart : public Component {
public:
    void Start() override { gameObject->SetActive(false); }
};

// A scene that activates shows its screens all at once until their first Start: that frame is
// not drawn (the last one stays up), and the frame after it is drawn whole as the scene shows.
TEST(SdlBackendSceneSwitch, TheFrameASceneActivatesOnIsNotDrawn) {
    UseOffscreenVideo();
    auto dir = TestFolder("SceneSwitchFrame");
    SdlOptions o = OptionsFor(dir / "art", dir / "data");
    o.audio = false;
    Engine e;
    auto square = [](Scene& s, Uint32 rgb, bool hiddenAtStart) {
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>()->FitToScreen();
        GameObject* full = canvas->CreateChild("full");
        full->transform.sizeDelta = {1080, 1920};
        full->AddComponent<Image>()->color = Color::Hex(rgb);
        if (hiddenAtStart) full->AddComponent<HideOnStart>();
    };
    e.scenes().Register(0, "Loading", [&](Scene& s) { square(s, 0xE02020, false); });
    e.scenes().Register(1, "Game", [&](Scene& s) {
        square(s, 0x20E020, false);
        square(s, 0x2020E0, true);  // the screen over it, hidden at once
    });
    ASSERT_TRUE(e.scenes().LoadScene(0));
    SdlBackend backend(o);
    ASSERT_TRUE(backend.Init(e));
    SDL_ShowWindow(backend.window());
    auto frame = [&] {
        backend.PumpEvents();
        e.Step(e.fixedDelta);
        backend.Present();
    };
    auto drawn = [&] {
        const auto& d = backend.drawCounts().drawn;
        return d[int(FrameDiff::Outcome::Full)] + d[int(FrameDiff::Outcome::Regions)];
    };
    auto middle = [&] {
        SDL_Surface* s = SDL_GetWindowSurface(backend.window());
        EXPECT_NE(s, nullptr);
        if (!s) return 0u;
        return Rgb(reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                   (s->h / 2) * s->pitch)[s->w / 2]);
    };
    frame();
    EXPECT_EQ(middle(), 0xE02020u);
    auto op = e.scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    frame();  // built in the background
    const Scene* loading = e.scenes().GetActiveScene();
    frame();  // activated
    ASSERT_NE(e.scenes().GetActiveScene(), loading);
    const long long before = drawn();
    const long long wholeBefore = backend.drawCounts().drawn[int(FrameDiff::Outcome::Full)];
    EXPECT_EQ(middle(), 0xE02020u) << "the loading frame stays up";
    frame();  // started: the screen over it hid itself
    EXPECT_EQ(drawn(), before + 1);
    EXPECT_EQ(middle(), 0x20E020u);
    EXPECT_EQ(backend.drawCounts().drawn[int(FrameDiff::Outcome::Full)], wholeBefore + 1);
}

}  // namespace
