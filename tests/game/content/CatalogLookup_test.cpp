/*
 * Checks the in-memory queries of the three catalogues on short hand-filled lists. Most tests
 * share a fixture whose lists hold repeated ids and records of the wrong size on purpose, so that
 * the order of search and the size rule show in the result. The queries return pointers into
 * dataList, so the tests compare addresses to tell which of several matching records was found.
 * The last two tests need no catalogue and look at single records.
 */
#include <gtest/gtest.h>

#include "CatalogFixtures.h"

namespace {

using A = AnimalNameEnum;
using fixtures::Mix2;
using fixtures::Mix3;

class CatalogLookup : public ::testing::Test {
protected:
    // Runs before each test, so a test may erase records without affecting the next one.
    void SetUp() override {
        // The second DOG differs in rarity and must never be the one found by id.
        animals.dataList = {fixtures::Animal(A::DOG, 1.0f), fixtures::Animal(A::CAT, 2.0f),
                            fixtures::Animal(A::DOG, 9.0f)};
        // Record 5 has three animals in the two-animal catalogue, and the last record repeats
        // index 2.
        mix2.dataList = {Mix2(1, {A::FOWL, A::PIG}),         Mix2(2, {A::DOG, A::CAT}),
                         Mix2(3, {A::CAT, A::FROG}),         Mix2(4, {A::DOG, A::FROG}),
                         Mix2(5, {A::DOG, A::CAT, A::FROG}), Mix2(2, {A::LION, A::TIGER})};
        // Record 1001 is one animal short for this catalogue and stands before 1002, which also
        // holds DOG and CAT.
        mix3.dataList = {Mix3(1001, {A::DOG, A::CAT}), Mix3(1002, {A::DOG, A::CAT, A::FROG}),
                         Mix3(1003, {A::LION, A::CAT, A::FROG})};
    }
    AnimalAsset animals;
    Mix2AnimalAsset mix2;
    Mix3AnimalAsset mix3;
};

TEST_F(CatalogLookup, ClassNamesAreExact) {
    EXPECT_EQ(animals.GetClassName(), "AnimalAsset");
    EXPECT_EQ(mix2.GetClassName(), "Mix2AnimalAsset");
    EXPECT_EQ(mix3.GetClassName(), "Mix3AnimalAsset");
}

TEST_F(CatalogLookup, AnimalByIdFirstCopyWinsAndNoneIsMissing) {
    ASSERT_NE(animals.GetData(A::DOG), nullptr);
    EXPECT_EQ(animals.GetData(A::DOG), &animals.dataList[0]);
    EXPECT_EQ(animals.GetData(A::None), nullptr);
    // Mouse is the id a new AnimalItem starts with, but no record here carries it.
    EXPECT_EQ(animals.GetData(A::Mouse), nullptr);
    // The list itself is handed out, not a copy.
    EXPECT_EQ(&animals.GetListAnimal(), &animals.dataList);
}

// A record matches when it has exactly two animals and holds both ids asked for. PIG with DOG
// finds nothing: record 1 has PIG but no DOG, and the records with DOG have no PIG. Asking for
// FROG twice passes over record 2 and stops at record 3, the first pair with a FROG.
TEST_F(CatalogLookup, TwoAnimalQueryByMembership) {
    const struct {
        A first, second;
        int expectedIndex;  // 0 = not found
    } cases[] = {
        {A::DOG, A::CAT, 2},   {A::CAT, A::DOG, 2}, {A::FROG, A::CAT, 3},
        {A::DOG, A::DOG, 2},  // a repeated animal finds the first creature holding it
        {A::FROG, A::FROG, 3}, {A::PIG, A::DOG, 0}, {A::None, A::DOG, 0},
    };
    for (const auto& c : cases) {
        const Mix2AnimalItem* found = mix2.GetItemByAnimal(c.first, c.second);
        if (c.expectedIndex == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Index, c.expectedIndex);
        }
    }
}

TEST_F(CatalogLookup, SizeTestKeepsCataloguesApart) {
    // Without the real DOG+CAT, only the three-animal record 5 holds both: a two-animal
    // query must not take it.
    mix2.dataList.erase(mix2.dataList.begin() + 1);
    EXPECT_EQ(mix2.GetItemByAnimal(A::DOG, A::CAT), nullptr);

    // The two-animal record 1001 holds DOG and CAT, so only the size test keeps
    // (DOG, CAT, DOG) from matching it.
    Mix3AnimalAsset onlyPair;
    onlyPair.dataList = {Mix3(1001, {A::DOG, A::CAT})};
    EXPECT_EQ(onlyPair.GetItemByAnimal(A::DOG, A::CAT, A::DOG), nullptr);
    // Here 1001 is skipped for its size and 1002 answers: it has three animals, and DOG, CAT and
    // DOG are all among them.
    EXPECT_EQ(mix3.GetItemByAnimal(A::DOG, A::CAT, A::DOG), &mix3.dataList[1]);
}

TEST_F(CatalogLookup, ThreeAnimalQueryIgnoresOrder) {
    const A orders[6][3] = {{A::DOG, A::CAT, A::FROG}, {A::DOG, A::FROG, A::CAT},
                            {A::CAT, A::DOG, A::FROG}, {A::CAT, A::FROG, A::DOG},
                            {A::FROG, A::DOG, A::CAT}, {A::FROG, A::CAT, A::DOG}};
    for (const auto& o : orders) {
        const Mix3AnimalItem* found = mix3.GetItemByAnimal(o[0], o[1], o[2]);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found, &mix3.dataList[1]);
    }
    // 1002 lacks LION and 1003 lacks DOG, so no single record holds all three.
    EXPECT_EQ(mix3.GetItemByAnimal(A::DOG, A::CAT, A::LION), nullptr);
}

TEST_F(CatalogLookup, ByIndexFirstWins) {
    // Index 2 stands at positions 1 and 5, and the earlier one answers.
    EXPECT_EQ(mix2.GetItemByIndex(2), &mix2.dataList[1]);
    EXPECT_EQ(mix2.GetItemByIndex(1001), nullptr);
    EXPECT_EQ(mix3.GetItemByIndex(1003), &mix3.dataList[2]);
    EXPECT_EQ(mix3.GetItemByIndex(2), nullptr);
}

// The size rule does not apply to these lists: record 5 with its three animals is included, though
// a two-animal query skips it.
TEST_F(CatalogLookup, ContainsListsAreNewAndInCatalogueOrder) {
    const auto withDog = mix2.GetListCreatureContains(A::DOG);
    ASSERT_EQ(withDog.size(), 3u);
    EXPECT_EQ(withDog[0], &mix2.dataList[1]);
    EXPECT_EQ(withDog[1], &mix2.dataList[3]);
    EXPECT_EQ(withDog[2], &mix2.dataList[4]);
    EXPECT_TRUE(mix2.GetListCreatureContains(A::SNOWMAN).empty());

    const auto withCat = mix3.GetListCreatureContains(A::CAT);
    ASSERT_EQ(withCat.size(), 3u);
    // Narrows the earlier result without going back to the catalogue. Of 1001, 1002 and 1003 only
    // the first has no FROG and drops out.
    const auto catAndFrog = Mix3AnimalAsset::GetSubListFromList(withCat, A::FROG);
    ASSERT_EQ(catAndFrog.size(), 2u);
    EXPECT_EQ(catAndFrog[0]->Index, 1002);
    EXPECT_EQ(catAndFrog[1]->Index, 1003);
    EXPECT_TRUE(Mix2AnimalAsset::GetSubListFromList({}, A::DOG).empty());
}

// Repeats are not counted separately: {dog, dog} passes because both entries occur in the record
// and the lengths are equal. {dog, cat, cat} fails on length, {dog, 16} on membership.
TEST(Mix2AnimalItem, HasSameIdListIsMembershipWithEqualCounts) {
    const Mix2AnimalItem dogCat = Mix2(1, {A::DOG, A::CAT});
    const int dog = static_cast<int>(A::DOG), cat = static_cast<int>(A::CAT);
    const struct {
        std::vector<int> check;
        bool expected;
    } cases[] = {
        {{dog, cat}, true}, {{cat, dog}, true},       {{dog, dog}, true},
        {{dog}, false},     {{dog, cat, cat}, false}, {{dog, 16}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(dogCat.HasSameIdList(c.check), c.expected);
}

TEST(Mix2AnimalItem, NewRecordsHoldDefaults) {
    const Mix2AnimalItem two;
    const Mix3AnimalItem three;
    const AnimalItem animal;
    EXPECT_EQ(animal.AnimalId, A::Mouse);
    EXPECT_EQ(animal.Rarity, 0.0f);
    EXPECT_TRUE(two.AnimalIds.empty());
    // Room is reserved while the list stays empty. The standard library may reserve more than
    // asked for, hence at least and not equal.
    EXPECT_GE(two.AnimalIds.capacity(), 2u);
    EXPECT_GE(three.AnimalIds.capacity(), 3u);
}

}  // namespace
