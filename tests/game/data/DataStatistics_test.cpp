/*
 * Checks that the statistics record can be read from damaged JSON and written back unchanged.
 * ReadCase pairs a text with the record and the number of repairs it should give, Stats builds the
 * expected record, and Same compares two records through the JSON they write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Json.h"
#include "game/data/DataSaveStatistics.h"

namespace {

// repairs is the number of notes FromJson should add to its list, not the number of wrong values
// left over.
struct ReadCase {
    const char* name;
    const char* json;
    DataSaveStatistics expected;
    size_t repairs;
};

// The seven arguments are all int, so a swapped pair compiles unnoticed; their order is the member
// order of the JSON texts below.
DataSaveStatistics Stats(int creations, int won, int lost, int left, int streak, int best,
                         int power) {
    DataSaveStatistics s;
    s.creationsMade = creations;
    s.fightsWon = won;
    s.fightsLost = lost;
    s.fightsLeft = left;
    s.currentWinStreak = streak;
    s.bestWinStreak = best;
    s.bestTeamPower = power;
    return s;
}

// Compares what ToJson writes, so a member that is not written would not be compared.
bool Same(const DataSaveStatistics& a, const DataSaveStatistics& b) {
    return engine::Json::Dump(a.ToJson()) == engine::Json::Dump(b.ToJson());
}

// Damage stays in the member it hit: the others keep their values, the hit one reads as 0.
TEST(DataSaveStatistics, ReadsWhatItCanAndNotesEachRepair) {
    const ReadCase cases[] = {
        {"whole",
         R"({"creationsMade":9,"fightsWon":4,"fightsLost":2,"fightsLeft":1,"currentWinStreak":3,"bestWinStreak":3,"bestTeamPower":700})",
         Stats(9, 4, 2, 1, 3, 3, 700), 0},
        {"a member missing",
         R"({"creationsMade":9,"fightsWon":4,"fightsLost":2,"currentWinStreak":0,"bestWinStreak":3,"bestTeamPower":700})",
         Stats(9, 4, 2, 0, 0, 3, 700), 1},
        {"a text and a negative number",
         R"({"creationsMade":"nine","fightsWon":-4,"fightsLost":2,"fightsLeft":1,"currentWinStreak":0,"bestWinStreak":3,"bestTeamPower":700})",
         Stats(0, 0, 2, 1, 0, 3, 700), 2},
        {"a best streak below the current one",
         R"({"creationsMade":1,"fightsWon":5,"fightsLost":0,"fightsLeft":0,"currentWinStreak":5,"bestWinStreak":2,"bestTeamPower":100})",
         Stats(1, 5, 0, 0, 5, 5, 100), 1},
        {"an empty object", "{}", Stats(0, 0, 0, 0, 0, 0, 0), 7},
    };
    // A missing, negative or wrongly typed member reads as 0 and costs one repair, so "{}" costs
    // seven. A best streak of 2 below a current one of 5 is raised to 5, which counts as one
    // repair too.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = engine::Json::TryParse(c.json);
        ASSERT_TRUE(json);
        std::vector<std::string> repairs;
        auto read = DataSaveStatistics::FromJson(*json, &repairs);
        ASSERT_TRUE(read);
        EXPECT_TRUE(Same(*read, c.expected)) << engine::Json::Dump(read->ToJson());
        EXPECT_EQ(repairs.size(), c.repairs);
    }
}

TEST(DataSaveStatistics, WhatIsNoObjectIsNoRecord) {
    // These texts are valid JSON, so parsing succeeds and it is FromJson that refuses them. The
    // repair list may be left out.
    for (const char* text : {"[]", "7", "\"x\"", "null"}) {
        auto json = engine::Json::TryParse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_FALSE(DataSaveStatistics::FromJson(*json)) << text;
    }
}

TEST(DataSaveStatistics, ReadsBackWhatItWrites) {
    // The best streak of 4 is not below the current one of 1; otherwise reading would raise it and
    // note a repair.
    const DataSaveStatistics s = Stats(12, 5, 3, 2, 1, 4, 1350);
    std::vector<std::string> repairs;
    auto again = DataSaveStatistics::FromJson(s.ToJson(), &repairs);
    ASSERT_TRUE(again);
    EXPECT_TRUE(Same(*again, s));
    EXPECT_TRUE(repairs.empty());
}

}  // namespace
