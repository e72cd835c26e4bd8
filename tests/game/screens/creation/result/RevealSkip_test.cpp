#include "game/screens/creation/result/RevealSkip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ResultWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/HapticsService.h"
#include "engine/services/doubles/HapticsTestDouble.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/prompts/rateus/RateUs.h"

namespace {

using A = AnimalNameEnum;

// Everything the screen shows, object by object: whether it is active and, for what is on
// show, its scale, rotation (whole turns left out), place, picture and text. The breathing
// buttons' scales change frame by frame and are left out; whether they breathe is checked on
// its own.
std::string Snapshot(ScreenResult& r) {
    std::set<const engine::GameObject*> breathing;
    for (engine::Transform* t : r.tfShowLaterList) breathing.insert(t->gameObject);
    std::ostringstream out;
    auto round = [](float v) { return std::lround(v * 1000.f); };
    std::function<void(const engine::GameObject*, const std::string&)> walk =
        [&](const engine::GameObject* g, const std::string& path) {
            const engine::Transform& t = g->transform;
            out << path << " active=" << g->activeSelf();
            if (!g->activeInHierarchy()) {
                out << "\n";
                for (const engine::GameObject* c : g->children()) walk(c, path + "/" + c->name);
                return;
            }
            if (!breathing.count(g))
                out << " scale=" << round(t.localScale.x) << "," << round(t.localScale.y);
            const float turn = std::fmod(std::fmod(t.localEulerAngles.z, 360.f) + 360.f, 360.f);
            out << " rot=" << (round(turn) % 360000);
            const engine::Vec3 p = t.position();
            out << " at=" << std::lround(p.x) << "," << std::lround(p.y);
            if (auto* img = g->GetComponent<engine::Image>()) out << " sprite=" << img->sprite.name;
            if (auto* txt = g->GetComponent<engine::Text>()) out << " text=" << txt->text;
            out << "\n";
            for (const engine::GameObject* c : g->children()) walk(c, path + "/" + c->name);
        };
    walk(r.gameObject, r.gameObject->name);
    return out.str();
}

class RevealSkip_ : public ::testing::Test {
protected:
    void SetUp() override { w = std::make_unique<ResultWorld>(data.Path()); }

    // A creature the player found before: this reveal of it can be skipped.
    void Know(A a, A b) {
        auto* dm = DataManager::Instance();
        auto* creature = dm->GetAsset<Mix2AnimalAsset>()->GetItemByAnimal(a, b);
        ASSERT_NE(creature, nullptr);
        dm->GetData<DataDiscovery>()->RecordDiscovered(creature->Index, MixType::Mix2);
    }
    // A press and release at the point, through the event system, as a finger does.
    void TapAt(engine::Vec2 p) {
        auto& events = w->world.engine.Get<engine::EventSystem>();
        events.PointerDown(p);
        events.PointerUp(p);
        w->world.Frames(1);
    }
    ScreenResult& R() { return *w->result(); }
    bool Armed() { return R().revealSkip->Armed(); }
    bool HintShown() {
        return R().revealSkip->gameObject->activeInHierarchy() &&
               R().revealSkip->gameObject->GetComponentInChildren<engine::Text>()->text ==
                   RevealSkip::kHint;
    }
    engine::AudioSystem& Audio() { return w->world.engine.Get<engine::AudioSystem>(); }
    engine::HapticsTestDouble& Haptics() {
        return *w->world.engine.Get<engine::HapticsService>().Find<engine::HapticsTestDouble>();
    }
    TempDir data;
    std::unique_ptr<ResultWorld> w;
};

// DOG + CAT has two stars: the label shows at 8.3 s, the action area at 8.8 s.
struct SkipCase {
    const char* name;
    double tapAt;        // seconds after the show
    engine::Vec2 where;  // canvas point of the tap
};
void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class KnownRevealSkip : public RevealSkip_, public ::testing::WithParamInterface<SkipCase> {};

// A tap at any point of any step of a known creature's reveal ends it in the state that
// waiting for it reaches, without the sounds and buzz of the steps it skipped.
TEST_P(KnownRevealSkip, EndsInTheStateWaitingReaches) {
    const SkipCase& c = GetParam();
    w->SetStep(6);
    w->world.prefs().SetInt("FirstTimeMix3", 1);
    Know(A::DOG, A::CAT);

    // Waiting: the end state, half a second after the action area is in.
    w->ShowResult(int(A::DOG), int(A::CAT));
    ASSERT_TRUE(Armed());
    ASSERT_TRUE(HintShown());
    const int actions = w->FramesUntilActions();
    ASSERT_GT(actions, 0);
    EXPECT_FALSE(Armed()) << "the actions take the taps once they show";
    w->world.Frames(30 + 60);
    const std::string waited = Snapshot(R());
    const int starsSeen = Audio().soundsStarted();

    // The same creature again, tapped.
    UIManager::Instance()->SwitchScreen<ScreenHome>(&R());
    w->world.Frames(2);
    w->ShowResult(int(A::DOG), int(A::CAT));
    ASSERT_TRUE(Armed());
    const int steps = int(std::lround(c.tapAt * 60));
    w->world.Frames(steps);
    const int soundsBefore = Audio().soundsStarted();
    const size_t buzzesBefore = Haptics().vibrations.size();
    ASSERT_TRUE(Armed()) << "the reveal still runs";
    TapAt(c.where);
    EXPECT_FALSE(Armed());
    EXPECT_TRUE(R().goShowLaterContent->activeInHierarchy()) << "the actions are there at once";
    w->world.Frames(30 + 60);
    EXPECT_EQ(Snapshot(R()), waited);
    EXPECT_EQ(Audio().soundsStarted(), soundsBefore) << "no sound of a skipped step plays";
    EXPECT_EQ(Haptics().vibrations.size(), buzzesBefore);
    EXPECT_GT(starsSeen, 0);
    // The buttons breathe again, as at the natural end.
    const float s0 = R().tfBtnSave->localScale.x;
    w->world.Frames(10);
    EXPECT_NE(R().tfBtnSave->localScale.x, s0);
    EXPECT_GE(R().tfBtnSave->localScale.x, 0.95f);
    EXPECT_LE(R().tfBtnSave->localScale.x, 1.05f);
}

INSTANTIATE_TEST_SUITE_P(AnyTimeAnyPlace, KnownRevealSkip,
                         ::testing::Values(SkipCase{"AtOnceInTheMiddle", 0.0, {0, 0}},
                                           SkipCase{"WhileMergingOnTheTop", 1.0, {-400, 800}},
                                           SkipCase{"WhileMixingAtTheFoot", 3.0, {300, -850}},
                                           SkipCase{"AtTheFlashOnTheCreature", 5.6, {0, 330}},
                                           SkipCase{"DuringTheStars", 7.0, {0, -235}},
                                           SkipCase{
                                               "AfterTheLabelOverAButtonsPlace", 8.6, {400, 650}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end's one-time marks and offers follow a skip as they follow the last step.
TEST_F(RevealSkip_, TheEndsOffersAndMarksFollowASkip) {
    w->SetStep(4);
    Know(A::DOG, A::CAT);
    ASSERT_FALSE(w->world.prefs().HasKey("done_rate"));
    w->ShowResult(int(A::DOG), int(A::CAT));
    w->world.Frames(60);
    TapAt({0, 0});
    EXPECT_EQ(w->step(), 5);
    EXPECT_EQ(w->world.prefs().GetInt("done_rate", 0), 1);
    EXPECT_TRUE(UIManager::Instance()->GetPopup<PopupMix3>()->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(UIManager::Instance()->GetPopup<RateUs>()->canvasGroup->blocksRaycasts);
    // Nothing more comes at the time the reveal would have ended.
    w->world.Frames(12 * 60);
    EXPECT_EQ(w->step(), 5);
}

// A first reveal takes no tap: the timeline runs to the frame as if nobody touched it.
TEST_F(RevealSkip_, AFirstRevealIgnoresTaps) {
    w->SetStep(6);
    w->world.prefs().SetInt("FirstTimeMix3", 1);
    w->ShowResult(int(A::DOG), int(A::CAT));  // never found before
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(HintShown());
    const double d = R().rarityUIItem->ShowDuration();
    const int expected = int(std::lround((7.2 + d) * 60));
    int frame = 0;  // frames stepped since the show
    for (double at : {0.2, 2.0, 5.6, 7.0}) {
        const int to = int(std::lround(at * 60));
        w->world.Frames(to - frame);
        TapAt({0, 0});
        frame = to + 1;
        EXPECT_FALSE(R().goShowLaterContent->activeInHierarchy()) << "tapped at " << at;
    }
    int shown = -1;
    while (frame <= expected + 5 && shown < 0) {
        w->world.Frames(1);
        ++frame;
        if (R().goShowLaterContent->activeInHierarchy()) shown = frame;
    }
    EXPECT_EQ(shown, expected);
}

// The catcher is gone whenever the screen is: a hidden screen's reveal runs on untouched.
TEST_F(RevealSkip_, LeavingTheScreenDisarmsIt) {
    w->SetStep(6);
    Know(A::DOG, A::CAT);
    w->ShowResult(int(A::DOG), int(A::CAT));
    ASSERT_TRUE(Armed());
    UIManager::Instance()->SwitchScreen<ScreenHome>(&R());
    EXPECT_FALSE(Armed());
}

}  // namespace
