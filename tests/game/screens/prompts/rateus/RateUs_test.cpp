#include "game/screens/prompts/rateus/RateUs.h"

#include "engine/services/Services.h"
#include "engine/services/doubles/TestInAppReview.h"
#include "engine/services/doubles/TestUrlOpener.h"
#include "engine/ui/Image.h"
#include "game/screens/creation/CreationFlow.h"
#include "game/screens/prompts/rateus/ReviewClient.h"

namespace {

constexpr const char* kStorePage = "market://details?id=com.chimeralab.game";

// The rating prompt over the home screen, with the review and URL doubles at hand.
class RatePrompt : public CreationFlow {
protected:
    void SetUp() override {
        Start(R"(pref set-user '{"TutorialStep":6}')");
        rate = Ui().ShowPopup<RateUs>();
        ASSERT_NE(rate, nullptr);
        Frames(1);
        ASSERT_EQ(rate->imgArray.size(), 5u);
    }
    engine::TestInAppReview& Review() {
        return *world->engine.Get<engine::Services>().Find<engine::TestInAppReview>();
    }
    engine::TestUrlOpener& Urls() {
        return *world->engine.Get<engine::Services>().Find<engine::TestUrlOpener>();
    }
    int Lit() {
        int n = 0;
        for (engine::Image* img : rate->imgArray) n += img->sprite == rate->goldStar;
        return n;
    }
    void Press(int star) { Run("click RateUs/board/btnArray#" + std::to_string(star) + "\n"); }
    bool Shown() { return world->Run("expect shown RateUs") == 0; }

    RateUs* rate = nullptr;
};

TEST_F(RatePrompt, OpensWithNoStarLitAndNoConfirmButton) {
    Run("expect shown RateUs\nexpect inactive RateUs/board/btnRate\n");
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(rate->rateCount, 0);
}

// Each choice fills the stars up to it one every 0.1 s, then closes 0.15 s after the fill; only
// the fifth star asks for a review, as the fill ends.
TEST_F(RatePrompt, StarsFillEveryTenthOfASecondThenThePromptCloses) {
    for (int star = 0; star < 5; ++star) {
        SCOPED_TRACE(star);
        rate->OnShow();
        Frames(1);
        const int requests = Review().requestCount;
        Press(star);
        // Frame 0 is the press; image i is set at i * 6 frames.
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_EQ(Lit(), std::min(frame / 6, star) + 1) << "frame " << frame;
            Frames(1);
        }
        // The fill is over: the rating step, then 0.15 s (9 frames) to the close.
        EXPECT_EQ(Review().requestCount, requests + (star == 4 ? 1 : 0));
        Frames(8);
        EXPECT_TRUE(Shown());
        Frames(1);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Review().requestCount, requests + (star == 4 ? 1 : 0));
    }
    EXPECT_TRUE(Urls().urls.empty());
}

TEST_F(RatePrompt, CloseHidesAtOnceWithoutSoundOrReview) {
    const int sounds = Audio().soundsStarted();
    Run("click RateUs/board/btnClose\nexpect hidden RateUs\nwait 1\n");
    EXPECT_EQ(Audio().soundsStarted(), sounds);
    EXPECT_EQ(Review().requestCount, 0);
    EXPECT_TRUE(Urls().urls.empty());
}

TEST_F(RatePrompt, AShowAfterAChoiceStartsUnlit) {
    Press(2);
    Run("wait 1\nexpect hidden RateUs\n");
    rate->OnShow();
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(rate->rateCount, 0);
}

struct ReviewCase {
    const char* name;
    int requestError;
    int launchError;
    int launches;
    bool storePage;
};

class ReviewOutcome : public RatePrompt, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewOutcome, TheStorePageOpensOnlyOnAnError) {
    const ReviewCase& c = GetParam();
    Review().requestError = c.requestError;
    Review().launchError = c.launchError;
    Press(4);
    Run("wait 1\nexpect hidden RateUs\n");
    EXPECT_EQ(Review().requestCount, 1);
    EXPECT_EQ(Review().launchCount, c.launches);
    if (c.launches) {
        EXPECT_EQ(Review().launchedTickets, std::vector<int>{1});
    }
    EXPECT_EQ(Urls().urls,
              c.storePage ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    EXPECT_FALSE(rate->reviewClient->playReviewInfo.has_value());
}

INSTANTIATE_TEST_SUITE_P(Rating, ReviewOutcome,
                         ::testing::Values(ReviewCase{"Success", 0, 0, 1, false},
                                           ReviewCase{"RequestError", 7, 0, 0, true},
                                           ReviewCase{"LaunchError", 0, 9, 1, true}),
                         [](const ::testing::TestParamInfo<ReviewCase>& info) {
                             return std::string(info.param.name);
                         });

// The store answers later: the routine waits for it, frame after frame, and holds the ticket
// only while the launch runs.
TEST_F(RatePrompt, TheReviewWaitsForTheStoreToAnswer) {
    Review().hold = true;
    Press(4);
    Run("wait 1\nexpect hidden RateUs\n");
    EXPECT_EQ(Review().launchCount, 0);
    Review().CompletePending();
    Frames(2);
    ASSERT_EQ(Review().launchCount, 1);
    EXPECT_TRUE(rate->reviewClient->playReviewInfo.has_value());
    Review().launchError = 3;  // scripted when asked: the held launch still succeeds
    Review().CompletePending();
    Frames(2);
    EXPECT_FALSE(rate->reviewClient->playReviewInfo.has_value());
    EXPECT_TRUE(Urls().urls.empty());
}

}  // namespace
