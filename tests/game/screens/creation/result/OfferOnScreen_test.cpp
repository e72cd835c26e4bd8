#include <gtest/gtest.h>

#include "game/screens/creation/result/ResultWorld.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/prompts/rateus/RateUs.h"

namespace {

constexpr int kEndFrames = 558;  // 9.3 s: the end of the reveal of a two-star creature

// The end of a reveal at tutorial step 4 with the offer never answered and no rating yet: the
// step moves to 5 and "done_rate" is written only when their popups are really on screen.
class OfferOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<ResultWorld>(data.Path());
        ASSERT_TRUE(w->HomeShowing());
        w->SetStep(4);
    }
    // Takes the popup out of the manager, as a scene without it would have.
    template <class T>
    void Unregister() {
        auto& popups = w->ui()->dicPopups;
        popups.erase(engine::TypeNameOf(typeid(T)));
    }
    void RevealToTheEnd() {
        w->ShowResult(12, 13);
        w->world.Frames(kEndFrames + 1);
    }

    TempDir data;
    std::unique_ptr<ResultWorld> w;
};

TEST_F(OfferOnScreen, BothPopupsShownAndBothMarksWritten) {
    RevealToTheEnd();
    EXPECT_TRUE(w->Shown("PopupMix3"));
    EXPECT_TRUE(w->Shown("RateUs"));
    EXPECT_EQ(w->step(), 5);
    EXPECT_EQ(w->world.prefs().GetInt("done_rate", 0), 1);
}

TEST_F(OfferOnScreen, NoOfferNoStepAndNoRating) {
    Unregister<PopupMix3>();
    RevealToTheEnd();
    EXPECT_EQ(w->step(), 4);
    EXPECT_EQ(w->Do("expect user TutorialStep 4"), "");
    EXPECT_FALSE(w->world.prefs().HasKey("done_rate"));
    EXPECT_FALSE(w->Shown("RateUs"));
    EXPECT_TRUE(w->Logged("The three-animal offer could not be shown"));
}

TEST_F(OfferOnScreen, NoRatingPromptNoRatingMark) {
    Unregister<RateUs>();
    RevealToTheEnd();
    EXPECT_TRUE(w->Shown("PopupMix3"));
    EXPECT_EQ(w->step(), 5);
    EXPECT_FALSE(w->world.prefs().HasKey("done_rate"));
    EXPECT_TRUE(w->Logged("The rating prompt could not be shown"));
}

// A player who left the result screen during the reveal gets no popup over the next screen,
// and keeps both one-time offers for a reveal watched to its end.
TEST_F(OfferOnScreen, NothingOverAScreenThePlayerMovedOnTo) {
    ScreenResult* r = w->ShowResult(12, 13);
    w->world.Frames(300);
    w->ui()->SwitchScreen<ScreenHome>(r);
    w->world.Frames(kEndFrames - 300 + 2);
    EXPECT_TRUE(w->Shown("ScreenHome"));
    EXPECT_FALSE(w->Shown("PopupMix3"));
    EXPECT_FALSE(w->Shown("RateUs"));
    EXPECT_EQ(w->step(), 4);
    EXPECT_FALSE(w->world.prefs().HasKey("done_rate"));

    w->ui()->HideScreen<ScreenHome>();
    RevealToTheEnd();
    EXPECT_TRUE(w->Shown("PopupMix3"));
    EXPECT_TRUE(w->Shown("RateUs"));
    EXPECT_EQ(w->step(), 5);
}

}  // namespace
