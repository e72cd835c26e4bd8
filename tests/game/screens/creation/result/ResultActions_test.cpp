/*
 * Runs reveals on the result screen to chosen frames, then checks its buttons and the popups that
 * the end of a reveal may bring. Frame counts carry the timing: the buttons start to pop in at
 * frame 528, and the offer and the rating prompt come at 558. Stored preferences and the tutorial
 * step, set before the reveal, decide which popups appear, so the tests that click buttons mark
 * the offer as answered first. The last tests cover a result screen with no creature, or with one
 * kept from an earlier reveal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Mix2AnimalItem.h"
#include "game/screens/creation/information/PopupInformation.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/creation/result/ResultWorld.h"
#include "game/screens/creation/saved/PopupSaved.h"
#include "game/screens/prompts/rateus/RateUs.h"
#include "game/services/AdsManager.h"

namespace {

// Counted at 60 frames a second: 8.8 * 60 = 528. The offsets of 29, 30 and 31 frames used below
// are measured from here.
constexpr int kActionFrames = 528;  // 8.8 s: the reveal of a two-star creature

// A finished reveal of Dog + Cat (Barking Whisker, two stars) with every button usable.
class ResultActions : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<ResultWorld>(data.Path());
        ASSERT_TRUE(w->HomeShowing());
        w->SetStep(6);
        // The offer answered long ago, so no popup comes over the buttons.
        w->world.prefs().SetInt("FirstTimeMix3", 1);
    }
    // Returns with the buttons at full size. The frame count is checked each time, so use it only
    // with pairs whose reveal lasts kActionFrames.
    ScreenResult* Reveal(int first = 12, int second = 13) {
        ScreenResult* r = w->ShowResult(first, second);
        EXPECT_EQ(w->FramesUntilActions(), kActionFrames);
        w->world.Frames(30);  // the buttons pop in from scale 0
        return r;
    }
    // Both helpers return references to the live lists, so clearing one changes the user data that
    // the next reveal reads.
    std::vector<CreatureDataItem>& favorites() { return w->user()->DataSave().savedFavoriteList; }
    std::vector<CreatureDataItem>& saved() { return w->user()->DataSave().savedCreatureList; }

    // Declared before the world so that it is destroyed after it: the world is built on this
    // directory's path.
    TempDir data;
    std::unique_ptr<ResultWorld> w;
};

// One row per button. The sound and placement texts must not be null, since the test reads their
// first character to tell an empty one.
struct ButtonCase {
    const char* button;
    const char* sound;      // "" when none
    const char* placement;  // "" when the button asks for no advertisement
    const char* opens;      // the screen or popup shown afterwards
    bool resultStays;
};

TEST_F(ResultActions, EachButtonPlaysItsSoundAsksItsAdAndLeadsOn) {
    const ButtonCase cases[] = {
        {"tfBtnSave", "Save", "save_click", "PopupSaved", true},
        // The two-animal screen plays its list sound as it opens, over the Click.
        {"tfBtnCreate", "", "create_more", "ScreenInGame", false},
        {"tfBtnBattle", "Click", "battle_click", "ScreenHomeBattle", false},
        {"btnHome", "Click", "", "ScreenHome", false},
        // The offer plays its own sound as it opens, over the Click.
        {"btnMix3", "Popup", "", "PopupMix3", true},
        {"btnSetting", "", "", "PopupSetting", true},
        {"btnInfo", "Click", "", "PopupInformation", true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The last request before the click: a button without an ad must leave it alone.
        auto* ads = AdsManager::instance();
        ASSERT_NE(ads, nullptr);
        ads->lastRequestPosition = "before";
        // Counted before the reveal, so for a button without an ad the reveal itself must not ask
        // for one either.
        int requests = ads->requestCount;
        Reveal();
        w->world.engine.log().Clear();
        ASSERT_EQ(w->Do(std::string("click ScreenResult/goShowLaterContent/") + c.button), "");
        if (*c.sound) {
            EXPECT_EQ(w->Do(std::string("expect sound ") + c.sound), "");
        }
        if (*c.placement) {
            EXPECT_EQ(ads->lastRequestPosition, c.placement);
        } else {
            EXPECT_EQ(ads->requestCount, requests);
        }
        w->world.Frames(2);
        EXPECT_TRUE(w->Shown(c.opens)) << c.opens;
        EXPECT_EQ(w->result()->isShowing, c.resultStays);
        // Back to a clean start for the next button.
        for (PopupBase* p : w->ui()->arrPopups) p->OnHide();
        for (ScreenBase* s : w->ui()->arrScreens) s->OnHide();
        // Time for the popups to finish hiding; a cover still on screen would take the next tap.
        w->world.Frames(30);
    }
}

TEST_F(ResultActions, InformationShowsTheCreatureTexts) {
    ScreenResult* r = Reveal();
    ASSERT_EQ(w->Do("click ScreenResult/goShowLaterContent/btnInfo"), "");
    auto* info = w->ui()->GetPopup<PopupInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtDescription->text,
              PopupInformation::TrimAfterMarker(r->currentCreature->Info.Description));
    EXPECT_FALSE(info->openFromCollection);
}

TEST_F(ResultActions, FavouriteTwiceReturnsToTheFirstState) {
    // Both starting states are tried: from an empty list the two clicks give sizes 1 then 0, from
    // one entry 0 then 1.
    for (bool startsFavourite : {false, true}) {
        SCOPED_TRACE(startsFavourite);
        favorites().clear();
        // Creature 1 of the two-animal mode is the one Dog and Cat reveal, so the mark must be on
        // before the first click.
        if (startsFavourite) w->user()->AddCurrentToFavorite(1, MixType::Mix2);
        ScreenResult* r = Reveal();
        EXPECT_EQ(r->goAddedFavorite->activeSelf(), startsFavourite);
        const char* click = "click ScreenResult/goShowLaterContent/btnFavorite";
        ASSERT_EQ(w->Do(click), "");
        EXPECT_EQ(r->goAddedFavorite->activeSelf(), !startsFavourite);
        EXPECT_EQ(favorites().size(), startsFavourite ? 0u : 1u);
        EXPECT_EQ(w->Do("expect sound Click"), "");
        ASSERT_EQ(w->Do(click), "");
        EXPECT_EQ(r->goAddedFavorite->activeSelf(), startsFavourite);
        ASSERT_EQ(favorites().size(), startsFavourite ? 1u : 0u);
        if (startsFavourite) {
            EXPECT_EQ(favorites()[0].creatureIndex, 1);
        }
        // Stored, not only in memory.
        EXPECT_EQ(w->Do(std::string("expect user savedFavoriteList ") +
                        (startsFavourite ? "'[{\"creatureIndex\":1,\"type\":0}]'" : "'[]'")),
                  "");
        r->OnHide();
    }
}

TEST_F(ResultActions, SavingTwiceKeepsOneEntryAndShowsThePopupEachTime) {
    Reveal();
    for (int i = 0; i < 2; ++i) {
        // The first pass has no popup to hide; the second must remove the one left by the first
        // before the button can be tapped.
        w->ui()->HidePopup<PopupSaved>();
        w->world.Frames(30);  // its pop-out: until then its cover takes the tap
        ASSERT_EQ(w->Do("click ScreenResult/goShowLaterContent/tfBtnSave"), "");
        EXPECT_TRUE(w->Shown("PopupSaved"));
        ASSERT_EQ(saved().size(), 1u);
        EXPECT_EQ(saved()[0].creatureIndex, 1);
    }
}

TEST_F(ResultActions, CreateMoreAfterThreeAnimalsOpensTheTwoAnimalScreen) {
    ScreenResult* r = w->ShowResult(45, 46, 47);
    ASSERT_NE(r->currentCreature, nullptr);
    ASSERT_GT(w->FramesUntilActions(), 0);
    w->world.Frames(30);
    ASSERT_EQ(w->Do("click ScreenResult/goShowLaterContent/tfBtnCreate"), "");
    EXPECT_TRUE(w->Shown("ScreenInGame"));
    EXPECT_FALSE(r->isShowing);
}

// The offer of the three-animal mode and, with its first showing only, the rating prompt.
struct OfferCase {
    const char* name;
    int step;
    int firstTimeMix3;  // -1: key absent
    bool doneRate;
    bool offer;
    bool rate;
    // Moves from 4 to 5 only when the offer is shown. Step 0 becomes 1 with no offer, and steps 3,
    // 5 and 6 stay as they are.
    int stepAfter;
};

void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class Offer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offer, AtTheEndOfARevealOnlyUnderItsConditions) {
    const OfferCase& c = GetParam();
    TempDir data;
    ResultWorld w(data.Path());
    w.SetStep(c.step);
    auto& prefs = w.world.prefs();
    // Minus one leaves the key out while 0 writes it; both count as not answered, and 1 keeps the
    // offer away.
    if (c.firstTimeMix3 >= 0) prefs.SetInt("FirstTimeMix3", c.firstTimeMix3);
    // 7 differs from the 1 written when the prompt is shown, so the last check can tell a kept
    // mark from a rewritten one.
    if (c.doneRate) prefs.SetInt("done_rate", 7);
    w.ShowResult(12, 13);
    // 528 + 29 = 557, one frame short of the end of the reveal at 558.
    w.world.Frames(kActionFrames + 29);
    EXPECT_FALSE(w.Shown("PopupMix3")) << "not before the end of the reveal";
    w.world.Frames(1);  // 9.3 s: the end of the reveal
    // The step has already moved on the closing frame, one frame before the popups count as shown.
    EXPECT_EQ(w.step(), c.stepAfter);
    w.world.Frames(1);  // the popups' roots reach full alpha on the next tween update
    EXPECT_EQ(w.Shown("PopupMix3"), c.offer);
    EXPECT_EQ(w.Shown("RateUs"), c.rate);
    EXPECT_EQ(w.step(), c.stepAfter);
    EXPECT_EQ(w.Do("expect user TutorialStep " + std::to_string(c.stepAfter)), "");
    EXPECT_EQ(prefs.HasKey("done_rate"), c.doneRate || c.rate);
    // An earlier mark stays 7, a prompt just shown writes 1, and otherwise the default 0 comes
    // back.
    EXPECT_EQ(prefs.GetInt("done_rate", 0), c.doneRate ? 7 : c.rate ? 1 : 0);
}

// StepSixRatedBefore gets the offer without the prompt, and StepThree gets neither. The row names
// become part of the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Reveal, Offer,
    ::testing::Values(OfferCase{"StepFourFirstTime", 4, -1, false, true, true, 5},
                      OfferCase{"StepFourZeroKey", 4, 0, false, true, true, 5},
                      OfferCase{"StepSixRatedBefore", 6, -1, true, true, false, 6},
                      OfferCase{"StepFive", 5, -1, false, true, true, 5},
                      OfferCase{"AnsweredBefore", 4, 1, false, false, false, 4},
                      OfferCase{"StepThree", 3, -1, false, false, false, 3},
                      OfferCase{"FirstRun", 0, -1, false, false, false, 1}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST(Offer, TheRatingPromptComesWithTheFirstOfferOnly) {
    TempDir data;
    ResultWorld w(data.Path());
    w.SetStep(6);
    // The offer is hidden but not answered here, so it returns on the second reveal. The rating
    // mark written by the first reveal keeps the prompt away.
    for (int reveal = 0; reveal < 2; ++reveal) {
        SCOPED_TRACE(reveal);
        w.ui()->HidePopup<PopupMix3>();
        w.ui()->HidePopup<RateUs>();
        w.ShowResult(12, 13);
        w.world.Frames(kActionFrames + 31);
        EXPECT_TRUE(w.Shown("PopupMix3"));
        EXPECT_EQ(w.Shown("RateUs"), reveal == 0);
        w.result()->OnHide();
    }
}

// Save, Favourite and Information need a creature: without one they do nothing.
TEST(EmptyResult, ActionsWithoutACreatureDoNothing) {
    // Two ways to have no creature: a result screen never shown, and one shown with animal -1,
    // which is not found.
    for (bool shownWithMissingAnimals : {false, true}) {
        SCOPED_TRACE(shownWithMissingAnimals);
        TempDir data;
        ResultWorld w(data.Path());
        ScreenResult* r = w.result();
        if (shownWithMissingAnimals) {
            w.ShowResult(-1, 13);
            EXPECT_TRUE(w.Logged("can not find animal"));
        }
        ASSERT_EQ(r->currentCreature, nullptr);
        auto* ads = AdsManager::instance();
        int requests = ads->requestCount;
        r->OnBtnSaveClick();
        r->OnBtnFavoriteClick();
        r->OnBtnInfoClick();
        w.world.Frames(2);
        EXPECT_TRUE(w.user()->DataSave().savedCreatureList.empty());
        EXPECT_TRUE(w.user()->DataSave().savedFavoriteList.empty());
        EXPECT_FALSE(w.Shown("PopupSaved"));
        EXPECT_FALSE(w.Shown("PopupInformation"));
        EXPECT_FALSE(r->goAddedFavorite->activeSelf());
        EXPECT_EQ(ads->requestCount, requests);
        EXPECT_TRUE(w.Logged("with no creature loaded"));
    }
}

TEST(EmptyResult, APairWithoutCreatureKeepsThePreviousCreature) {
    TempDir data;
    ResultWorld w(data.Path());
    ScreenResult* r = w.ShowResult(12, 13);
    const Mix2AnimalItem* before = r->currentCreature;
    ASSERT_NE(before, nullptr);
    r->OnHide();
    // Dog and Guinea Pig make nothing together.
    w.ShowResult(12, 18);
    ASSERT_TRUE(w.Logged("can not find creature"));
    EXPECT_EQ(r->currentCreature, before);
    // The creature name stays from Dog and Cat while the line of animal names already follows the
    // new pair.
    EXPECT_EQ(r->txtCreatureName->text, before->Name);
    EXPECT_EQ(r->txtAnimalName->text, "Dog + Guinea Pig");
}

}  // namespace
