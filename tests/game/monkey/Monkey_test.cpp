#include "game/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/UIManager.h"

namespace {

// A few seeds on every run of the suite; CHIMERA_MONKEY_SEEDS ("1-500" or "7") and
// CHIMERA_MONKEY_STEPS choose a longer run (see the README).
std::vector<uint32_t> Seeds(std::vector<uint32_t> fallback) {
    const char* env = std::getenv("CHIMERA_MONKEY_SEEDS");
    if (!env || !*env) return fallback;
    const std::string text = env;
    const size_t dash = text.find('-');
    const uint32_t first = uint32_t(std::stoul(text.substr(0, dash)));
    const uint32_t last =
        dash == std::string::npos ? first : uint32_t(std::stoul(text.substr(dash + 1)));
    std::vector<uint32_t> out;
    for (uint32_t s = first; s <= last && s >= first; ++s) out.push_back(s);
    return out;
}

int Steps(int fallback) {
    const char* env = std::getenv("CHIMERA_MONKEY_STEPS");
    return env && *env ? std::stoi(env) : fallback;
}

void PlaySeeds(const std::vector<uint32_t>& seeds, int steps) {
    Monkey monkey;
    for (uint32_t seed : seeds) {
        Monkey::Script played;
        Monkey::Finding f = monkey.Play(seed, steps, played);
        std::cout << "monkey seed " << seed << ": " << played.size() << " lines"
                  << (f ? ", FAILED" : ", every invariant held") << std::endl;
        if (std::getenv("CHIMERA_MONKEY_TRACE")) std::cout << Monkey::Text(played);
        if (!f) continue;
        Monkey::Script shrunk = monkey.Shrink(played, f);
        ADD_FAILURE() << "monkey seed " << seed << " (CHIMERA_MONKEY_SEEDS=" << seed
                      << " CHIMERA_MONKEY_STEPS=" << steps << "): after line " << f.line << " "
                      << f.what << "\nshrunk to " << shrunk.size()
                      << " lines (chimeralab --headless --script FILE):\n"
                      << Monkey::Text(shrunk);
    }
    std::string seen;
    for (const auto& name : monkey.seen()) seen += " " + name;
    std::cout << "monkey saw on show:" << seen << std::endl;
}

// Seeds 1-200 at 300 steps hold every invariant; the suite plays the first eight of them, a
// longer run is the README's command.
TEST(Monkey, AFewSeedsHoldEveryInvariant) {
    PlaySeeds(Seeds({1, 2, 3, 4, 5, 6, 7, 8}), Steps(300));
}

// The suite's long play: seeds 1-64 at 1,000 steps, in eight ranges that CTest runs as cases
// of their own, so `ctest -j` spreads them over the cores. Under AddressSanitizer, where a step
// costs several times as much, the same seeds play their first 250 steps: that pass looks for
// memory faults, the plain one for broken invariants.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRangeSteps = 250;
#else
constexpr int kRangeSteps = 1000;
#endif
class MonkeyRange : public testing::TestWithParam<uint32_t> {};

TEST_P(MonkeyRange, EverySeedHoldsEveryInvariant) {
    const uint32_t first = GetParam();
    std::vector<uint32_t> seeds;
    for (uint32_t s = first; s < first + 8; ++s) seeds.push_back(s);
    PlaySeeds(seeds, kRangeSteps);
}
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRange, testing::Values(1u, 9u, 17u, 25u, 33u, 41u, 49u, 57u),
                         [](const auto& info) {
                             return std::to_string(info.param) + "to" +
                                    std::to_string(info.param + 7);
                         });

// The same seed plays the same game: the run is its script.
TEST(Monkey, ASeedReplaysExactly) {
    Monkey monkey;
    Monkey::Script first, second;
    monkey.Play(11, 40, first);
    monkey.Play(11, 40, second);
    EXPECT_EQ(first, second);
    EXPECT_GT(first.size(), 40u);
    EXPECT_FALSE(monkey.Replay(first));
}

// The shrinker against a rule that random play is sure to break (no creature is ever
// revealed): the failing run shrinks to a short script that still breaks it. The first run's
// locked stand-ins on the home screen are taps too, so a random run carries more noise to
// shrink away than the replays of a budget of 25 can remove.
TEST(Monkey, AFailingRunShrinksToAShortScriptThatStillFails) {
    auto noCreature = [](GameWorld& w) -> std::string {
        auto* ui = w.engine.FindObjectOfType<UIManager>();
        ScreenBase* result = ui ? ui->FindScreen("ScreenResult") : nullptr;
        return result && result->isShowing ? "a creature was revealed" : "";
    };
    Monkey monkey({noCreature});
    Monkey::Script played;
    Monkey::Finding f;
    uint32_t seed = 1;
    for (; seed < 40 && !f; ++seed) f = monkey.Play(seed, 120, played);
    ASSERT_TRUE(f) << "no seed revealed a creature";
    Monkey::Script shrunk = monkey.Shrink(played, f, 32);
    EXPECT_LT(shrunk.size(), played.size());
    EXPECT_LE(shrunk.size(), 20u) << Monkey::Text(shrunk);
    Monkey::Finding again = monkey.Replay(shrunk);
    ASSERT_TRUE(again) << Monkey::Text(shrunk);
    EXPECT_EQ(again.what, "a creature was revealed");
    std::cout << "seed " << seed - 1 << ": " << played.size() << " lines shrunk to "
              << shrunk.size() << ":\n"
              << Monkey::Text(shrunk);
}

}  // namespace
