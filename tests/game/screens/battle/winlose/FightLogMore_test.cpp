/*
 * Fills the fight log's list with made-up blows and checks that its hints appear just on the sides
 * where rows lie out of view.
 */
#include "engine/ui/ScrollRect.h"
#include "game/screens/battle/FightFlow.h"
#include "game/screens/battle/winlose/FightLogList.h"

namespace {

class FightLogMore : public FightFlow {
protected:
    FightLogList& List() { return *WinLose().fightLogList; }
    // Only the rounds are set, from 1 up, since these tests depend on the number of rows.
    void FillWith(int blows) {
        std::vector<BattleLogEntry> log(static_cast<size_t>(blows), BattleLogEntry{});
        for (int i = 0; i < blows; ++i) log[size_t(i)].round = i + 1;
        List().Fill(log);
    }
    bool Below() { return List().goMoreBelow->activeSelf(); }
    bool Above() { return List().goMoreAbove->activeSelf(); }
};

// A long log says that more rows follow, on the side where they lie, and only then.
TEST_F(FightLogMore, SaysWhereMoreRowsLie) {
    FillWith(3);
    EXPECT_FALSE(Below());
    EXPECT_FALSE(Above());

    FillWith(12);
    EXPECT_TRUE(Below()) << "the first rows in view, the rest below";
    EXPECT_FALSE(Above());
    // 0 is the end of the list. Clip is called after each scroll so the hints can be read without
    // stepping a frame.
    List().scrollView->SetVerticalNormalizedPosition(0.5f);
    List().Clip();
    EXPECT_TRUE(Below());
    EXPECT_TRUE(Above());
    List().scrollView->SetVerticalNormalizedPosition(0.f);
    List().Clip();
    EXPECT_FALSE(Below()) << "at the end";
    EXPECT_TRUE(Above());
}

}  // namespace
