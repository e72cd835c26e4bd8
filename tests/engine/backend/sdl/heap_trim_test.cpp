// The heap is trimmed once, a fixed number of frames after what is on show changes, and not
// while screens keep changing.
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

}  // namespace
