#include "engine/services/doubles/TestToast.h"
#include "game/screens/creation/Mix3Flow.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/result/ScreenResult.h"

namespace {

class Offer : public Mix3Flow {};

TEST_F(Offer, FirstPlayGoesThroughAnInterstitialLaterOnesThroughARewardedVideo) {
    // Interstitials allowed and filled, so the first Play really shows one.
    OpenOffer(R"(pref set-int done_ads 1
pref set-user '{"TutorialStep":6}'
ads interstitial ready
wait 3)");
    EXPECT_FALSE(popup->goADS->activeSelf());
    Run("expect pref-missing first_time_3\nexpect sound Popup\n");
    int saves = world->prefs().saveCount();

    Run("click PopupMix3/board/btnPlay\nexpect ad play_mix\nexpect pref-int first_time_3 1\n");
    EXPECT_GT(world->prefs().saveCount(), saves) << "the key is saved at once";
    // The mode opens only once the interstitial is over.
    Run("frames 30\nexpect shown PopupMix3\nexpect hidden ScreenInGameMix3\n"
        "expect pref-missing FirstTimeMix3\n");
    Run("ads close\nwait 0.5\nexpect shown ScreenInGameMix3\nexpect hidden PopupMix3\n"
        "expect pref-int FirstTimeMix3 1\nexpect hidden ScreenHome\n");

    Run("click ScreenInGameMix3/btnHome\nexpect ad back_home_mix3\nframes 1\n"
        "expect shown ScreenHome\nexpect hidden ScreenInGameMix3\n");
}

TEST_F(Offer, LaterPlaysGoThroughAWatchedRewardedVideo) {
    OpenOffer(R"(pref set-user '{"TutorialStep":6}'
pref set-int first_time_3 1)");
    EXPECT_TRUE(popup->goADS->activeInHierarchy());

    // No video to show: a message, and the offer stays.
    Run("click PopupMix3/board/btnPlay\nexpect ad play_mix\nframes 30\nexpect shown PopupMix3\n"
        "expect hidden ScreenInGameMix3\nexpect pref-missing FirstTimeMix3\n");
    auto* toast = world->engine.Get<engine::Services>().Find<engine::TestToast>();
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(toast->messages.empty());
    EXPECT_EQ(toast->messages.front(), "Ads not ready yet!");

    // A video closed before its reward: still the offer.
    Mediation().simRewarded().fill = true;
    WaitUntilReady(Mediation().simRewarded());
    Run("click PopupMix3/board/btnPlay\nexpect ad play_mix\nframes 1\nads close\nwait 1\n"
        "expect shown PopupMix3\nexpect hidden ScreenInGameMix3\n");

    // Watched: into the mode, in place of the home screen.
    WaitUntilReady(Mediation().simRewarded());
    Run("click PopupMix3/board/btnPlay\nframes 1\nads reward\nads close\nwait 1\n"
        "expect shown ScreenInGameMix3\nexpect hidden PopupMix3\nexpect hidden ScreenHome\n"
        "expect pref-int FirstTimeMix3 1\n");
}

TEST_F(Offer, CloseMarksTheOfferAnsweredButNotPlayed) {
    OpenOffer();
    const int sounds = Audio().soundsStarted();
    Run("click PopupMix3/board/btnClose\nexpect ad play_mix\nexpect sound Popup\nwait 0.5\n"
        "expect hidden PopupMix3\nexpect shown ScreenHome\nexpect hidden ScreenInGameMix3\n"
        "expect pref-int FirstTimeMix3 1\nexpect pref-missing first_time_3\n");
    EXPECT_GT(Audio().soundsStarted(), sounds);
    // So the next Play is still the interstitial one.
    Run("click ScreenHome/btnMix3\nframes 20\n");
    EXPECT_FALSE(popup->goADS->activeSelf());
    Run("click PopupMix3/board/btnPlay\nframes 20\nexpect shown ScreenInGameMix3\n"
        "expect pref-int first_time_3 1\n");
}

TEST_F(Offer, AnAnswerLeavesANonZeroMarkAsItIs) {
    OpenOffer(R"(pref set-user '{"TutorialStep":6}'
pref set-int FirstTimeMix3 7)");
    Run("click PopupMix3/board/btnClose\nwait 0.5\nexpect pref-int FirstTimeMix3 7\n");
}

TEST_F(Offer, APopupPoppingOutTakesNoSecondAnswer) {
    OpenOffer();
    Mediation().simRewarded().fill = true;
    WaitUntilReady(Mediation().simRewarded());
    Run("click PopupMix3/board/btnPlay\nframes 1\nexpect shown ScreenInGameMix3\n");
    auto* ads = AdsManager::instance();
    const int requests = ads->requestCount;
    // The board is still shrinking: a second Play asks for nothing.
    popup->OnBtnPlayClick();
    popup->OnBtnCloseClick();
    EXPECT_EQ(ads->requestCount, requests);
}

TEST_F(Offer, PlayFromTheResultScreenLeavesItForTheMode) {
    // Answered before, so the reveal's end brings no offer of its own.
    OpenOffer(R"(pref set-user '{"TutorialStep":6}'
pref set-int FirstTimeMix3 1)");
    Ui().HidePopup<PopupMix3>();
    Run("wait 0.5\n");
    User().firstAnimal = A::DOG;
    User().secondAnimal = A::CAT;
    Ui().SwitchScreen<ScreenResult>(Ui().GetScreen<ScreenHome>());
    Run("wait 12\nclick ScreenResult/goShowLaterContent/btnMix3\nframes 20\nexpect shown "
        "PopupMix3\n"
        "click PopupMix3/board/btnPlay\nframes 20\nexpect shown ScreenInGameMix3\n"
        "expect hidden ScreenResult\nexpect hidden ScreenHome\n");
}

}  // namespace

namespace {

// The continuation of a watched video waits a moment after the reward; a Close tapped in that
// moment must not throw the reward away.
TEST_F(Offer, CloseTappedBetweenTheRewardAndItsContinuationStillOpensTheMode) {
    OpenOffer(R"(pref set-user '{"TutorialStep":6}'
pref set-int first_time_3 1)");
    Mediation().simRewarded().fill = true;
    WaitUntilReady(Mediation().simRewarded());
    Run("click PopupMix3/board/btnPlay\nframes 1\nads reward\nads close\n"
        "click PopupMix3/board/btnClose\nframes 1\nexpect shown PopupMix3\nexpect hidden "
        "ScreenInGameMix3\n"
        "wait 1\nexpect shown ScreenInGameMix3\nexpect hidden PopupMix3\nexpect hidden ScreenHome\n"
        "expect pref-int FirstTimeMix3 1\n");
    EXPECT_FALSE(world->engine.log().Contains("the mode stays shut"));

    // Closed without a reward, Close works at once again.
    Run("click ScreenInGameMix3/btnHome\nwait-until 2 shown ScreenHome\nclick ScreenHome/btnMix3\n"
        "frames 20\nexpect shown PopupMix3\n");
    WaitUntilReady(Mediation().simRewarded());
    Run("click PopupMix3/board/btnPlay\nframes 1\nads close\nclick PopupMix3/board/btnClose\n"
        "wait 1\nexpect hidden PopupMix3\nexpect hidden ScreenInGameMix3\nexpect shown "
        "ScreenHome\n");
}

}  // namespace
