/*
 * Checks which events change the play statistics and how their stored record fares across a
 * restart or when it is damaged. Reveals are driven through ResultWorld and fights by direct
 * calls, and the counts are then read from the live DataStatistics. The damage tests store a
 * chosen text before home appears, then compare the live counts, the copy kept under
 * DataStatistics.corrupt and the user record, which must come through unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Json.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/DataStatistics.h"
#include "game/screens/creation/result/ResultWorld.h"

namespace {

using A = AnimalNameEnum;

// Dereferences the current instance, so a world must be running. The tests call it again after
// building a new world instead of keeping the reference.
DataStatistics& Stats() {
    return *DataStatistics::Get();
}

// Two reveals and a fight in one launch; the next launch finds them, with no quit between (a
// count is on disk from the moment it is made).
TEST(StatisticsRecord, CountsSurviveARestart) {
    TempDir data;
    {
        ResultWorld w(data.Path());
        w.SetStep(6);
        w.ShowResult(int(A::DOG), int(A::CAT));
        w.world.Frames(30);
        // Going back to home between the reveals makes the second one a fresh showing of the
        // result screen. The same pair in reverse order counts again, hence 2.
        w.ui()->SwitchScreen<ScreenHome>(w.result());
        w.ShowResult(int(A::CAT), int(A::DOG));
        w.world.Frames(30);
        Stats().BeginFight(700);
        // One won fight moves three numbers: fightsWon, currentWinStreak and bestWinStreak all go
        // from 0 to 1. The 700 given to BeginFight becomes bestTeamPower.
        Stats().EndFight(true);
        EXPECT_EQ(Stats().dataSave.creationsMade, 2);
    }
    ResultWorld again(data.Path());
    const DataSaveStatistics& s = Stats().dataSave;
    EXPECT_EQ(s.creationsMade, 2);
    EXPECT_EQ(s.fightsWon, 1);
    EXPECT_EQ(s.currentWinStreak, 1);
    EXPECT_EQ(s.bestWinStreak, 1);
    EXPECT_EQ(s.bestTeamPower, 700);
    EXPECT_FALSE(Stats().FightRunning()) << "a fight never runs on into the next launch";
}

// A failed lookup reveals nothing and counts no creation.
TEST(StatisticsRecord, OnlyARevealOfACreatureCounts) {
    TempDir data;
    ResultWorld w(data.Path());
    w.SetStep(6);
    w.ShowResult(int(A::DOG), int(A::SNOWMAN));
    // Asserted first so that the 0 below comes from a failed lookup and not from a reveal that was
    // never tried.
    ASSERT_TRUE(w.Logged("can not find creature"));
    EXPECT_EQ(Stats().dataSave.creationsMade, 0);
}

class DamagedStatistics : public ::testing::Test {
protected:
    // A later launch with the given text stored as the statistics record, and a user record
    // with a saved creature.
    void Launch(const std::string& stored) {
        world = std::make_unique<GameWorld>(data.Path());
        // The pref lines stand before the wait so that the launch loads these values. The stored
        // text is placed between single quotes, so it must not contain one itself.
        const std::string script =
            "pref set-int frist_open 0\n"
            R"(pref set-user '{"savedCreatureList":[{"creatureIndex":5,"type":0}],"TutorialStep":6}')"
            "\n"
            "pref set-string DataStatistics '" +
            stored +
            "'\n"
            "wait-until 10 shown ScreenHome\n";
        ASSERT_EQ(world->Run(script), 0) << world->Output();
    }
    // The argument must be valid JSON because the parse result is dereferenced unchecked; damage
    // belongs in a member's value, as with "many" for a number.
    static std::string Encoded(const std::string& json) {
        return engine::StoredRecord::Encode(*engine::Json::TryParse(json));
    }
    void ExpectUserKept() {
        EXPECT_EQ(world->Run("expect user savedCreatureList '[{\"creatureIndex\":5,\"type\":0}]'\n"
                             "expect user TutorialStep 6\n"),
                  0)
            << world->Output();
    }
    // Declared before world so that it is destroyed after it, and the folder outlives the game
    // using it.
    TempDir data;
    std::unique_ptr<GameWorld> world;
};

TEST_F(DamagedStatistics, AnUnreadableRecordIsSetAsideAndCountingStartsAnew) {
    Launch("not base64!");
    EXPECT_EQ(world->prefs().GetString("DataStatistics.corrupt"), "not base64!");
    EXPECT_TRUE(world->engine.log().Contains("Stored DataStatistics"));
    EXPECT_EQ(Stats().dataSave.creationsMade, 0);
    ExpectUserKept();
    // Play goes on and counts from here, into a readable record.
    Stats().CountCreation();
    std::string why;
    auto stored = engine::StoredRecord::Decode(world->prefs().GetString("DataStatistics"), why);
    ASSERT_TRUE(stored) << why;
    EXPECT_EQ(engine::Json::Dump((*stored)["creationsMade"]), "1");
}

TEST_F(DamagedStatistics, ADamagedMemberIsRepairedAndTheOriginalKept) {
    // Only creationsMade has the wrong type. It falls back to 0 while its neighbours keep their
    // values, such as 3 for fightsWon and 450 for bestTeamPower.
    const std::string stored = Encoded(
        R"({"creationsMade":"many","fightsWon":3,"fightsLost":1,"fightsLeft":2,"currentWinStreak":2,"bestWinStreak":2,"bestTeamPower":450})");
    Launch(stored);
    const DataSaveStatistics& s = Stats().dataSave;
    EXPECT_EQ(s.creationsMade, 0);
    EXPECT_EQ(s.fightsWon, 3);
    EXPECT_EQ(s.fightsLost, 1);
    EXPECT_EQ(s.fightsLeft, 2);
    EXPECT_EQ(s.bestWinStreak, 2);
    EXPECT_EQ(s.bestTeamPower, 450);
    // The copy is the whole original text, not just the damaged member.
    EXPECT_EQ(world->prefs().GetString("DataStatistics.corrupt"), stored);
    EXPECT_TRUE(world->engine.log().Contains("Stored DataStatistics was repaired"));
    ExpectUserKept();
}

}  // namespace
