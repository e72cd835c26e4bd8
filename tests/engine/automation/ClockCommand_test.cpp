/*
 * Runs short scripts through AutomationRunner and checks when the clock command takes effect and
 * which times it refuses. The fixture's start hook copies the engine's WallClock into
 * clockAtStart, so each test can tell the time at game start from the time after the script. An
 * empty clockAtStart means the game never started.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/ScopedTimeZone.h"
#include "engine/automation/AutomationRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"

namespace {

class ClockCommandTest : public testing::Test {
protected:
    ClockCommandTest() : runner(engine) {
        runner.SetOutput(out, err);
        runner.SetStartHook([this] { clockAtStart = engine.Get<engine::WallClock>().Now(); });
    }
    // The runner is built from the engine, so the engine has to be declared first.
    engine::Engine engine;
    engine::AutomationRunner runner;
    std::ostringstream out, err;
    std::optional<engine::LocalDateTime> clockAtStart;
};

TEST_F(ClockCommandTest, BeforeTheFirstAdvanceItIsSetBeforeTheGameStarts) {
    // The echo advances nothing, so the clock line still counts as coming before the start; the
    // wait then adds one second, giving 10:00:01.
    EXPECT_EQ(runner.RunText("echo hello\nclock 2024-06-28 10:00\nwait 1\n"), 0) << err.str();
    ASSERT_TRUE(clockAtStart);
    EXPECT_EQ(*clockAtStart, (engine::LocalDateTime{2024, 6, 28, 10, 0, 0}));
    EXPECT_EQ(engine.Get<engine::WallClock>().Now(),
              (engine::LocalDateTime{2024, 6, 28, 10, 0, 1}));
}

TEST_F(ClockCommandTest, AfterAnAdvanceItRunsInOrder) {
    // The second clock line follows a wait, so the start hook must still see the first time.
    EXPECT_EQ(runner.RunText("clock 2024-06-28 10:00\nwait 2\nclock 2025-01-01 00:00\n"), 0)
        << err.str();
    EXPECT_EQ(*clockAtStart, (engine::LocalDateTime{2024, 6, 28, 10, 0, 0}));
    EXPECT_EQ(engine.Get<engine::WallClock>().Now(), (engine::LocalDateTime{2025, 1, 1, 0, 0, 0}));
}

TEST_F(ClockCommandTest, MalformedTimesAreScriptErrors) {
    for (const char* line :
         {"clock 2024-06-28", "clock 2024-06-31 10:00", "clock 2024-06-28 25:00",
          "clock 2024-06-28 10:00:30", "clock tomorrow noon", "clock 2024-06-28 10:00 extra"}) {
        // The stream keeps text from earlier rounds, which could satisfy the search below.
        err.str("");
        EXPECT_EQ(runner.RunText(line), engine::AutomationRunner::kError) << line;
        EXPECT_NE(err.str().find("line 1:"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(clockAtStart) << "a bad line stops the script before anything runs";
}

// A local time the clock skips (the spring-forward hour) is refused with the rest of the script;
// the time that comes twice in autumn is a real time.
TEST_F(ClockCommandTest, ALocalTimeTheZoneSkipsIsAScriptError) {
    ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        const char* script;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"clock 2024-03-31 02:30\nwait 1\n", engine::AutomationRunner::kError,
         "line 1: the local time 2024-03-31 02:30 does not exist in this time zone\n"},
        {"wait 1\nclock 2024-03-31 02:00\n", engine::AutomationRunner::kError,
         "line 2: the local time 2024-03-31 02:00 does not exist in this time zone\n"},
        {"clock 2024-03-31 03:00\n", 0, ""},
        {"clock 2024-03-31 01:59\n", 0, ""},
        {"clock 2024-10-27 02:30\n", 0, ""},
    };
    for (const Case& c : cases) {
        err.str("");
        // Forgets the start seen by an earlier case.
        clockAtStart.reset();
        EXPECT_EQ(runner.RunText(c.script), c.status) << c.script;
        EXPECT_EQ(err.str(), c.error) << c.script;
        if (c.status != 0) {
            EXPECT_FALSE(clockAtStart) << "nothing ran: " << c.script;
        }
    }
    EXPECT_FALSE(engine::LocalDateTime({2024, 3, 31, 2, 30, 0}).ToEpochIfShown());
    EXPECT_TRUE(engine::LocalDateTime({2024, 3, 31, 2, 30, 0}).ToEpoch())
        << "the plain one moves on";
}

}  // namespace
