/*
 * Plays the game by keyboard alone, or by keyboard after a few clicks, and checks where focus goes
 * and what the keys do. Most tests are tables of script lines: every row gets a new folder and a
 * new world, Play puts a prepared save in front of its lines, and the runner stops the test with
 * its output when an expectation fails. The tests of long grids and of popups also ask the focus
 * navigator directly which objects it offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollRect.h"

namespace {

// Tutorial done, five saved creatures (powers 300, 100, 500, 100, 400 on team setup).
const std::string kUser =
    "pref set-int frist_open 0\n"
    "pref set-int FirstTimeMix3 1\n"
    "pref set-user "
    "'{\"startTimeString\":\"1/1/2026 9:00:00 AM\",\"isVibrationOn\":true,\"isMusicOn\":true,"
    "\"isSoundOn\":true,\"savedCreatureList\":[{\"creatureIndex\":12,\"type\":0},"
    "{\"creatureIndex\":13,\"type\":0},{\"creatureIndex\":109,\"type\":0},{\"creatureIndex\":7,"
    "\"type\":0},{\"creatureIndex\":79,\"type\":0}],\"savedFavoriteList\":[],\"unlockedAnimal\":"
    "[12,13,14,15],\"TutorialStep\":6}'\n"
    "wait-until 10 shown ScreenHome\n"
    "frames 2\n";

// Runs the script after the prepared start; the runner's output when a line fails.
std::string Play(GameWorld& w, const std::string& script) {
    // The save is written by the script's first lines, ahead of the wait for the home screen, so
    // the world passed in should be a new one. Success gives an empty string, so a test that
    // compares with "" prints the runner's whole output when a line fails.
    return w.Run(kUser + script) == 0 ? "" : w.Output();
}

// Both scripts run as one, straight after the prepared start, so `reach` begins on the home screen
// and is empty for the home screen itself. The first key press only shows the ring, which is why
// the key lists press their first key twice before focus moves.
struct OrderCase {
    const char* name;
    const char* reach;  // script lines that open the screen or popup
    const char* keys;   // expected focus, then key and expected focus in turn
};

// Where focus starts on each screen and popup and where the keys take it.
const OrderCase kOrders[] = {
    {"home", "",
     "expect focused ScreenHome/btnCreate\n"
     "key tab\nexpect focused ScreenHome/btnCreate\n"  // the first key shows the ring
     "key tab\nexpect focused ScreenHome/btnCollection\n"
     "key tab\nexpect focused ScreenHome/btnBattle\n"
     "key tab\nexpect focused ScreenHome/btnMix3\n"
     "key tab\nexpect focused ScreenHome/btnSetting\n"
     "key shift-tab\nexpect focused ScreenHome/btnMix3\n"
     "key up\nexpect focused ScreenHome/btnCollection\n"
     "key up\nexpect focused ScreenHome/btnCreate\n"
     "key down\nexpect focused ScreenHome/btnCollection\n"
     "key right\nexpect focused ScreenHome/btnBattle\n"},
    {"mixing", "click ScreenHome/btnCreate\nwait-until 1 shown ScreenInGame\nframes 2\n",
     "expect focused ScreenInGame/cellItem#0\n"
     "key right\nkey right\nexpect focused ScreenInGame/cellItem#1\n"
     "key up\nexpect focused ScreenInGame/btnHome\n"},
    {"collection",
     "click ScreenHome/btnCollection\nwait-until 1 shown ScreenCollection\nframes 2\n",
     "expect focused ScreenCollection/cellItem#0\n"
     "key right\nkey right\nexpect focused ScreenCollection/cellItem#1\n"
     "key down\nexpect focused ScreenCollection/cellItem#4\n"},
    {"team setup", "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\nframes 2\n",
     "expect focused ScreenHomeBattle/cellItem#0\n"
     "key tab\nkey tab\nexpect focused ScreenHomeBattle/cellItem#1\n"
     "key up\nexpect focused ScreenHomeBattle/goLockSlot3\n"},
    {"settings", "click ScreenHome/btnSetting\nwait 0.4\n",
     "expect focused PopupSetting/btnMusic\n"
     "key down\nkey down\nexpect focused PopupSetting/btnSound\n"
     "key down\nexpect focused PopupSetting/btnVibration\n"
     "key down\nexpect focused PopupSetting/btnImport\n"
     "key left\nexpect focused PopupSetting/btnExport\n"
     "key down\nexpect focused PopupSetting/btnStatistics\n"
     "key down\nexpect focused PopupSetting/btnExit\n"
     "key tab\nexpect focused PopupSetting/btnMusic\n"},
    {"profile",
     "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
     "click ScreenHomeBattle/cellItem#0\nwait 0.4\n",
     "expect focused PopupCreatureProfile/btnInfo\n"
     "key up\nkey up\nexpect focused PopupCreatureProfile/btnClose\n"},
};

TEST(KeyboardFocus, StartsOnTheMainActionAndMovesInReadingOrder) {
    for (const OrderCase& c : kOrders) {
        // A new folder for each row keeps the save and settings of one row from reaching the next.
        TempDir data;
        GameWorld w(data.Path());
        EXPECT_EQ(Play(w, std::string(c.reach) + c.keys), "") << c.name;
    }
}

// An object counts as inside itself, and a null object is inside nothing.
bool Inside(const engine::GameObject* g, const engine::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// 30 saved creatures: more than the collection's view holds.
std::string ManySaved() {
    // Indices run from 1 to 30, with a comma before each entry but the first, so the list starts
    // {"creatureIndex":1,"type":0},{"creatureIndex":2,"type":0}.
    std::string list;
    for (int i = 0; i < 30; ++i)
        list += std::string(i ? "," : "") + "{\"creatureIndex\":" + std::to_string(i + 1) +
                ",\"type\":0}";
    return "pref set-int frist_open 0\npref set-user '{\"savedCreatureList\":[" + list +
           "],\"savedFavoriteList\":[],\"unlockedAnimal\":[12,13,14,15],\"TutorialStep\":6}'\n"
           "wait-until 10 shown ScreenHome\nclick ScreenHome/btnCollection\n"
           "wait-until 1 shown ScreenCollection\nframes 2\n";
}

// No button of a hidden screen, nothing under a popup and no cell scrolled out of its view is
// ever offered; walking down a long grid scrolls it along and keeps the focused cell in view.
TEST(KeyboardFocus, NeverOnCoveredHiddenOrScrolledOutObjects) {
    // No presses checks the grid at its top, nine check it scrolled. In the order table above, the
    // first press only shows the ring and down goes from cell 1 to cell 4, three cells to a row.
    // Nine presses thus move focus about eight rows through the ten rows that 30 cells fill.
    for (int downs : {0, 9}) {
        TempDir data;
        GameWorld w(data.Path());
        std::string keys;
        for (int i = 0; i < downs; ++i) keys += "key down\n";
        ASSERT_EQ(w.Run(ManySaved() + keys), 0) << w.Output();
        auto& nav = w.engine.Get<engine::FocusNavigator>();
        engine::GameObject* collection = w.engine.FindObject("ScreenCollection");
        engine::GameObject* view = w.engine.FindObject("ScreenCollection/scrollContent");
        ASSERT_TRUE(collection && view);
        // World bounds put the view and its cells in the same coordinates, so they can be compared
        // whatever the scroll position.
        const engine::Rect v = view->transform.WorldBounds();
        int cells = 0;
        for (engine::GameObject* g : nav.Candidates()) {
            EXPECT_TRUE(Inside(g, collection)) << g->name << " of a hidden screen is offered";
            // The screen's other buttons are rightly offered too, but they do not scroll, so only
            // objects in the view are counted and measured.
            if (!Inside(g, view)) continue;
            ++cells;
            engine::Rect r = g->transform.WorldBounds();
            // A cell that is partly visible may be offered; one that merely touches the edge may
            // not. With a view from 100 to 500, a cell from 480 to 600 passes and one from 500 to
            // 620 fails.
            EXPECT_TRUE(r.yMax() > v.yMin && r.yMin < v.yMax())
                << g->name << " is offered out of view after " << downs << " downs";
        }
        // The lower limit keeps the loop above from passing because it saw hardly any cells; the
        // upper one proves that some of the 30 were held back.
        EXPECT_GT(cells, 4);
        EXPECT_LT(cells, 30);
        auto* scroll = view->GetComponent<engine::ScrollRect>();
        engine::GameObject* focused = nav.focused();
        ASSERT_TRUE(focused && Inside(focused, view));
        engine::Rect f = focused->transform.WorldBounds();
        // The focused cell has to be wholly in view, which is stricter than the overlap asked of
        // the other cells. The half unit allows for rounding in the scroll position.
        EXPECT_GE(f.yMin, v.yMin - 0.5f);
        EXPECT_LE(f.yMax(), v.yMax() + 0.5f);
        // The position is 1 at the top of the grid and falls as it scrolls down, so no key press
        // must leave it at 1 and nine must bring it clearly below.
        if (downs == 0)
            EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
        else
            EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f) << "the grid scrolled along";
    }

    // Under the settings popup, only the popup's three switches, Export, Import, Statistics
    // and OK.
    TempDir data;
    GameWorld w(data.Path());
    ASSERT_EQ(w.Run(ManySaved() + "click ScreenCollection/btnSetting\nwait 0.4\n"), 0)
        << w.Output();
    engine::GameObject* setting = w.engine.FindObject("PopupSetting");
    std::vector<engine::GameObject*> under = w.engine.Get<engine::FocusNavigator>().Candidates();
    // The count notices a popup button that is not offered, which the loop below cannot; the loop
    // notices one offered from elsewhere.
    EXPECT_EQ(under.size(), 7u);
    for (engine::GameObject* g : under)
        EXPECT_TRUE(Inside(g, setting)) << g->name << " is offered under the popup";
}

// The test puts a single Escape between `open` and `check`. `check` therefore starts right after
// the key press, and has to wait for itself before it expects the popup to be hidden.
struct EscapeCase {
    const char* name;
    const char* open;   // lines that open the popup
    const char* check;  // what its own Close or Cancel does
};

// Escape closes the popup on top through its own Close or Cancel: the same handler as a click.
const EscapeCase kEscapes[] = {
    {"settings", "click ScreenHome/btnSetting\nwait 0.4\nexpect shown PopupSetting\n",
     "expect sound Popup\nwait 0.4\nexpect hidden PopupSetting\n"},
    {"profile",
     "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
     "click ScreenHomeBattle/cellItem#0\nwait 0.4\nexpect shown PopupCreatureProfile\n",
     "expect sound Click\nwait 0.4\nexpect hidden PopupCreatureProfile\n"
     "expect shown ScreenHomeBattle\n"},
    {"information",
     "click ScreenHome/btnCollection\nwait-until 1 shown ScreenCollection\n"
     "click ScreenCollection/cellItem#0\nclick ScreenCollection/goBtnInfo\nwait 0.4\n"
     "expect shown PopupInformation\n",
     "wait 0.4\nexpect hidden PopupInformation\nexpect shown ScreenCollection\n"},
    {"three-animal offer",
     "pref set-int FirstTimeMix3 0\nclick ScreenHome/btnMix3\nwait 0.4\nexpect shown PopupMix3\n",
     "wait 0.4\nexpect hidden PopupMix3\nexpect shown ScreenHome\nexpect hidden "
     "ScreenInGameMix3\n"},
    {"collection's delete question",
     "click ScreenHome/btnCollection\nwait-until 1 shown ScreenCollection\n"
     "click ScreenCollection/cellItem#0\nclick ScreenCollection/goBtnDelete\nwait 0.4\n"
     "expect active ScreenCollection/goDeletePanel\n",
     "wait 0.4\nexpect inactive ScreenCollection/goDeletePanel\n"
     "expect user savedCreatureList '[{\"creatureIndex\":12,\"type\":0},"
     "{\"creatureIndex\":13,\"type\":0},{\"creatureIndex\":109,\"type\":0},{\"creatureIndex\":7,"
     "\"type\":0},{\"creatureIndex\":79,\"type\":0}]'\n"},
};

// Each row looks for what the popup's own button leaves behind, such as its sound, the screen
// underneath or an unchanged creature list, so a popup that merely vanished would not be enough in
// those rows.
TEST(KeyboardFocus, EscapeClosesEachPopupThroughItsOwnButton) {
    for (const EscapeCase& c : kEscapes) {
        TempDir data;
        GameWorld w(data.Path());
        // The last line is added for every row, so an exception logged while opening or closing
        // fails the row even if the screens look right.
        EXPECT_EQ(
            Play(w, std::string(c.open) + "key escape\n" + c.check + "expect no-log Exception\n"),
            "")
            << c.name;
    }
}

TEST(KeyboardFocus, EscapeWithNothingToCloseIsTheBackKeyAndLeavesNoScreen) {
    TempDir data;
    GameWorld w(data.Path());
    // Escape and Back are pressed one after the other on the same screen, and the team setup must
    // still be showing after each.
    EXPECT_EQ(Play(w,
                   "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
                   "key escape\nframes 2\nexpect shown ScreenHomeBattle\nexpect hidden ScreenHome\n"
                   "key back\nframes 2\nexpect shown ScreenHomeBattle\n"),
              "");
}

// Enter on the back-to-home question's Cancel keeps the fight; its Escape does the same.
TEST(KeyboardFocus, TheLeaveBattleQuestionCancelsByEscapeAndTheFightGoesOn) {
    TempDir data;
    GameWorld w(data.Path());
    // One card in the first slot is enough to start the fight. Focus starts on Cancel, and Escape
    // has to leave the battle screen showing and the home screen hidden, so the question is
    // answered with no.
    EXPECT_EQ(Play(w,
                   "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
                   "drag ScreenHomeBattle/cellItem#0 ScreenHomeBattle/creatureSlotList#0\n"
                   "click ScreenHomeBattle/goBtnFight\nwait-until 12 shown ScreenInGameBattle\n"
                   "click ScreenInGameBattle/btnHome\nwait 0.4\n"
                   "expect shown PopupBackToHome\nexpect focused PopupBackToHome/btnCancel\n"
                   "key escape\nwait 0.4\nexpect hidden PopupBackToHome\n"
                   "expect shown ScreenInGameBattle\nexpect hidden ScreenHome\n"),
              "");
}

// The keys start on the team setup with focus on cell 0, the card of power 300, and with the ring
// already showing. Their first Enter therefore picks that card up.
struct CarryCase {
    const char* name;
    const char* keys;
};

// Carrying a card by key goes through the drop code of a pointer drop, refusals included.
const CarryCase kCarries[] = {
    {"into a slot",
     "key enter\nexpect focused ScreenHomeBattle/creatureSlotList#0\n"
     "expect active ScreenHomeBattle/holdingItem\n"
     "key right\nexpect focused ScreenHomeBattle/creatureSlotList#1\n"
     "key enter\nexpect inactive ScreenHomeBattle/holdingItem\n"
     "expect text ScreenHomeBattle/txtPowerTotal 300\n"
     "expect inactive ScreenHomeBattle/cellItem#0\n"
     "expect focused ScreenHomeBattle/usingCreatureList#1\n"},
    {"locked slot 3 refuses",
     "key enter\nkey right\nkey right\nexpect focused ScreenHomeBattle/creatureSlotList#2\n"
     "key enter\nexpect log \"show popup unlock slot\"\n"
     "expect text ScreenHomeBattle/txtPowerTotal 0\nexpect inactive ScreenHomeBattle/holdingItem\n"
     "expect active ScreenHomeBattle/cellItem#0\n"},
    {"escape puts it back",
     "key enter\nkey escape\nexpect inactive ScreenHomeBattle/holdingItem\n"
     "expect text ScreenHomeBattle/txtPowerTotal 0\nexpect focused ScreenHomeBattle/cellItem#0\n"
     "expect shown ScreenHomeBattle\nkey enter\nexpect active ScreenHomeBattle/holdingItem\n"},
    {"an inventory card dropped on the inventory changes nothing",
     "key enter\nkey down\nexpect focused ScreenHomeBattle/scrollInventory\n"
     "key enter\nexpect text ScreenHomeBattle/txtPowerTotal 0\n"
     "expect inactive ScreenHomeBattle/holdingItem\n"},
    {"a slot card moves, swaps and goes back to the inventory",
     "key enter\nkey enter\n"  // card 0 (300) into slot 1
     "key down\nkey down\nexpect focused ScreenHomeBattle/cellItem#2\n"
     "key enter\nkey right\nkey enter\n"  // card 2 (500) into slot 2
     "expect text ScreenHomeBattle/usingCreatureList#1/txtPower 500\n"
     "expect focused ScreenHomeBattle/usingCreatureList#1\n"
     "key enter\nkey left\nkey enter\n"  // slot 2 onto slot 1: a swap
     "expect text ScreenHomeBattle/usingCreatureList#0/txtPower 500\n"
     "expect text ScreenHomeBattle/usingCreatureList#1/txtPower 300\n"
     "expect text ScreenHomeBattle/txtPowerTotal 800\n"
     "key enter\nkey down\nkey enter\n"  // slot 1 back into the inventory
     "expect text ScreenHomeBattle/txtPowerTotal 300\n"
     "expect active ScreenHomeBattle/cellItem#2\n"},
    {"refused while the pointer drags another card",
     "drag-hold ScreenHomeBattle/cellItem#1 ScreenHomeBattle/txtPowerTotal\n"
     "key enter\nexpect focused ScreenHomeBattle/cellItem#0\n"
     "release\nexpect text ScreenHomeBattle/txtPowerTotal 0\n"
     "expect inactive ScreenHomeBattle/holdingItem\n"},
};

// The power total shows whether a drop was accepted, since a refused one leaves it at 0. In the
// swap row, cards of 300 and 500 make 800, swapping their slots keeps it at 800, and taking the
// 500 card back to the inventory leaves 300.
TEST(KeyboardFocus, CarryingACardByKeyDropsAndRefusesAsThePointerDoes) {
    for (const CarryCase& c : kCarries) {
        TempDir data;
        GameWorld w(data.Path());
        // The Tab uses up the first press, which shows the ring without moving focus. Without it,
        // the first Enter of a row could be spent on the ring.
        EXPECT_EQ(
            Play(w, std::string("click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
                                "frames 2\nkey tab\nexpect focused ScreenHomeBattle/cellItem#0\n") +
                        c.keys + "expect no-log Exception\n"),
            "")
            << c.name;
    }
}

// `before` runs from the home screen and sets the switches by clicks; `music` and `sound` are the
// states expected after one M, not before it.
struct MuteCase {
    const char* name;
    const char* before;  // switch presses first
    bool music, sound;   // after one M
};

// M mutes music and sounds together, or brings both back; the switches follow and are saved.
TEST(KeyboardFocus, MMutesAndUnmutesMusicAndSoundsTogether) {
    // If either one is on, M turns both off; only when both are off does it turn both on. The
    // middle row tells this from flipping each switch: with music off and sound on, flipping would
    // give music on and sound off, but both must be off.
    const MuteCase cases[] = {
        {"both on", "", false, false},
        {"music off", "click ScreenHome/btnSetting\nwait 0.4\nclick PopupSetting/btnMusic\n", false,
         false},
        {"both off",
         "click ScreenHome/btnSetting\nwait 0.4\nclick PopupSetting/btnMusic\nclick "
         "PopupSetting/btnSound\n",
         true, true},
    };
    for (const MuteCase& c : cases) {
        TempDir data;
        GameWorld w(data.Path());
        auto onOff = [](bool on) { return on ? "true" : "false"; };
        // Each state is checked twice, in the user record and in the picture on the settings
        // switch, because one could change without the other.
        std::string script = std::string(c.before) + "key m\n" + "expect user isMusicOn " +
                             onOff(c.music) + "\nexpect user isSoundOn " + onOff(c.sound) + "\n" +
                             (c.music ? "expect active PopupSetting/btnMusic/on\n"
                                      : "expect active PopupSetting/btnMusic/off\n") +
                             (c.sound ? "expect active PopupSetting/btnSound/on\n"
                                      : "expect active PopupSetting/btnSound/off\n");
        EXPECT_EQ(Play(w, script), "") << c.name;
        // Saved: what the store holds reads back the same in a new launch.
        GameWorld again(data.Path());
        // The first world is still alive here, so the value must have been stored by the key press
        // itself and not by a shutdown. This script sets no user record, which would overwrite
        // what is being read.
        EXPECT_EQ(again.Run(std::string("wait-until 10 shown ScreenHome\nexpect user isMusicOn ") +
                            onOff(c.music) + "\n"),
                  0)
            << c.name << again.Output();
    }
    // Twice is back where it was.
    TempDir data;
    // The end state equals the start state, so the switches alone could not tell two presses from
    // none; the two log lines show that both took effect.
    GameWorld w(data.Path());
    EXPECT_EQ(Play(w,
                   "key m\nkey m\nexpect user isMusicOn true\nexpect user isSoundOn true\n"
                   "expect log \"Music and sounds muted\"\nexpect log \"Music and sounds on\"\n"),
              "");
}

}  // namespace

namespace {

// On the player's turn focus keeps to the living own cards until an attacker is chosen; then
// it moves to the enemies. The chosen attacker pressed again is withdrawn, as a second tap is.
TEST(KeyboardFocus, TheFightChoosesAndWithdrawsTheAttackerByKey) {
    // The seed is set just before the fight opens, so that its random choices repeat from run to
    // run. Tab comes before the player's turn and shows the ring, so the later keys move focus at
    // once.
    TempDir data;
    GameWorld w(data.Path());
    // With an attacker chosen, Down leads from the enemies back to the own cards, and Enter on the
    // same card withdraws it. The last Up then reaches the home button instead of an enemy, which
    // proves that the enemies are no longer offered.
    EXPECT_EQ(
        Play(w,
             "click ScreenHome/btnBattle\nwait-until 1 shown ScreenHomeBattle\n"
             "drag ScreenHomeBattle/cellItem#1 ScreenHomeBattle/creatureSlotList#0\n"
             "drag ScreenHomeBattle/cellItem#3 ScreenHomeBattle/creatureSlotList#1\n"
             "seed 4\nclick ScreenHomeBattle/goBtnFight\nwait-until 12 shown ScreenInGameBattle\n"
             "key tab\n"
             "wait-until 20 text ScreenInGameBattle/txtTurn \"Your Turn\"\nframes 1\n"
             "expect focused ScreenInGameBattle/playerCreatureList#0\n"
             // Enemies take no focus before an attacker is chosen: up passes them.
             "key up\nexpect focused ScreenInGameBattle/btnHome\n"
             "key down\nexpect focused ScreenInGameBattle/playerCreatureList#0\n"
             "key right\nexpect focused ScreenInGameBattle/playerCreatureList#1\n"
             "key enter\nexpect text ScreenInGameBattle/txtTutorial \"Select target to attack\"\n"
             "expect focused ScreenInGameBattle/enemyCreatureList#0\n"
             "key down\nexpect focused ScreenInGameBattle/playerCreatureList#0\n"
             "key right\nexpect focused ScreenInGameBattle/playerCreatureList#1\n"
             "key enter\nexpect text ScreenInGameBattle/txtTutorial \"Select your creature\"\n"
             "expect focused ScreenInGameBattle/playerCreatureList#1\n"
             "key up\nexpect focused ScreenInGameBattle/btnHome\n"
             "expect no-log Exception\n"),
        "");
}

}  // namespace
