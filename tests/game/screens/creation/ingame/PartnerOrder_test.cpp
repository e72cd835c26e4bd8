/*
 * Checks the order in which ScreenInGame::PartnerOrder offers partners for a chosen first animal.
 * Partners follow the catalogue, except that ROBOT, ROBOT2 and GRIMACE are given places of their
 * own near the front. Most tests build a small catalogue in memory to isolate one rule; the last
 * loads the game's own data file and pins the whole list for DOG.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/screens/creation/ingame/ScreenInGame.h"

namespace {

using A = AnimalNameEnum;

// A catalogue in which `first` makes a creature with every animal in [from, to].
Mix2AnimalAsset PairsWith(A first, int from, int to) {
    Mix2AnimalAsset asset;
    // Indices run from 1 without gaps, because the skipped animal does not use one up.
    int index = 1;
    for (int id = from; id <= to; ++id) {
        if (id == int(first)) continue;
        Mix2AnimalItem item;
        item.Index = index++;
        item.AnimalIds = {first, A(id)};
        asset.dataList.push_back(item);
    }
    return asset;
}

// Caps the count at the list's length, so a short list comes back whole instead of being read past
// its end.
std::vector<A> Head(const std::vector<A>& list, size_t n) {
    return {list.begin(), list.begin() + std::ptrdiff_t(std::min(n, list.size()))};
}

TEST(PartnerOrder, WorkedExamples) {
    // Starting at 13 puts CAT at the front; the next catalogue starts at 12 and has DOG before it.
    // ROBOT, ROBOT2 and GRIMACE land at positions 1, 4 and 6 here, and at 2, 5 and 7 with RABBIT
    // first.
    auto dog = PairsWith(A::DOG, 13, 40);
    EXPECT_EQ(Head(ScreenInGame::PartnerOrder(A::DOG, dog), 9),
              (std::vector<A>{A::CAT, A::ROBOT, A::FOWL, A::PIG, A::ROBOT2, A::FROG, A::GRIMACE,
                              A::RABBIT, A::GUINEA}));
    auto rabbit = PairsWith(A::RABBIT, 12, 40);
    EXPECT_EQ(Head(ScreenInGame::PartnerOrder(A::RABBIT, rabbit), 9),
              (std::vector<A>{A::DOG, A::CAT, A::ROBOT, A::FOWL, A::PIG, A::ROBOT2, A::FROG,
                              A::GRIMACE, A::GUINEA}));
}

TEST(PartnerOrder, RobotFirstStillPlacesTheOtherTwoAndInsertsNothing) {
    auto robot = PairsWith(A::ROBOT, 12, 40);
    auto order = ScreenInGame::PartnerOrder(A::ROBOT, robot);
    ASSERT_EQ(order.size(), 28u);  // 12..40 without ROBOT itself
    EXPECT_EQ(order[5], A::ROBOT2);
    EXPECT_EQ(order[7], A::GRIMACE);
    // ROBOT is no partner of itself, so placing it must not add it to the list.
    EXPECT_EQ(std::count(order.begin(), order.end(), A::ROBOT), 0);
    EXPECT_EQ(Head(order, 9), (std::vector<A>{A::DOG, A::CAT, A::FOWL, A::PIG, A::FROG, A::ROBOT2,
                                              A::RABBIT, A::GRIMACE, A::GUINEA}));
}

TEST(PartnerOrder, EachPartnerOnceAndNeverTheFirstAnimal) {
    Mix2AnimalAsset asset;
    auto add = [&](std::vector<A> ids) {
        Mix2AnimalItem item;
        item.Index = int(asset.dataList.size()) + 1;
        item.AnimalIds = std::move(ids);
        asset.dataList.push_back(item);
    };
    // Seen from PIG, the first entry gives CAT and the third gives LION, though PIG stands second
    // there. The second lacks PIG, the fourth repeats CAT and the fifth offers only PIG itself.
    add({A::PIG, A::CAT});
    add({A::CAT, A::DOG});  // not holding PIG
    add({A::LION, A::PIG});
    add({A::PIG, A::CAT});  // CAT again
    add({A::PIG, A::PIG});
    EXPECT_EQ(ScreenInGame::PartnerOrder(A::PIG, asset), (std::vector<A>{A::CAT, A::LION}));
}

TEST(PartnerOrder, ShortListsTakeTheMovedAnimalAtTheirEnd) {
    Mix2AnimalAsset asset;
    for (A partner : {A::CAT, A::GRIMACE, A::ROBOT2}) {
        Mix2AnimalItem item;
        item.AnimalIds = {A::DOG, partner};
        asset.dataList.push_back(item);
    }
    // Three partners are too few for the usual places. ROBOT2 and GRIMACE go to the end, ROBOT2
    // first, and ROBOT is not added because the catalogue lacks it.
    EXPECT_EQ(ScreenInGame::PartnerOrder(A::DOG, asset),
              (std::vector<A>{A::CAT, A::ROBOT2, A::GRIMACE}));
    EXPECT_TRUE(ScreenInGame::PartnerOrder(A::None, asset).empty());
}

// Our own catalogue: DOG's partners in the order the second step offers them.
TEST(PartnerOrder, OurCatalogueWithDogFirst) {
    engine::Log log;
    auto asset =
        Mix2AnimalAsset::LoadFromFile((engine::AssetDir() / "data" / "mix2.json").string(), log);
    ASSERT_TRUE(asset);
    // The same 17 animals are listed in SecondStepOffersDogsPartnersInOrder, so a catalogue change
    // that alters them affects both tests.
    EXPECT_EQ(ScreenInGame::PartnerOrder(A::DOG, *asset),
              (std::vector<A>{A::CAT, A::ROBOT, A::FOWL, A::PIG, A::ROBOT2, A::FROG, A::GRIMACE,
                              A::RABBIT, A::HAMSTER, A::PARROT, A::TURTLE, A::SQUIRREL, A::SHARK,
                              A::LION, A::DRAGON, A::DOLPHIN, A::PANDA}));
}

}  // namespace
