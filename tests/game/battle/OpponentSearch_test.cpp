/*
 * Tests the opponent search in two layers. The static functions turn a team's power into a target
 * total and list the three-slot splits that reach it, so they are checked with exact tables.
 * FindOpponentManager then picks among them at random, so its tests gather many draws into a set
 * and compare that set with what the static layer allows. The manager also leaves its window,
 * choice and target in public fields, which describe the latest GetOpponent call.
 */
#include "game/battle/OpponentSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/FindOpponentManager.h"

namespace {

using Split = OpponentSearch::Split;

// Returns the distinct orderings of a split. next_permutation only moves forward from the order it
// is given, so the sort is needed to reach them all, and the do-while keeps the sorted order
// itself. {100, 0, 0} becomes {0, 0, 100} and yields three results.
std::set<Split> Orderings(Split s) {
    std::set<Split> out;
    std::sort(s.begin(), s.end());
    do out.insert(s);
    while (std::next_permutation(s.begin(), s.end()));
    return out;
}

// asked and total differ only where the request is clamped: 50 is raised to 100, and 2400 is cut
// to 1500.
struct SplitCase {
    int asked;     // what the search is asked to split
    int total;     // what the splits add up to
    size_t count;  // how many ordered splits there are
};

class Splits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splits, EverySlotIsEmptyOrAFullPowerAndEveryOrderingIsACandidate) {
    const SplitCase c = GetParam();
    const auto candidates = OpponentSearch::Candidates(c.asked);
    ASSERT_EQ(candidates.size(), c.count);
    // The set drops duplicates, so equal sizes prove that no split is listed twice. It also serves
    // the ordering lookup below.
    std::set<Split> unique(candidates.begin(), candidates.end());
    EXPECT_EQ(unique.size(), candidates.size()) << "a split is listed twice";
    for (const Split& s : candidates) {
        EXPECT_EQ(s[0] + s[1] + s[2], c.total);
        for (int v : s) {
            EXPECT_NE(v, 50);
            EXPECT_TRUE(v == 0 || (v >= 100 && v <= 500)) << v;
        }
        for (const Split& o : Orderings(s)) EXPECT_TRUE(unique.count(o)) << "missing ordering";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Splits,
                         ::testing::Values(SplitCase{100, 100, 3},    // (0,0,100) in three places
                                           SplitCase{200, 200, 6},    // (0,0,200), (0,100,100)
                                           SplitCase{1450, 1450, 3},  // (450,500,500)
                                           SplitCase{1500, 1500, 1},  // (500,500,500) only
                                           SplitCase{2400, 1500, 1},  // clamped down
                                           SplitCase{50, 100, 3},     // clamped up
                                           SplitCase{0, 100, 3}));

TEST(Splits, NeverAFiftyEvenWhereTheSumWouldAllowIt) {
    const auto c = OpponentSearch::Candidates(100);
    EXPECT_EQ(std::count(c.begin(), c.end(), Split{0, 50, 50}), 0);
    EXPECT_EQ(std::count(c.begin(), c.end(), Split{50, 0, 50}), 0);
    EXPECT_EQ(std::count(c.begin(), c.end(), Split{50, 50, 0}), 0);
}

// Steps by 50 because totals move on that grid. A total with no split would leave the search
// nothing to pick.
TEST(Splits, EveryTotalFromTheLowToTheHighClampHasOne) {
    for (int total = 100; total <= 1500; total += 50)
        EXPECT_FALSE(OpponentSearch::Candidates(total).empty()) << total;
}

struct WindowCase {
    int power;
    std::set<int> targets;  // the totals the three choices give
};

class Targets : public ::testing::TestWithParam<WindowCase> {};

// A set hides which choice gave which total, and clamped totals merge in it. For power 100 the low
// side, 50, is raised to 100, so three choices leave just {100, 150}.
TEST_P(Targets, TheThreeChoicesGiveTheLowSideThePowerAndTheHighSide) {
    const WindowCase c = GetParam();
    std::set<int> seen;
    for (int choice = 0; choice < 3; ++choice)
        seen.insert(OpponentSearch::TargetFor(c.power, choice));
    EXPECT_EQ(seen, c.targets);
}

INSTANTIATE_TEST_SUITE_P(Powers, Targets,
                         ::testing::Values(WindowCase{100, {100, 150}},  // low clamped
                                           WindowCase{150, {100, 150, 200}},
                                           WindowCase{800, {750, 800, 850}},
                                           WindowCase{1500, {1450, 1500}},  // high clamped
                                           WindowCase{1600, {1500}},        // all clamped
                                           WindowCase{20, {100}}));

// The engine is declared before search because members are initialised in declaration order and
// search is created through it. The fixed seed makes the draws repeat from run to run.
class Search : public ::testing::Test {
protected:
    engine::Engine e;
    FindOpponentManager* search =
        e.CreateObject("findOpponentManager")->AddComponent<FindOpponentManager>();
    engine::Random random{7};

    // Every (target, split) the search gives for the power over many draws.
    std::set<std::pair<int, Split>> Draws(int power, int n = 600) {
        std::set<std::pair<int, Split>> out;
        for (int i = 0; i < n; ++i) {
            auto p = search->GetOpponent(power, random);
            EXPECT_EQ(p.size(), 3u);
            Split s{p[0], p[1], p[2]};
            // lastPowerValue is overwritten by the next search, so it is read in the same pass as
            // the split it belongs to.
            EXPECT_EQ(s[0] + s[1] + s[2], search->lastPowerValue);
            out.insert({search->lastPowerValue, s});
        }
        return out;
    }
};

TEST_F(Search, KeepsTheWindowAndTheChoice) {
    search->GetOpponent(800, random);
    EXPECT_EQ(search->lowPowerValue, 750);
    EXPECT_EQ(search->highPowerValue, 850);
    const int expected[] = {750, 800, 850};
    // The choice indexes the window from low to high, so index 0 means 750, 1 means 800 and 2
    // means 850.
    EXPECT_EQ(search->lastPowerValue, expected[search->randomChooseIndex]);
}

// A target of 150 also has to be a single creature, since dividing it as 100 and 50 would need a
// forbidden 50. Two of the three slots are therefore 0 for both targets.
TEST_F(Search, ATeamOfOneHundredMeetsOneCreature) {
    for (const auto& [target, split] : Draws(100)) {
        EXPECT_TRUE(target == 100 || target == 150);
        EXPECT_EQ(std::count(split.begin(), split.end(), 0), 2);
    }
}

TEST_F(Search, AtTheTopTheOpponentIsThreeOfTheStrongest) {
    std::set<int> targets;
    for (const auto& [target, split] : Draws(1500)) {
        targets.insert(target);
        if (target == 1500) {
            EXPECT_EQ(split, (Split{500, 500, 500}));
        }
    }
    EXPECT_EQ(targets, (std::set<int>{1450, 1500}));
}

// The whole window around 2100 lies above 1500, so its three totals clamp to the same value and 50
// draws collapse into one pair.
TEST_F(Search, APowerAboveTheTopStillFindsAnOpponent) {
    const auto draws = Draws(2100, 50);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.begin()->second, (Split{500, 500, 500}));
}

// Power 200 also draws the targets 150 and 250, which are skipped. The large draw count leaves
// room for the six splits of 200 to turn up, and comparing sets also catches a split that is not a
// candidate.
TEST_F(Search, EverySplitOfATargetComesUp) {
    std::set<Split> at200;
    for (const auto& [target, split] : Draws(200, 3000))
        if (target == 200) at200.insert(split);
    const auto all = OpponentSearch::Candidates(200);
    EXPECT_EQ(at200, std::set<Split>(all.begin(), all.end()));
}

}  // namespace
