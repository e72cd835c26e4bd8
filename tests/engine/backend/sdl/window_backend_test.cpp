/*
 * Runs the SDL window backend with a real engine on offscreen video and checks what comes out:
 * input state, notifications, pixels, draw counts and files. The usual path is that a test pushes
 * SDL events into the process-wide queue, Frame pumps them into the engine and steps it, and
 * Present then draws. The fixture puts one red square with a probe on the canvas, and the window
 * positions in the tests are worked out from that square. Its tests run once per window mode, so
 * an expectation that differs between modes asks GetParam.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <ctime>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBackends.h"
#include "engine/core/DroppedFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/TestDoubles.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureMaker.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Records what the application and the pointer tell it.
class Probe : public Component, public IPointerClickHandler, public IScrollHandler {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnPointerClick(PointerEventData& d) override { clicks.push_back(d.position); }
    void OnScroll(PointerEventData& d) override { scrolls.push_back(d.scrollDelta.y); }
    std::vector<bool> pauses;
    std::vector<Vec2> clicks;
    std::vector<float> scrolls;
};

// The window with both fast paths, and with each switched off: everything a test checks holds
// every way.
struct WindowMode {
    // Becomes the ending of the test's name, so it may hold just letters, digits and underscores,
    // and must be unique.
    const char* name;
    bool drawFullFrames;
    bool sdlBlits;
};
const WindowMode kWindowModes[] = {
    {"fast_paths", false, false}, {"draw_full_frames", true, false}, {"sdl_blits", false, true}};

// The canvas is 1080 x 1920 with its origin in the middle and y upwards; the window is half that
// size with y downwards. The target's centre (-270, 480) therefore lies at window x (540 - 270) /
// 2 = 135 and y (960 - 480) / 2 = 240. Its 100 units are 50 pixels, 25 to each side.
class WindowBackendTest : public ::testing::TestWithParam<WindowMode> {
protected:
    void SetUp() override {
        UseOffscreenVideo();
        // A parameterised test's name includes its mode, so the modes of one test ask for
        // differently named folders.
        dir = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        SdlOptions o = OptionsFor(dir / "art", dir / "data");
        o.audio = false;
        o.drawFullFrames = GetParam().drawFullFrames;
        o.sdlBlits = GetParam().sdlBlits;
        backend = std::make_unique<SdlBackend>(o);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null target or probe. The last log line is shown as the reason.
        ASSERT_TRUE(backend->Init(e))
            << (e.log().Lines().empty() ? "" : e.log().Lines().back().text);
        GameObject* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>()->FitToScreen();
        target = canvas->CreateChild("target");
        target->transform.localPosition = {-270, 480, 0};
        target->transform.sizeDelta = {100, 100};
        target->AddComponent<Image>()->color = Color::Hex(0xE02020);
        probe = target->AddComponent<Probe>();
        e.StepFrame();
    }
    // Destroys the backend while the engine it was initialised with is still alive.
    void TearDown() override { backend.reset(); }

    // SDL_PushEvent copies the event, so a local one will do. It returns 1 when queued and 0 when
    // a filter drops it, and both 0 and an error fail here. The assertion leaves this helper but
    // does not stop the calling test.
    void Push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError(); }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = Uint8(id);
        ev.window.windowID = SDL_GetWindowID(backend->window());
        Push(ev);
    }
    // Takes window pixels from the top left corner, not canvas units. The button state follows
    // from the event type, so the two cannot disagree.
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(backend->window());
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = x;
        ev.button.y = y;
        Push(ev);
    }
    // The zeroed event leaves the modifiers empty: this is the key pressed alone.
    void PushKey(SDL_Keycode key) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.windowID = SDL_GetWindowID(backend->window());
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = key;
        Push(ev);
    }
    // Pumping comes first so that pushed events count in this same step. The fixed delta keeps
    // engine time independent of how fast the test runs. Nothing is drawn here; tests that look at
    // drawing call Present afterwards.
    void Frame() {
        backend->PumpEvents();
        e.Step(e.fixedDelta);
    }

    // Declared before the backend, so it is destroyed after it even if TearDown has not reset the
    // backend.
    Engine e;
    std::filesystem::path dir;
    std::unique_ptr<SdlBackend> backend;
    GameObject* target = nullptr;
    Probe* probe = nullptr;
};

TEST_P(WindowBackendTest, OpensAPortraitWindowWithTheCanvasFitted) {
    EXPECT_STREQ(backend->name(), "sdl");
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(backend->window()), "Chimera Lab");
    // 540 / 1080 and 960 / 1920 are both 0.5, so the canvas fills the window without bars.
    EXPECT_FLOAT_EQ(backend->letterbox().scale, 0.5f);
    EXPECT_TRUE(backend->softwareRendering());
}

// The window keeps the portrait frame at 360 x 640 at least, also when asked for less.
TEST_P(WindowBackendTest, TheWindowNeverGetsSmallerThanReadable) {
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
    SdlOptions small;
    small.windowWidth = 180;
    small.windowHeight = 320;
    // Resolved returns the adjusted options, so the lower limit can be checked without opening
    // another window.
    const SdlOptions resolved = small.Resolved();
    EXPECT_EQ(resolved.windowWidth, 360);
    EXPECT_EQ(resolved.windowHeight, 640);
}

TEST_P(WindowBackendTest, TheQuitEventAndClosingTheWindowAskToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend->PumpEvents();
    EXPECT_TRUE(e.quitRequested());

    // Declared before the second backend, so this engine outlives it.
    Engine other;
    SdlOptions o = OptionsFor(dir / "art", dir / "data");
    o.audio = false;
    SdlBackend second(o);
    ASSERT_TRUE(second.Init(other));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(second.window());
    // Handed over directly instead of queued: both backends live in one process and share SDL's
    // event queue, so the close event cannot be picked up by the wrong one.
    second.HandleEvent(close);
    EXPECT_TRUE(other.quitRequested());
}

TEST_P(WindowBackendTest, FocusAndMinimisingSendThePauseNotification) {
    struct Step {
        SDL_WindowEventID event;
        bool paused;
    };
    // Repeats send nothing: one notification per change.
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_RESTORED, false},  {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_GAINED, false}};
    // No engine step runs in this loop, so the paused state has to change during the pumping
    // itself.
    for (const Step& s : steps) {
        PushWindow(s.event);
        backend->PumpEvents();
        EXPECT_EQ(e.isPaused(), s.paused) << "after window event " << int(s.event);
    }
    // Six events make four notifications: minimising after the lost focus and gaining focus after
    // the restore change nothing.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_P(WindowBackendTest, APausedGameDoesNotAdvance) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The focus event is still waiting in the queue at this point. The first Frame pumps it before
    // stepping, so even that step must leave the count alone.
    int frames = e.time().frameCount();
    Frame();
    Frame();
    EXPECT_EQ(e.time().frameCount(), frames);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(e.time().frameCount(), frames + 1);
}

TEST_P(WindowBackendTest, AMouseClickReachesTheElementUnderItInCanvasUnits) {
    // Window (135, 240) is a quarter in from the left and from the top: canvas (-270, 480).
    PushMouse(SDL_MOUSEBUTTONDOWN, 135, 240);
    // Press and release arrive in the same frame and must still make one click.
    PushMouse(SDL_MOUSEBUTTONUP, 135, 240);
    Frame();
    ASSERT_EQ(probe->clicks.size(), 1u);
    // The tolerance of 2 units is one window pixel at scale 0.5.
    EXPECT_NEAR(probe->clicks[0].x, -270.f, 2.f);
    EXPECT_NEAR(probe->clicks[0].y, 480.f, 2.f);
    // The same click a little lower misses the 100-unit target.
    PushMouse(SDL_MOUSEBUTTONDOWN, 135, 280);
    // 40 pixels lower is 80 canvas units, so the click lands at y 400, below the target's lower
    // edge at 430.
    PushMouse(SDL_MOUSEBUTTONUP, 135, 280);
    Frame();
    EXPECT_EQ(probe->clicks.size(), 1u);
}

TEST_P(WindowBackendTest, TheWheelScrollsWhereThePointerIs) {
    // The wheel event below is given no position, so this motion first puts the pointer over the
    // target.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(backend->window());
    move.motion.x = 135;
    move.motion.y = 240;
    Push(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = move.motion.windowID;
    // Both wheel fields carry the same amount, and it must reach the probe with its sign and size
    // unchanged.
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    Frame();
    EXPECT_EQ(probe->scrolls, (std::vector<float>{-2.f}));
}

TEST_P(WindowBackendTest, EscapeIsTheBackKeyAndF12SavesAScreenshot) {
    PushKey(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(e.input().GetKeyDown(KeyCode::Escape));
    // A second frame without events shows that key-down lasts a single frame.
    Frame();
    EXPECT_FALSE(e.input().GetKeyDown(KeyCode::Escape));

    PushKey(SDLK_F12);
    Frame();
    EXPECT_TRUE(e.input().GetKeyDown(KeyCode::F12));
    ASSERT_FALSE(backend->lastScreenshot().empty());
    EXPECT_EQ(backend->lastScreenshot().parent_path(), dir / "data");
    SurfacePtr png(IMG_Load(backend->lastScreenshot().string().c_str()));
    ASSERT_TRUE(png);
    // The picture has the full canvas size, twice that of the window.
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    EXPECT_TRUE(e.log().Contains("Screenshot saved to"));
}

// The note F12 leaves on screen, and the pictures in the data folder.
std::vector<std::string> Toasts(Engine& e) {
    // Without a recording toast the placeholder text is returned, so a comparison fails with a
    // readable reason instead of following a null pointer.
    const TestToast* toast = e.Get<Services>().Find<TestToast>();
    return toast ? toast->messages : std::vector<std::string>{"(no recording toast)"};
}
// Looks at this folder alone, not below it. The folder must exist, as directory_iterator throws
// otherwise.
std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("screenshot-") == 0)
            found.push_back(entry.path());
    return found;
}

TEST_P(WindowBackendTest, F12TellsThePlayerWhereTheScreenshotWent) {
    // Has to come before the key press, since the toast is read back from the recording double.
    InstallTestDoubles(e);
    PushKey(SDLK_F12);
    Frame();
    ASSERT_FALSE(backend->lastScreenshot().empty());
    // The player is shown the bare file name, without the folder.
    EXPECT_EQ(Toasts(e), std::vector<std::string>{"Screenshot saved: " +
                                                  backend->lastScreenshot().filename().string()});
}

// A full disk: the write fails part-way. No empty or partial picture stays, and the player
// and the log are told.
TEST_P(WindowBackendTest, F12OnAFullDiskLeavesNoFileAndSaysSo) {
    InstallTestDoubles(e);
    const auto data = dir / "data";
    // Created up front so that the listings below work even if the failed save makes no folder.
    std::filesystem::create_directories(data);
    {
        // The limit holds for the whole process, so it covers just this one frame and is lifted
        // before any check writes its own output. Only the soft limit is lowered, which an
        // ordinary process may raise again.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails
        // with an error that the backend can handle.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit cap = old;
        cap.rlim_cur = 4096;  // room for the start of the picture only
        setrlimit(RLIMIT_FSIZE, &cap);
        PushKey(SDLK_F12);
        Frame();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
    }
    // The message is evaluated on failure alone, when the list has a first entry to print.
    EXPECT_TRUE(Pictures(data).empty()) << Pictures(data)[0];
    // Also catches leftovers under other names, such as a temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        ADD_FAILURE() << "left behind: " << entry.path();
    EXPECT_EQ(Toasts(e), std::vector<std::string>{"Could not save the screenshot"});
    EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "Screenshot not saved: cannot write"));
    EXPECT_FALSE(e.log().Contains("Screenshot saved to"));
}

// Links planted under the names F12 would take (pointing out of the data folder) are neither
// followed nor replaced: the picture goes under a free name.
TEST_P(WindowBackendTest, F12NeverWritesThroughAPlantedLink) {
    InstallTestDoubles(e);
    const auto data = dir / "data";
    const auto outside = dir / "outside";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(outside);
    // The names go by the second, so links are planted for this second and the next four, in case
    // the clock ticks before the picture is saved.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 5; ++t) {
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
        const std::string name = std::string("screenshot-") + stamp;
        // The link's target does not exist, so a check that follows links would take the name for
        // free, and writing to it would create the file in the outside folder.
        std::filesystem::create_symlink(outside / (name + ".png"), data / (name + ".png"));
        std::filesystem::create_symlink(outside / (name + "-2.png"), data / (name + "-2.png"));
    }
    PushKey(SDLK_F12);
    Frame();
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << "written through a link";
    ASSERT_FALSE(backend->lastScreenshot().empty());
    const auto shot = backend->lastScreenshot();
    EXPECT_EQ(shot.parent_path(), data);
    // symlink_status looks at the entry itself; plain status would follow a link and report its
    // target.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(shot)));
    SurfacePtr png(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1080);
    int links = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) links += entry.is_symlink();
    // Five seconds with two names each make ten links.
    EXPECT_EQ(links, 10) << "every planted link stays as it was";
}

TEST_P(WindowBackendTest, PresentDrawsTheCanvasIntoTheWindow) {
    backend->Present();
    SDL_Surface* shown = SDL_GetWindowSurface(backend->window());
    ASSERT_TRUE(shown);
    // Converted to a known 32-bit format, so that the pixels can be read as whole numbers whatever
    // format the window uses.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
    auto px = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so a row's length in pixels is pitch / 4,
        // not the width.
        return Rgb(static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x]);
    };
    EXPECT_EQ(px(135, 240), 0xE02020u);  // the target, at half size
    // 60 pixels below the target's centre, well past the 25 it reaches: the background.
    EXPECT_EQ(px(135, 300), 0x000000u);
}

// Real time cannot be predicted, so this checks the range: even the first call must give more than
// zero and no more than the pacer's maximum.
TEST_P(WindowBackendTest, FrameLengthMeasuresRealTimeWithinBounds) {
    Ticks first = backend->FrameLength();
    EXPECT_GT(first, 0);
    EXPECT_LE(first, FramePacer::kMaxFrame);
}

TEST(SdlBackends, TheFactoriesMakeBothBackends) {
    // A plain test without the fixture, so it has to choose offscreen video itself.
    UseOffscreenVideo();
    auto window = CreateWindowBackend();
    auto headless = CreateHeadlessScreenshotBackend();
    ASSERT_TRUE(window && headless);
    EXPECT_STREQ(window->name(), "sdl");
    EXPECT_TRUE(headless->CanScreenshot());
}

}  // namespace

namespace {

using Outcome = FrameDiff::Outcome;

// The counts add up over the backend's life, so the tests compare running totals.
long long Drawn(const SdlBackend& b, Outcome o) {
    return b.drawCounts().drawn[int(o)];
}

TEST_P(WindowBackendTest, AStillFrameIsNotDrawnAndASmallChangeRedrawsItsRegion) {
    // A hidden window draws nothing, so it must be shown before draws can be counted.
    SDL_ShowWindow(backend->window());
    for (int i = 0; i < 3; ++i) {
        Frame();
        backend->Present();
    }
    const bool whole = GetParam().drawFullFrames;
    // With the fast path the first Present draws the whole frame and the next two find nothing
    // changed: 1 and 2. With full frames forced, all three are drawn whole: 3 and 0.
    EXPECT_EQ(Drawn(*backend, Outcome::Full), whole ? 3 : 1);
    EXPECT_EQ(Drawn(*backend, Outcome::Unchanged), whole ? 0 : 2);
    target->transform.localPosition.x += 30;
    Frame();
    backend->Present();
    EXPECT_EQ(Drawn(*backend, Outcome::Regions), whole ? 0 : 1);
    EXPECT_EQ(Drawn(*backend, Outcome::Full), whole ? 4 : 1);
    // The window's pixels show the square where it went: 30 canvas units are 15 pixels.
    SDL_Surface* s = SDL_GetWindowSurface(backend->window());
    ASSERT_NE(s, nullptr);
    auto px = [&](int x, int y) {
        // Steps down by rows in bytes, then across in 32-bit pixels. The surface is read as it is,
        // so this relies on four bytes per pixel.
        return Rgb(reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                   y * s->pitch)[x]);
    };
    // The centre moved from x 135 to 150, so the square now covers about 125 to 175. Pixel 170 was
    // outside the old square and is inside the new one; pixel 115 is the reverse.
    EXPECT_EQ(px(135 + 15 + 20, 240), 0xE02020u);
    EXPECT_NE(px(135 - 20, 240), 0xE02020u) << "the old place is cleared";
}

TEST_P(WindowBackendTest, AHiddenOrMinimisedWindowDrawsNothing) {
    SDL_HideWindow(backend->window());
    for (int i = 0; i < 5; ++i) {
        // Something changes every frame, so the zero below cannot come from the picture standing
        // still.
        target->transform.localPosition.x += 10;
        Frame();
        backend->Present();
    }
    long long total = Drawn(*backend, Outcome::Full) + Drawn(*backend, Outcome::Regions) +
                      Drawn(*backend, Outcome::Unchanged);
    // Unchanged is part of the sum: a hidden window's frame must not even be counted as compared.
    EXPECT_EQ(total, 0);
    SDL_ShowWindow(backend->window());
    Frame();
    backend->Present();
    EXPECT_EQ(Drawn(*backend, Outcome::Full), 1) << "shown again, drawn whole";
}

TEST_P(WindowBackendTest, SdlBlitsLeaveEveryCopyToSdl) {
    // The flag is tested first because it must switch the backend's own blending off whatever the
    // renderer. Without the flag, blending is expected for software rendering alone.
    if (GetParam().sdlBlits) {
        EXPECT_EQ(backend->blendCases(), 0u);
    } else if (backend->softwareRendering()) {
        EXPECT_NE(backend->blendCases(), 0u) << "the software window blends its own copies";
    }
}

TEST_P(WindowBackendTest, F3TogglesTheStatisticsOverlay) {
    SDL_ShowWindow(backend->window());
    Frame();
    backend->Present();
    EXPECT_FALSE(backend->overlayShown());
    PushKey(SDLK_F3);
    Frame();
    backend->Present();
    EXPECT_TRUE(backend->overlayShown());
    // One whole frame before the key and one after it. This makes 2 in every mode, as the first
    // frame is drawn whole with the fast path too.
    EXPECT_EQ(Drawn(*backend, Outcome::Full), 2) << "the overlay comes in with a whole frame";
    EXPECT_GE(e.Get<FrameStats>().frames(), 2);
    PushKey(SDLK_F3);
    Frame();
    backend->Present();
    EXPECT_FALSE(backend->overlayShown());
}

// A file dropped onto the window waits for the game to take it, once; the window also lets
// the engine draw pictures of its own, at the size asked for.
TEST_P(WindowBackendTest, ADroppedFileReachesTheGameAndPicturesCanBeDrawn) {
    SDL_Event ev{};
    ev.type = SDL_DROPFILE;
    // In SDL 2 the receiver of a drop event frees the name with SDL_free, so it must come from
    // SDL's allocator and not be a literal.
    ev.drop.file = SDL_strdup("/tmp/a save.json");
    ev.drop.windowID = SDL_GetWindowID(backend->window());
    Push(ev);
    Frame();
    auto files = e.Get<DroppedFiles>().TakeAll();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], std::filesystem::path("/tmp/a save.json"));
    // Taking the files empties the list, so the same drop is not delivered twice.
    EXPECT_TRUE(e.Get<DroppedFiles>().TakeAll().empty());

    ASSERT_TRUE(e.Get<PictureMaker>().canDraw());
    std::string png, error;
    ASSERT_TRUE(e.Get<PictureMaker>().DrawPng({}, 120, 80, png, error)) << error;
    // The reader works on the string's own bytes, so png must stay unchanged until the load is
    // done. The final 1 lets SDL_image close the reader.
    SurfacePtr picture(IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 120);
    EXPECT_EQ(picture->h, 80);
    // 2000 is wider than the 1080-unit canvas, so the request is refused with a reason instead of
    // being scaled or cut.
    EXPECT_FALSE(e.Get<PictureMaker>().DrawPng({}, 2000, 80, png, error));
    EXPECT_EQ(error, "a picture must fit the canvas");
}

}  // namespace

namespace {

struct KeyCase {
    SDL_Keycode sym;
    Uint16 mod;
    KeyCode key;
};

TEST_P(WindowBackendTest, DesktopKeysReachInputAsTheirActions) {
    // Escape is expected as Cancel here, while an earlier test sees the same key as
    // KeyCode::Escape: one press must answer to both. The back key is checked as Escape, and both
    // Enter keys as Return.
    const KeyCase cases[] = {
        {SDLK_TAB, KMOD_NONE, KeyCode::Tab},       {SDLK_TAB, KMOD_LSHIFT, KeyCode::ShiftTab},
        {SDLK_UP, KMOD_NONE, KeyCode::Up},         {SDLK_DOWN, KMOD_NONE, KeyCode::Down},
        {SDLK_LEFT, KMOD_NONE, KeyCode::Left},     {SDLK_RIGHT, KMOD_NONE, KeyCode::Right},
        {SDLK_RETURN, KMOD_NONE, KeyCode::Return}, {SDLK_KP_ENTER, KMOD_NONE, KeyCode::Return},
        {SDLK_SPACE, KMOD_NONE, KeyCode::Space},   {SDLK_m, KMOD_NONE, KeyCode::M},
        {SDLK_ESCAPE, KMOD_NONE, KeyCode::Cancel}, {SDLK_AC_BACK, KMOD_NONE, KeyCode::Escape},
    };
    for (const KeyCase& c : cases) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.windowID = SDL_GetWindowID(backend->window());
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = c.sym;
        ev.key.keysym.mod = c.mod;
        Push(ev);
        // One frame per case, so that a key from the case before does not count for the next.
        Frame();
        EXPECT_TRUE(e.input().GetKeyDown(c.key)) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
    // Shift+Tab is not Tab as well; Ctrl+M is no mute.
    PushKey(SDLK_TAB);
    Frame();
    EXPECT_FALSE(e.input().GetKeyDown(KeyCode::ShiftTab));
    SDL_Event ctrl{};
    ctrl.type = SDL_KEYDOWN;
    ctrl.key.keysym.sym = SDLK_m;
    ctrl.key.keysym.mod = KMOD_LCTRL;
    Push(ctrl);
    Frame();
    EXPECT_FALSE(e.input().GetKeyDown(KeyCode::M));
}

TEST_P(WindowBackendTest, F11TurnsFullScreenOnAndOff) {
    EXPECT_FALSE(backend->fullscreen());
    PushKey(SDLK_F11);
    Frame();
    backend->Present();
    // Three views must agree: the request kept in input, the backend's own state and the flag on
    // the real window.
    EXPECT_TRUE(e.input().fullscreen());
    EXPECT_TRUE(backend->fullscreen());
    // SDL_WINDOW_FULLSCREEN_DESKTOP is more than one bit and includes SDL_WINDOW_FULLSCREEN, so
    // this passes if either is set. The check for zero further down needs them all cleared.
    EXPECT_NE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    PushKey(SDLK_F11);
    Frame();
    backend->Present();
    EXPECT_FALSE(backend->fullscreen());
    EXPECT_EQ(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

// Builds a press as SDL would report it. The id is made up and no controller is opened, so the
// backend has to work from the event alone.
SDL_Event PadButton(SDL_JoystickID which, SDL_GameControllerButton button) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERBUTTONDOWN;
    ev.cbutton.which = which;
    ev.cbutton.button = Uint8(button);
    ev.cbutton.state = SDL_PRESSED;
    return ev;
}

// Values run from -32768 to 32767 with the rest position near 0.
SDL_Event PadAxis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERAXISMOTION;
    ev.caxis.which = which;
    ev.caxis.axis = Uint8(axis);
    ev.caxis.value = value;
    return ev;
}

TEST_P(WindowBackendTest, TheFirstGamepadDrivesFocusAndOthersAreIgnored) {
    struct PadCase {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    const PadCase cases[] = {{SDL_CONTROLLER_BUTTON_A, KeyCode::Return},
                             {SDL_CONTROLLER_BUTTON_B, KeyCode::Cancel},
                             {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
                             {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down},
                             {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Left},
                             {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::Right},
                             {SDL_CONTROLLER_BUTTON_START, KeyCode::Return}};
    for (const PadCase& c : cases) {
        // No pad drives at the start, so the first press from id 7 both makes it the driver and
        // counts as input.
        Push(PadButton(7, c.button));
        Frame();
        EXPECT_TRUE(e.input().GetKeyDown(c.key)) << int(c.button);
    }
    EXPECT_EQ(backend->gamepads().driver(), 7);
    // A second controller's presses do nothing while the first drives.
    Push(PadButton(8, SDL_CONTROLLER_BUTTON_A));
    Frame();
    // Button A gave Return from pad 7 above, so its absence here is due to the pad, not the
    // button.
    EXPECT_FALSE(e.input().GetKeyDown(KeyCode::Return));
    // A button with no action (a shoulder) queues nothing.
    Push(PadButton(7, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    Frame();
    // Pad 7 is the driver, so here it is the button itself that must be ignored.
    EXPECT_FALSE(e.input().anyKeyDown());
}

TEST_P(WindowBackendTest, TheLeftStickStepsOncePerPushPastItsRest) {
    struct Step {
        SDL_GameControllerAxis axis;
        Sint16 value;
        bool any;
        // Read when any is true; in the other rows it is just a filler.
        KeyCode key;
    };
    // A push gives one step; holding it or easing off part way gives none; back near the rest,
    // the next push steps again. SDL's y grows downwards.
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, true, KeyCode::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, false, KeyCode::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, false, KeyCode::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, false, KeyCode::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, 2000, false, KeyCode::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, true, KeyCode::Left},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, true, KeyCode::Down},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, false, KeyCode::Down},
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, true, KeyCode::Up},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, false, KeyCode::Right},
    };
    int i = 0;
    // The rows depend on each other, as the stick's state carries over. After 20000 has stepped,
    // easing to 12000 does not allow a new step but 2000 does, so the release point lies between
    // those two. Down steps while x is still held at -20000, so each axis keeps its own state. The
    // right stick gives nothing even at 30000.
    for (const Step& s : steps) {
        // The backend is new for each test, so id 3 is the first pad seen and becomes the driver.
        Push(PadAxis(3, s.axis, s.value));
        Frame();
        EXPECT_EQ(e.input().anyKeyDown(), s.any) << "step " << i;
        if (s.any) {
            EXPECT_TRUE(e.input().GetKeyDown(s.key)) << "step " << i;
        }
        ++i;
    }
}

// Runs each TEST_P of the fixture once per mode, including those in the later namespace blocks.
// The mode's name ends the test's name, so a failure shows which mode broke.
INSTANTIATE_TEST_SUITE_P(Modes, WindowBackendTest, ::testing::ValuesIn(kWindowModes),
                         [](const ::testing::TestParamInfo<WindowMode>& i) {
                             return i.param.name;
                         });

}  // namespace
