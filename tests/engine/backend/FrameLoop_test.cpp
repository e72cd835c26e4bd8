#include "engine/backend/FrameLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Writes down what the loop asks of it, and can close the window during a frame's events.
class ScriptedBackend : public Backend {
public:
    explicit ScriptedBackend(Engine& e, std::vector<std::string>& log) : engine_(e), log_(log) {}
    const char* name() const override { return "scripted"; }
    bool Init(Engine&) override { return true; }
    void PumpEvents() override {
        ++pumps;
        log_.push_back("pump");
        if (closeOnPump && pumps == *closeOnPump) engine_.RequestQuit();
    }
    Ticks FrameLength() override { return length; }
    void Present() override { log_.push_back("present"); }
    bool CanScreenshot() const override { return false; }
    bool Screenshot(const std::filesystem::path&, std::string&) override { return false; }
    void Shutdown() override {}

    Ticks length = kTicksPerSecond / 30;
    std::optional<int> closeOnPump;
    int pumps = 0;

private:
    Engine& engine_;
    std::vector<std::string>& log_;
};

// Notes each Update with the game time, and each quit notification; can ask to quit itself.
class Watcher : public Component {
public:
    void Update() override {
        ++updates;
        log->push_back("update@" + std::to_string(engine().time().realTicks()));
        if (quitOnUpdate && updates == *quitOnUpdate) engine().RequestQuit();
    }
    void OnApplicationQuit() override { ++quits; }
    std::vector<std::string>* log = nullptr;
    std::optional<int> quitOnUpdate;
    int updates = 0;
    int quits = 0;
};

struct World {
    World() : backend(engine, log) {
        watcher = engine.CreateObject("watcher")->AddComponent<Watcher>();
        watcher->log = &log;
    }
    std::vector<std::string> log;
    Engine engine;
    ScriptedBackend backend;
    Watcher* watcher = nullptr;
};

TEST(FrameLoop, AFrameIsEventsThenTheStepThenThePresentOfTheBackendsLength) {
    World w;
    FrameLoop loop(w.engine, &w.backend);
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    const std::string frame = std::to_string(kTicksPerSecond / 30);
    EXPECT_EQ(w.log, (std::vector<std::string>{
                         "pump", "update@" + frame, "present", "pump",
                         "update@" + std::to_string(2 * (kTicksPerSecond / 30)), "present"}));
    EXPECT_EQ(loop.framesStepped(), 2);
}

TEST(FrameLoop, FixedFramesKeepTheVirtualClockWhateverTheBackendMeasures) {
    World w;
    w.backend.length = kTicksPerSecond;  // a frame that took a second of real time
    FrameLoop loop(w.engine, &w.backend);
    loop.SetFixedFrames(true);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Step());
    EXPECT_EQ(w.engine.time().realTicks(), 3 * w.engine.fixedDelta);
}

TEST(FrameLoop, WithoutABackendItStepsFixedFrames) {
    World w;
    FrameLoop loop(w.engine, nullptr);
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(w.log, std::vector<std::string>{"update@" + std::to_string(w.engine.fixedDelta)});
}

// Every way a run ends: how many frames were stepped and whether the last pump was followed
// by a step. The quit notification goes out once, when Run ends.
struct Ending {
    const char* what;
    std::optional<long long> budget;
    std::optional<int> closeOnPump;     // the window closed during that frame's events
    std::optional<int> quitOnUpdate;    // the game asked to quit in that frame
    std::optional<int> interruptAfter;  // a signal once that many frames ran
    long long frames;
    int pumps;
};

class FrameLoopEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(FrameLoopEnding, StopsWhereItMustAndSendsTheQuitNotificationOnce) {
    const Ending& c = GetParam();
    World w;
    w.backend.closeOnPump = c.closeOnPump;
    w.watcher->quitOnUpdate = c.quitOnUpdate;
    FrameLoop loop(w.engine, &w.backend);
    loop.SetFrameBudget(c.budget);
    if (c.interruptAfter)
        loop.SetInterruptCheck([&] { return loop.framesStepped() >= *c.interruptAfter; });
    int afterFrames = 0;
    loop.Run(false, [&] { ++afterFrames; });
    EXPECT_EQ(loop.framesStepped(), c.frames) << c.what;
    EXPECT_EQ(afterFrames, c.frames) << c.what;
    EXPECT_EQ(w.watcher->updates, c.frames) << c.what;
    EXPECT_EQ(w.backend.pumps, c.pumps) << c.what;
    EXPECT_EQ(w.watcher->quits, 1) << c.what;
    EXPECT_TRUE(loop.quitSent()) << c.what;
    loop.SendQuit();
    EXPECT_EQ(w.watcher->quits, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FrameLoopEnding,
    ::testing::Values(Ending{"budget", 5, {}, {}, {}, 5, 5},
                      Ending{"budget of none", 0, {}, {}, {}, 0, 0},
                      Ending{"window closed", {}, 3, {}, {}, 2, 3},
                      Ending{"game quits", {}, {}, 4, {}, 4, 4},
                      Ending{"signal", {}, {}, {}, 2, 2, 2},
                      Ending{"window closed before the budget", 10, 1, {}, {}, 0, 1}));

// A script's "quit" line sends the notification and goes on: the loop steps again after it.
TEST(FrameLoop, AfterTheQuitNotificationFramesGoOn) {
    World w;
    FrameLoop loop(w.engine, &w.backend);
    ASSERT_TRUE(loop.Step());
    w.engine.RequestQuit();
    EXPECT_TRUE(loop.StopRequested());
    EXPECT_FALSE(loop.Step());
    loop.SendQuit();
    EXPECT_EQ(w.watcher->quits, 1);
    EXPECT_FALSE(loop.StopRequested());
    EXPECT_TRUE(loop.Step());
    EXPECT_EQ(w.watcher->updates, 2);
}

}  // namespace
