/*
 * Checks how creatures are sorted into power groups and how those groups are found again. A
 * fixture points one power asset at three small catalogues and gives it rows of rarity and power.
 * RefreshGroupData makes one group per row and puts each creature into the group whose rarity
 * equals its star value. The group lookups read the result of that call, so a test that changes
 * rows or catalogues refreshes before it asks.
 */
#include "game/content/CreaturePowerAsset.h"

#include <gtest/gtest.h>

#include "CatalogFixtures.h"

namespace {

using A = AnimalNameEnum;
using fixtures::Mix2;
using fixtures::Mix3;

// Turns a group into pairs that compare with ==, keeping the order. The type is part of each pair
// because the same index may occur in both catalogues.
std::vector<std::pair<int, MixType>> Members(const CreaturePowerGroup& group) {
    std::vector<std::pair<int, MixType>> members;
    for (const auto& info : group.CreatureList) members.emplace_back(info.Index, info.Type);
    return members;
}

class PowerTable : public ::testing::Test {
protected:
    void SetUp() override {
        animals.dataList = {fixtures::Animal(A::DOG, 1.5f), fixtures::Animal(A::CAT, 1.0f),
                            fixtures::Animal(A::FROG, 2.0f), fixtures::Animal(A::LION, 2.0f),
                            fixtures::Animal(A::PIG, 2.0f)};
        // A repeated animal counts each time, so creature 3 sums to 1 + 1 = 2, while an animal
        // missing from the catalogue adds 0.
        mix2.dataList = {Mix2(1, {A::DOG, A::CAT}),            // 2.5 -> 2
                         Mix2(2, {A::DOG, A::FROG}),           // 3.5 -> 4
                         Mix2(3, {A::CAT, A::CAT}),            // 2
                         Mix2(4, {A::FROG, A::LION}),          // 4
                         Mix2(5, {A::DOG, A::SNOWMAN})};       // 1.5 -> 2, SNOWMAN unknown
        // Index 3 is used in both catalogues on purpose, to show that lookups go by type as well.
        mix3.dataList = {Mix3(3, {A::FROG, A::LION, A::PIG}),  // 6 - 5 = 1
                         Mix3(7, {A::DOG, A::CAT, A::FROG})};  // 4.5 - 5 -> 0, no row
        // Not sorted by rarity, so the tests can tell row order from rarity order.
        power.dataList = {{2, 100}, {4, 200}, {1, 150}};
        // The pointers lead to members of this fixture, so a test may edit a catalogue in place
        // and the next refresh sees the change.
        power.animalAsset = &animals;
        power.mix2AnimalAsset = &mix2;
        power.mix3AnimalAsset = &mix3;
    }
    AnimalAsset animals;
    Mix2AnimalAsset mix2;
    Mix3AnimalAsset mix3;
    CreaturePowerAsset power;
};

TEST_F(PowerTable, GroupsFollowStarValuesInRowOrder) {
    EXPECT_EQ(power.GetClassName(), "CreaturePowerAsset");
    power.RefreshGroupData();
    ASSERT_EQ(power.groupDataList.size(), 3u);
    using P = std::vector<std::pair<int, MixType>>;
    EXPECT_EQ(Members(power.groupDataList[0]),
              (P{{1, MixType::Mix2}, {3, MixType::Mix2}, {5, MixType::Mix2}}));
    EXPECT_EQ(Members(power.groupDataList[1]), (P{{2, MixType::Mix2}, {4, MixType::Mix2}}));
    EXPECT_EQ(Members(power.groupDataList[2]), (P{{3, MixType::Mix3}}));
    EXPECT_EQ(power.groupDataList[2].PowerInfo.Rarity, 1);
    EXPECT_EQ(power.groupDataList[2].PowerInfo.Power, 150);
}

// The second refresh has to replace the groups; if it appended, each creature would be listed
// twice and the texts would differ.
TEST_F(PowerTable, RefreshTwiceEqualsOnce) {
    power.RefreshGroupData();
    const std::string once = power.ToJsonText();
    power.RefreshGroupData();
    EXPECT_EQ(power.ToJsonText(), once);
}

TEST_F(PowerTable, ByIndexKeepsCataloguesApart) {
    power.RefreshGroupData();
    // Two-animal 3 is in the group of 2; three-animal 3 in the group of 1.
    ASSERT_NE(power.GetCreaturePowerByIndex(3, MixType::Mix2), nullptr);
    EXPECT_EQ(power.GetCreaturePowerByIndex(3, MixType::Mix2)->PowerInfo.Rarity, 2);
    ASSERT_NE(power.GetCreaturePowerByIndex(3, MixType::Mix3), nullptr);
    EXPECT_EQ(power.GetCreaturePowerByIndex(3, MixType::Mix3)->PowerInfo.Rarity, 1);
    // Three-animal 7 has no row; no two-animal 7 exists at all.
    EXPECT_EQ(power.GetCreaturePowerByIndex(7, MixType::Mix3), nullptr);
    EXPECT_EQ(power.GetCreaturePowerByIndex(7, MixType::Mix2), nullptr);
    // Two-animal 1 exists but three-animal 1 does not.
    EXPECT_EQ(power.GetCreaturePowerByIndex(1, MixType::Mix3), nullptr);
}

TEST_F(PowerTable, WithoutTheTwoAnimalCreatureTheThreeAnimalOneDoesNotAnswer) {
    // With this record gone, index 3 remains only in the three-animal catalogue, and a query for
    // the two-animal type must not fall back on it.
    mix2.dataList.erase(mix2.dataList.begin() + 2);  // two-animal 3 gone
    power.RefreshGroupData();
    EXPECT_EQ(power.GetCreaturePowerByIndex(3, MixType::Mix2), nullptr);
    EXPECT_NE(power.GetCreaturePowerByIndex(3, MixType::Mix3), nullptr);
}

TEST_F(PowerTable, EqualRarityRowsFillOnlyTheFirst) {
    // Star value 2 belongs to creatures 1, 3 and 5, and all of them go to the first row. The row
    // of 300 still gets a group, empty but reachable by its power.
    power.dataList = {{2, 100}, {2, 300}, {4, 200}};
    power.RefreshGroupData();
    ASSERT_EQ(power.groupDataList.size(), 3u);
    EXPECT_EQ(power.groupDataList[0].CreatureList.size(), 3u);
    EXPECT_TRUE(power.groupDataList[1].CreatureList.empty());
    EXPECT_EQ(power.GetCreaturePowerByIndex(1, MixType::Mix2), &power.groupDataList[0]);
    EXPECT_EQ(power.GetCreaturePowerGroupByPower(300), &power.groupDataList[1]);
}

TEST_F(PowerTable, LookupsByPowerAndRarity) {
    // No creature has star value 9, so this row adds an empty fourth group.
    power.dataList.push_back({9, 200});  // equal power: the first row's group answers
    power.RefreshGroupData();
    EXPECT_EQ(power.GetCreaturePowerGroupByPower(200), &power.groupDataList[1]);
    EXPECT_EQ(power.GetCreaturePowerGroupByPower(999), nullptr);
    EXPECT_EQ(power.GetCreaturePowerGroupByRarity(1), &power.groupDataList[2]);
    EXPECT_EQ(power.GetCreaturePowerGroupByRarity(3), nullptr);
    // Answers with the row in dataList, unlike the group lookups above, which point into
    // groupDataList.
    EXPECT_EQ(power.GetCreaturePower(4), &power.dataList[1]);
    EXPECT_EQ(power.GetCreaturePower(0), nullptr);
    EXPECT_TRUE(power.groupDataList[3].CreatureList.empty());
}

TEST_F(PowerTable, MissingCataloguesGiveEmptyGroups) {
    power.animalAsset = nullptr;
    power.mix3AnimalAsset = nullptr;
    // The only row has rarity 0, so it collects the creatures whose sum is 0.
    power.dataList = {{0, 100}};
    power.RefreshGroupData();
    // Every two-animal creature sums to 0 without the animal catalogue.
    EXPECT_EQ(power.groupDataList[0].CreatureList.size(), mix2.dataList.size());
}

}  // namespace
