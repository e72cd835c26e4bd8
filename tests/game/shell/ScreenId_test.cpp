// Moving between screens by id, with the values handed over on the way.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/UIManager.h"

namespace {

// Records what reaches it and in which order, against the shows.
template <class Base>
class Recorder : public Base {
public:
    // Receives and shows go into one list, so comparing it checks their order as well as their
    // number.
    std::vector<std::string> calls;
    // get_if yields null unless the variant holds that type, so one branch runs per call. A type
    // without a branch of its own is still recorded, as "receive other", and so cannot slip past a
    // test that expects no delivery.
    void Receive(const HandOver& what) override {
        if (auto* m = std::get_if<handover::Message>(&what))
            calls.push_back("receive " + m->text);
        else if (auto* o = std::get_if<handover::Outcome>(&what))
            calls.push_back(o->isWin ? "receive win" : "receive lose");
        else if (std::holds_alternative<handover::TutorialAfterSave>(what))
            calls.push_back("receive tutorial");
        else
            calls.push_back("receive other");
    }
    // The base version still runs, so recording adds to the show and does not replace it.
    void OnShow() override {
        calls.push_back("show");
        Base::OnShow();
    }
};
// Named as the table names them, so their ids find them.
class ScreenHome : public Recorder<ScreenBase> {};
class ScreenResult : public Recorder<ScreenBase> {};
class ScreenInGameBattle : public Recorder<ScreenBase> {};
class PopupMessage : public Recorder<PopupBase> {};

// A manager with three screens and one popup. ScreenId::Collection and PopupId::Setting have no
// object here, and the tests use them as ids that lead nowhere.
struct IdWorld {
    engine::Engine e;
    UIManager* ui = nullptr;
    ScreenHome* home = nullptr;
    ScreenResult* result = nullptr;
    ScreenInGameBattle* battle = nullptr;
    PopupMessage* message = nullptr;

    template <class T>
    T* Add(const char* name) {
        auto* go = e.CreateObject(name);
        auto* group = go->AddComponent<engine::CanvasGroup>();
        T* c = go->AddComponent<T>();
        // Screens and popups name their group field differently. The branch is settled at compile
        // time because a plain if would need both fields to exist in T.
        if constexpr (std::is_base_of_v<ScreenBase, T>)
            c->cvGroup = group;
        else
            c->canvasGroup = group;
        return c;
    }
    IdWorld() {
        ui = e.CreateObject("UIManager")->AddComponent<UIManager>();
        home = Add<ScreenHome>("ScreenHome");
        result = Add<ScreenResult>("ScreenResult");
        battle = Add<ScreenInGameBattle>("ScreenInGameBattle");
        message = Add<PopupMessage>("PopupMessage");
        // The arrays must be filled before the first frame, in which the manager registers their
        // entries and shows the home screen.
        ui->arrScreens = {home, result, battle};
        ui->arrPopups = {message};
        e.StepFrame();
        // Drops what start-up recorded, such as the first show of home, so that a test sees only
        // its own calls.
        for (auto* calls : {&home->calls, &result->calls, &battle->calls, &message->calls})
            calls->clear();
    }
};

using Calls = std::vector<std::string>;

TEST(ScreenIdTest, IdsFindTheClassesTheTableNames) {
    IdWorld w;
    EXPECT_EQ(w.ui->Screen(ScreenId::Home), w.home);
    EXPECT_EQ(w.ui->Screen(ScreenId::Result), w.result);
    EXPECT_EQ(w.ui->Screen(ScreenId::InGameBattle), w.battle);
    EXPECT_EQ(w.ui->Popup(PopupId::Message), w.message);
    EXPECT_EQ(w.ui->Screen(ScreenId::Collection), nullptr) << "not registered in this world";
    // An id with no screen behind it gives null from the lookup and from the show alike.
    EXPECT_EQ(w.ui->ShowScreen(ScreenId::Collection), nullptr);
    EXPECT_EQ(w.ui->ShowPopup(PopupId::Setting), nullptr);
    EXPECT_EQ(ClassOf(static_cast<ScreenId>(999)), "") << "an id off the table names nothing";
}

TEST(ScreenIdTest, SwitchHandsTheValueOverBeforeTheNextScreenShows) {
    IdWorld w;
    ASSERT_TRUE(w.home->isShowing);
    EXPECT_EQ(w.ui->SwitchScreen(w.home, ScreenId::Result, handover::Outcome{true}), w.result);
    EXPECT_FALSE(w.home->isShowing);
    EXPECT_TRUE(w.result->isShowing);
    // Receiving comes first so that a screen can already use the value in its OnShow.
    EXPECT_EQ(w.result->calls, (Calls{"receive win", "show"}));
    EXPECT_TRUE(w.ui->IsShowing(ScreenId::Result));
    EXPECT_FALSE(w.ui->IsShowing(ScreenId::Home));
}

TEST(ScreenIdTest, SwitchWithoutAValueOnlyShows) {
    IdWorld w;
    w.ui->SwitchScreen(w.home, ScreenId::Result);
    // Without a value Receive is not called at all; an empty hand-over would appear here as
    // "receive other".
    EXPECT_EQ(w.result->calls, (Calls{"show"}));
}

TEST(ScreenIdTest, AHandOverFromAScreenNoLongerOnShowIsDropped) {
    IdWorld w;
    // Only home is on show after start-up, so battle has no right to hand over to anything.
    ASSERT_FALSE(w.battle->isShowing);
    // By the screen, and by its id (a popup acting for it).
    EXPECT_EQ(w.ui->SwitchScreen(w.battle, ScreenId::Result, handover::Outcome{false}), nullptr);
    EXPECT_EQ(w.ui->SwitchScreen(ScreenId::InGameBattle, ScreenId::Home), nullptr);
    EXPECT_TRUE(w.result->calls.empty()) << "nothing reaches the screen of a dropped hand-over";
    EXPECT_TRUE(w.home->isShowing);
    // Home was the target of the second attempt. It stays on show, but it is not shown a second
    // time.
    EXPECT_EQ(w.home->calls, Calls{});
    // The two attempts aim at different screens, so each logs its own message, once.
    EXPECT_EQ(
        w.e.log().Count(
            "ScreenInGameBattle is no longer on show; its hand-over to ScreenResult is dropped"),
        1);
    EXPECT_EQ(
        w.e.log().Count(
            "ScreenInGameBattle is no longer on show; its hand-over to ScreenHome is dropped"),
        1);
}

TEST(ScreenIdTest, SwitchByIdsLeavesTheScreenOnShow) {
    IdWorld w;
    w.ui->SwitchScreen(w.home, ScreenId::InGameBattle);
    // The ids do the same as the pointer form as long as the screen being left is on show, which
    // the line above sees to.
    EXPECT_EQ(w.ui->SwitchScreen(ScreenId::InGameBattle, ScreenId::Home), w.home);
    EXPECT_FALSE(w.battle->isShowing);
    EXPECT_TRUE(w.home->isShowing);
}

TEST(ScreenIdTest, APopupShownWithAValueGetsItFirst) {
    IdWorld w;
    EXPECT_EQ(w.ui->ShowPopup(PopupId::Message, handover::Message{"Nothing saved"}), w.message);
    // A popup follows the same order as a screen: the value, then the show.
    EXPECT_EQ(w.message->calls, (Calls{"receive Nothing saved", "show"}));
    EXPECT_EQ(w.ui->HidePopup(PopupId::Message), w.message);
}

TEST(ScreenIdTest, HandToDeliversWithoutShowing) {
    IdWorld w;
    w.ui->HandTo(ScreenId::Result, handover::TutorialAfterSave{});
    // The screen is hidden and stays so, yet the value reaches it at once, with no frame in
    // between.
    EXPECT_EQ(w.result->calls, Calls{"receive tutorial"});
    EXPECT_FALSE(w.result->isShowing);
    w.ui->HandTo(ScreenId::Collection, handover::TutorialAfterSave{});  // not there: nothing
}

TEST(ScreenIdTest, HandToAPopupDeliversWithoutShowing) {
    IdWorld w;
    w.ui->HandTo(PopupId::Message, handover::Message{"Reloaded"});
    EXPECT_EQ(w.message->calls, Calls{"receive Reloaded"});
    // The popup's hidden state is read from its group, which must not start to catch input because
    // of a delivery.
    EXPECT_FALSE(w.message->canvasGroup->blocksRaycasts);
    w.ui->HandTo(PopupId::Setting, handover::SettingsReloaded{});  // not there: nothing
}

}  // namespace
