/*
 * Checks that StaggeredReveal makes queued cells visible a few at a time, four per Step, in the
 * order they were queued. The fixture makes ten cells and counts those at full alpha. No engine
 * frame is run, so the line moves only when a test calls the reveal itself.
 */
#include "game/shell/ui/StaggeredReveal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class Reveal : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i)
            looks.push_back(
                e.CreateObject("cell" + std::to_string(i))->AddComponent<engine::CanvasGroup>());
    }
    int Shown() const {
        int n = 0;
        // Adds 1 per cell at exactly full alpha; a cell shown in part would not count.
        for (const engine::CanvasGroup* g : looks) n += g->alpha == 1.f;
        return n;
    }
    // Members are destroyed in reverse order, so the reveal and its queued pointers go before the
    // engine that made the cells.
    engine::Engine e;
    std::vector<engine::CanvasGroup*> looks;
    StaggeredReveal reveal;
};

TEST_F(Reveal, ShowsARowAFrameInTheOrderQueued) {
    for (auto* g : looks) reveal.Queue(g);
    reveal.Queue(looks[0]);  // twice: still once in the line
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(reveal.waiting(), 10u);
    reveal.Step();
    EXPECT_EQ(Shown(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(looks[size_t(i)]->alpha, 1.f) << i;
    reveal.Step();
    // Ten cells take three steps: 4, 4 and the remaining 2.
    reveal.Step();
    EXPECT_EQ(Shown(), 10);
    EXPECT_EQ(reveal.waiting(), 0u);
    reveal.Step();  // nothing left: nothing happens
    EXPECT_EQ(Shown(), 10);
}

TEST_F(Reveal, AHeldStepShowsNothingAndOnlyOnce) {
    for (auto* g : looks) reveal.Queue(g);
    reveal.HoldNextStep();
    reveal.Step();
    EXPECT_EQ(Shown(), 0) << "the frame that opens the screen";
    // The hold is used up by one Step and leaves the line as it was, so this one shows the first
    // four.
    reveal.Step();
    EXPECT_EQ(Shown(), 4);
}

TEST_F(Reveal, ACellShownNowOrDroppedLeavesTheLine) {
    for (auto* g : looks) reveal.Queue(g);
    reveal.ShowNow(looks[7]);
    EXPECT_EQ(looks[7]->alpha, 1.f);
    EXPECT_FALSE(reveal.IsWaiting(looks[7]));
    reveal.Drop(looks[0]);
    EXPECT_EQ(looks[0]->alpha, 0.f) << "a dropped cell stays as it is";
    reveal.Step();
    // The first four still waiting: 1, 2, 3, 4.
    for (int i : {1, 2, 3, 4}) EXPECT_EQ(looks[size_t(i)]->alpha, 1.f) << i;
    EXPECT_EQ(looks[5]->alpha, 0.f);
    reveal.ShowAll();
    // Four from the step, cell 7 from ShowNow, and 5, 6, 8 and 9 from ShowAll make nine; the
    // dropped cell 0 stays hidden.
    EXPECT_EQ(Shown(), 9);
    EXPECT_EQ(reveal.waiting(), 0u);
    reveal.Queue(nullptr);  // no look: nothing queued
    EXPECT_EQ(reveal.waiting(), 0u);
}

}  // namespace
