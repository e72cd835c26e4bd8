/*
 * Checks how rarity sums become star values, and star values become classes and labels. The first
 * tests feed plain numbers to StarValue, GetRarity and Label; the last one runs the path from a
 * creature's animals through StarValueOf to its class, with rarities from a small catalogue built
 * in memory.
 */
#include "game/content/CreatureRarity.h"

#include <gtest/gtest.h>

#include <limits>

#include "CatalogFixtures.h"

namespace {

using A = AnimalNameEnum;

// A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2. Rounding
// halves up would turn 2.5 into 3 and 4.5 into 5, which moves creatures to other power rows.
TEST(CreatureRarity, StarValueRoundsHalvesToEven) {
    const struct {
        float sum;
        int star;
    } cases[] = {
        {2.5f, 2},  {3.5f, 4},  {4.5f, 4}, {5.5f, 6},   {-0.5f, 0},  {-1.5f, -2},
        {2.49f, 2}, {2.51f, 3}, {0.0f, 0}, {10.0f, 10}, {-2.6f, -3}, {1.0f + 1e-6f, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CreatureRarity::StarValue(c.sum), c.star) << c.sum;
}

// Converting NaN or an infinity straight to int is undefined in C++, so StarValue has to deal with
// them first. The tests fix the sign and a rough size for infinities, not the exact value.
TEST(CreatureRarity, BrokenSumsStayInRange) {
    EXPECT_EQ(CreatureRarity::StarValue(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_GT(CreatureRarity::StarValue(std::numeric_limits<float>::infinity()), 1000);
    EXPECT_LT(CreatureRarity::StarValue(-std::numeric_limits<float>::infinity()), -1000);
}

// The classes start at 4, 6, 8 and 10. Anything lower, negatives included, is Common, and
// Legendary has no upper end.
TEST(CreatureRarity, ClassBoundaries) {
    const struct {
        int star;
        RarityEnum rarity;
    } cases[] = {
        {-3, RarityEnum::Common},    {0, RarityEnum::Common},     {3, RarityEnum::Common},
        {4, RarityEnum::Rare},       {5, RarityEnum::Rare},       {6, RarityEnum::Very_Rare},
        {7, RarityEnum::Very_Rare},  {8, RarityEnum::Epic},       {9, RarityEnum::Epic},
        {10, RarityEnum::Legendary}, {12, RarityEnum::Legendary},
    };
    for (const auto& c : cases) EXPECT_EQ(CreatureRarity::GetRarity(c.star), c.rarity) << c.star;
}

// The words shown beside the stars: the class as the player reads it and the star value.
TEST(CreatureRarity, LabelNamesTheClassAndTheStarValue) {
    // Zero and negative values give no label, although GetRarity calls them Common. Very_Rare is
    // written with a space.
    const struct {
        int stars;
        const char* label;
    } cases[] = {{0, ""},       {-2, ""},      {1, "Common 1"},     {3, "Common 3"},
                 {4, "Rare 4"}, {5, "Rare 5"}, {6, "Very Rare 6"},  {7, "Very Rare 7"},
                 {8, "Epic 8"}, {9, "Epic 9"}, {10, "Legendary 10"}};
    for (const auto& c : cases) EXPECT_EQ(CreatureRarity::Label(c.stars), c.label) << c.stars;
}

TEST(CreatureRarity, CreatureStarValueFromItsAnimals) {
    AnimalAsset animals;
    animals.dataList = {fixtures::Animal(A::DOG, 1.5f),   fixtures::Animal(A::CAT, 1.0f),
                        fixtures::Animal(A::FROG, 2.0f),  fixtures::Animal(A::LION, 2.5f),
                        fixtures::Animal(A::TIGER, 2.5f), fixtures::Animal(A::SHARK, 5.5f)};
    // For Mix3 the 5 is taken off before rounding: 10.5 - 5 = 5.5 gives 6, Very_Rare. Rounding
    // first would give 10 - 5 = 5, which is just Rare.
    const struct {
        std::vector<A> ids;
        MixType type;
        int star;
        RarityEnum rarity;
    } cases[] = {
        {{A::DOG, A::CAT}, MixType::Mix2, 2, RarityEnum::Common},                  // 2.5
        {{A::DOG, A::FROG}, MixType::Mix2, 4, RarityEnum::Rare},                   // 3.5
        {{A::LION, A::TIGER, A::SHARK}, MixType::Mix3, 6, RarityEnum::Very_Rare},  // 10.5 - 5
        {{A::DOG, A::SNOWMAN}, MixType::Mix2, 2, RarityEnum::Common},       // unknown adds nothing
        {{A::DOG, A::CAT, A::FROG}, MixType::Mix3, 0, RarityEnum::Common},  // 4.5 - 5
    };
    for (const auto& c : cases) {
        // AnimalIds is the one member filled in, so the result may depend on nothing else of the
        // creature.
        Mix2AnimalItem creature;
        creature.AnimalIds = c.ids;
        const int star = CreatureRarity::StarValueOf(creature, c.type, animals);
        EXPECT_EQ(star, c.star);
        EXPECT_EQ(CreatureRarity::GetRarity(star), c.rarity);
    }
}

}  // namespace
