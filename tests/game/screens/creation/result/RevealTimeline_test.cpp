#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/HapticsService.h"
#include "engine/services/doubles/HapticsTestDouble.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/creation/result/ResultWorld.h"

namespace {

// The screen is shown between two frames, so its routine starts at that frame's time and each
// wait of s seconds resumes in the frame s * 60 frames later (waits chain from their deadlines).
int FrameAt(double seconds) {
    return int(std::lround(seconds * 60.0));
}

struct RevealCase {
    const char* name;
    std::vector<int> animals;             // two or three animal ids
    std::map<int, float> rarityOverride;  // test-only rarities, for sums the catalogue lacks
    int starValue;
    int litStars;
    const char* label;
    double starSeconds;  // d: from the star row to its label
};

void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << c.name;
}

class RevealTimeline : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealTimeline, EachStepLandsOnItsFrame) {
    const RevealCase& c = GetParam();
    TempDir data;
    ResultWorld w(data.Path());
    ASSERT_TRUE(w.HomeShowing());
    for (auto [id, rarity] : c.rarityOverride) w.animal(id)->Rarity = rarity;

    ScreenResult* r = c.animals.size() == 3 ? w.ShowResult(c.animals[0], c.animals[1], c.animals[2])
                                            : w.ShowResult(c.animals[0], c.animals[1]);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->currentCreature, nullptr);
    RarityUIItem* rarity = r->rarityUIItem;
    EXPECT_EQ(rarity->starValue, c.starValue);
    EXPECT_EQ(rarity->ShowDuration(), float(c.starSeconds));

    // The first frame each milestone holds.
    std::map<std::string, std::function<bool()>> milestones = {
        {"mixing shown", [&] { return r->fxMixing->gameObject->activeSelf(); }},
        {"animals hidden", [&] { return !r->imgFirstAnimalHolder->gameObject->activeSelf(); }},
        {"burst shown", [&] { return r->fxResult->gameObject->activeSelf(); }},
        {"creature shown", [&] { return r->imgCreatureHolder->gameObject->activeSelf(); }},
        {"first content hidden", [&] { return !r->goShowFirstContent->activeSelf(); }},
        {"first star", [&] { return rarity->starList[0]->activeSelf(); }},
        {"label shown", [&] { return rarity->txtRarity->gameObject->activeSelf(); }},
        {"action area", [&] { return r->goShowLaterContent->activeSelf(); }},
        {"confetti", [&] { return r->fxWin->gameObject->activeSelf(); }},
    };
    std::map<std::string, int> first;
    for (auto& [name, holds] : milestones) EXPECT_FALSE(holds()) << name << " at the show";
    int litAtLabel = -1;
    const int end = FrameAt(7.2 + c.starSeconds) + 5;
    for (int f = 1; f <= end; ++f) {
        w.world.Frames(1);
        for (auto& [name, holds] : milestones)
            if (!first.count(name) && holds()) first[name] = f;
        if (f == FrameAt(6.7 + c.starSeconds)) {
            litAtLabel = 0;
            for (auto* star : rarity->starList) litAtLabel += star->activeSelf();
        }
    }

    std::map<std::string, int> expected = {
        {"mixing shown", FrameAt(1.5)},
        {"animals hidden", FrameAt(2.0)},
        {"burst shown", FrameAt(5.5)},
        {"creature shown", FrameAt(6.2)},
        {"first content hidden", FrameAt(6.7)},
        {"label shown", FrameAt(6.7 + c.starSeconds)},
        {"action area", FrameAt(7.2 + c.starSeconds)},
        {"confetti", FrameAt(7.2 + c.starSeconds)},
    };
    if (c.litStars > 0) expected["first star"] = FrameAt(7.2);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(litAtLabel, c.litStars);
    EXPECT_EQ(rarity->txtRarity->text, c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Reveal, RevealTimeline,
    ::testing::Values(
        // Dusk (32) + Night (36): 10.0, five stars; the action area at 11.2 s.
        RevealCase{"FiveStars", {32, 36}, {}, 10, 5, "Legendary", 4.0},
        RevealCase{"TwoStars", {12, 13}, {}, 2, 2, "Common", 1.6},
        // Exact halves go to the even neighbour: 9.5 -> 10, 2.5 -> 2.
        RevealCase{"NineAndAHalf", {29, 32}, {}, 10, 5, "Legendary", 4.0},
        RevealCase{"TwoAndAHalf", {12, 15}, {}, 2, 2, "Common", 1.6},
        RevealCase{"FourAndAHalf", {12, 13}, {{12, 2.f}, {13, 2.5f}}, 4, 4, "Rare", 3.1},
        RevealCase{"FiveAndAHalf", {12, 13}, {{12, 2.f}, {13, 3.5f}}, 6, 5, "Very Rare", 4.0},
        // More stars than slots: every slot lights, the label follows the value.
        RevealCase{"Twelve", {12, 13}, {{12, 6.f}, {13, 6.f}}, 12, 5, "Legendary", 4.0},
        // Three animals adding up to 4.5 (-0.5 after the 5 taken off): no star, Common at
        // 0.5 s and the action area at 7.7 s.
        RevealCase{"ThreeAnimalsZero",
                   {45, 46, 47},
                   {{45, 1.5f}, {46, 1.5f}, {47, 1.5f}},
                   0,
                   0,
                   "Common",
                   0.5},
        RevealCase{"ThreeAnimalsNegative",
                   {45, 46, 47},
                   {{45, 1.f}, {46, 1.f}, {47, 1.f}},
                   -2,
                   0,
                   "Common",
                   0.5}),
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });

TEST(Reveal, SoundsAndVibrationFollowTheRecord) {
    for (bool vibration : {true, false}) {
        TempDir data;
        ResultWorld w(data.Path());
        w.user()->DataSave().isVibrationOn = vibration;
        auto* haptics =
            w.world.engine.Get<engine::HapticsService>().Find<engine::HapticsTestDouble>();
        ASSERT_NE(haptics, nullptr);
        w.ShowResult(12, 13);
        EXPECT_EQ(w.Do("expect sound Merge"), "");
        w.world.Frames(FrameAt(5.7) - 1);
        EXPECT_TRUE(haptics->vibrations.empty());
        w.world.Frames(1);
        EXPECT_EQ(haptics->vibrations, vibration ? std::vector<int>{500} : std::vector<int>{});
        bool revealSound = false;
        for (int i = 1; i <= 7; ++i)
            revealSound = revealSound || w.Do("expect sound Reveal" + std::to_string(i)).empty();
        EXPECT_TRUE(revealSound) << "a creature-reveal sound plays at 5.7 s";
        w.world.Frames(FrameAt(7.2) - FrameAt(5.7));
        EXPECT_EQ(w.Do("expect sound Star"), "");
    }
}

// Hiding the screen does not stop the reveal: its steps go on on the hidden screen.
TEST(Reveal, GoesOnWhileHidden) {
    TempDir data;
    ResultWorld w(data.Path());
    ScreenResult* r = w.ShowResult(12, 13);
    w.world.Frames(FrameAt(3.0));
    r->OnHide();
    EXPECT_FALSE(r->isShowing);
    w.world.Frames(FrameAt(8.8) - FrameAt(3.0));
    EXPECT_TRUE(r->goShowLaterContent->activeSelf());
    EXPECT_FALSE(r->goShowFirstContent->activeSelf());
}

// A reveal left half-way and a new one started: the old timeline stops, so its later steps
// do not land on the new reveal (the action area shows on the new one's own frame).
TEST(Reveal, ANewRevealReplacesOneLeftHalfWay) {
    TempDir data;
    ResultWorld w(data.Path());
    ScreenResult* r = w.ShowResult(12, 13);
    const int actionsAlone = [&] {
        TempDir other;
        ResultWorld solo(other.Path());
        solo.ShowResult(12, 14);
        return solo.FramesUntilActions();
    }();
    ASSERT_GT(actionsAlone, FrameAt(4.0));
    w.world.Frames(FrameAt(4.0));
    w.ui()->SwitchScreen<ScreenHome>(r);
    w.world.Frames(1);
    w.ui()->HideScreen<ScreenHome>();
    w.user()->secondAnimal = AnimalNameEnum(14);
    w.ui()->ShowScreen<ScreenResult>();
    EXPECT_EQ(w.FramesUntilActions(), actionsAlone);
}

}  // namespace
