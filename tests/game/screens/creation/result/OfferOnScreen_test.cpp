#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/creation/result/ResultWorld.h"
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

namespace {

// The offers arrive while an interstitial is up (Create more was tapped as the action area
// came in); its close moves on to the two-animal screen, under the offers. Play on the offer
// then takes the place of that screen, and Home leaves one screen on show.
TEST_F(OfferOnScreen, PlayFromAnOfferThatOutlivedItsScreenKeepsOneScreenOnShow) {
    auto& inter = w->world.engine.Get<engine::Services>().simulatedMediation()->simInterstitial();
    ASSERT_EQ(w->Do("pref set-int done_ads 1"), "");
    ASSERT_EQ(w->Do("ads interstitial ready"), "");
    for (int i = 0; i < 70 * 60 && !inter.IsReady(); ++i) w->world.Frames(1);
    ASSERT_TRUE(inter.IsReady());
    w->ShowResult(12, 13);
    ASSERT_GT(w->FramesUntilActions(), 0);
    w->world.Frames(15);  // the button half grown, the offers 0.25 s away
    ASSERT_EQ(w->Do("click ScreenResult/tfBtnCreate"), "");
    ASSERT_TRUE(inter.IsShowing()) << w->world.Output();
    w->world.Frames(45);
    ASSERT_TRUE(w->Shown("PopupMix3"));
    ASSERT_EQ(w->Do("ads close"), "");
    w->world.Frames(2);
    ASSERT_TRUE(w->Shown("ScreenInGame"));
    ASSERT_TRUE(w->Shown("PopupMix3"));
    ASSERT_EQ(w->Do("click RateUs/btnClose"), "");
    w->world.Frames(30);
    ASSERT_EQ(w->Do("click PopupMix3/board/btnPlay"), "");
    w->world.Frames(30);
    auto shown = [&] {
        std::string names;
        for (const auto& [name, s] : w->ui()->dicScreens)
            if (s->isShowing) names += (names.empty() ? "" : " ") + name;
        return names;
    };
    EXPECT_EQ(shown(), "ScreenInGameMix3");
    ASSERT_EQ(w->Do("click ScreenInGameMix3/btnHome"), "");
    w->world.Frames(30);
    EXPECT_EQ(shown(), "ScreenHome");
}

}  // namespace
