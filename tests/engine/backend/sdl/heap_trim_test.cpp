// The heap is trimmed once, a fixed number of frames after what is on show changes, and not
// while screens keep changing; and again once the caches have let go of enough since, when
// they have been quiet a moment.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/HeapTrim.h"

using engine::HeapTrim;

namespace {

// Steps `frames` frames on `section`, returning the frames (counted from `first`) that trimmed.
std::vector<int> Step(HeapTrim& trim, const char* section, int frames, int first,
                      std::vector<int>& at) {
    for (int i = 0; i < frames; ++i)
        if (trim.Frame(section)) at.push_back(first + i);
    return at;
}

TEST(HeapTrim, OnceAfterEachChangeOnceItSettled) {
    int trims = 0;
    HeapTrim trim([&trims] { ++trims; });
    std::vector<int> at;
    const int wait = int(HeapTrim::kFramesAfterChange);
    Step(trim, "ScreenHome", wait + 200, 0, at);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], wait) << "the frame the home screen first showed is frame 0";
    EXPECT_EQ(trims, 1);

    // A popup and back: each change starts the wait again; only the last one trims.
    at.clear();
    Step(trim, "PopupSaved", wait / 2, 0, at);
    Step(trim, "ScreenHome", wait + 10, wait / 2, at);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], wait / 2 + wait);
    EXPECT_EQ(trims, 2);

    // Staying on one screen never trims again.
    at.clear();
    Step(trim, "ScreenHome", 10 * wait, 0, at);
    EXPECT_TRUE(at.empty());
    EXPECT_EQ(trims, 2);
}

TEST(HeapTrim, ScreensChangingEveryFewFramesNeverTrimMidWay) {
    int trims = 0;
    HeapTrim trim([&trims] { ++trims; });
    std::vector<int> at;
    const char* names[] = {"ScreenInGame", "ScreenResult"};
    for (int i = 0; i < 40; ++i)
        Step(trim, names[i % 2], int(HeapTrim::kFramesAfterChange) - 1, 0, at);
    EXPECT_EQ(trims, 0);
    Step(trim, names[1], 1, 0, at);
    EXPECT_EQ(trims, 0) << "one frame short of the wait after the last change";
    Step(trim, names[1], 1, 0, at);
    EXPECT_EQ(trims, 1);
}

// Letting go after the change's trim: each case steps frames on one screen, letting go of
// `bytes` on each of `frames` frames starting at `from`, and expects trims on the given frames
// (counted from the frame the screen showed).
TEST(HeapTrim, AgainOnceTheCachesLetGoOfEnoughAndWentQuiet) {
    const int wait = int(HeapTrim::kFramesAfterChange);
    const int quiet = int(HeapTrim::kQuietFrames);
    const size_t enough = HeapTrim::kLetGoBytes;
    struct Case {
        const char* what;
        int from, frames;
        size_t bytes;
        std::vector<int> trims;
    } cases[] = {
        {"nothing let go: only the change's trim", 0, 0, 0, {wait}},
        {"enough at once, after the change's trim", wait + 50, 1, enough,
         {wait, wait + 50 + quiet}},
        {"enough over many frames: quiet counts from the last", wait + 50, 40, enough / 40 + 1,
         {wait, wait + 50 + 39 + quiet}},
        {"too little never trims again", wait + 50, 10, enough / 20, {wait}},
        {"let go of while the change waits: folded into its trim", 20, 100, enough, {wait}},
        {"let go of every frame: none until it stops", wait + 10, 600, enough,
         {wait, wait + 10 + 599 + quiet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int trims = 0;
        HeapTrim trim([&trims] { ++trims; });
        std::vector<int> at;
        for (int f = 0; f < wait + 700; ++f) {
            const bool lets = f >= c.from && f < c.from + c.frames;
            if (trim.Frame("ScreenHome", lets ? c.bytes : 0)) at.push_back(f);
        }
        EXPECT_EQ(at, c.trims);
        EXPECT_EQ(trims, int(at.size()));
    }
}

}  // namespace
