/*
 * Pins the animal and rarity enums to their numbers and names, and the catalogue import to the
 * names it accepts. Selected members are checked in both directions between value and text, and
 * then the whole range is walked for gaps. The import goes through CatalogText::ParseAnimal, which
 * gives None for text it can't match.
 */
#include "game/content/AnimalNameEnum.h"

#include <gtest/gtest.h>

#include "game/content/CatalogText.h"
#include "game/content/RarityEnum.h"

namespace {

// Values are stored in save records and the mixing screens rely on several of them.
TEST(AnimalNameEnum, MembersKeepTheirValues) {
    // Mixed-case and upper-case names are both listed, since the direct lookup keeps the case as
    // written, unlike the import below.
    const struct {
        AnimalNameEnum member;
        int value;
        const char* name;
    } cases[] = {
        {AnimalNameEnum::None, -1, "None"},
        {AnimalNameEnum::Mouse, 0, "Mouse"},
        {AnimalNameEnum::Pig, 11, "Pig"},
        {AnimalNameEnum::DOG, 12, "DOG"},
        {AnimalNameEnum::FOWL, 14, "FOWL"},
        {AnimalNameEnum::FROG, 16, "FROG"},
        {AnimalNameEnum::RHINO, 33, "RHINO"},
        {AnimalNameEnum::ROBOT, 38, "ROBOT"},
        {AnimalNameEnum::ROBOT2, 39, "ROBOT2"},
        {AnimalNameEnum::GRIMACE, 40, "GRIMACE"},
        {AnimalNameEnum::X, 43, "X"},
        {AnimalNameEnum::G, 44, "G"},
        {AnimalNameEnum::SNOWMAN, 49, "SNOWMAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.value) << c.name;
        EXPECT_EQ(AnimalNameToString(c.member), c.name);
        EXPECT_EQ(AnimalNameFromString(c.name), c.member);
    }
}

// From -1 to 49 there are 51 values. Entry i must be i - 1, so order, gaps and repeats are checked
// at once: entry 0 is None and entry 13 is DOG.
TEST(AnimalNameEnum, EveryValueFromMinusOneTo49IsAMemberOnce) {
    const auto all = AllAnimalNames();
    ASSERT_EQ(all.size(), 51u);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i) - 1);
    EXPECT_FALSE(IsAnimalNameValue(50));
    EXPECT_FALSE(IsAnimalNameValue(-2));
    // A number outside the range can still be cast to the enum; its name is then empty text.
    EXPECT_TRUE(AnimalNameToString(static_cast<AnimalNameEnum>(50)).empty());
}

// The import upper-cases a name before the lookup, so only upper-case members can match.
TEST(AnimalNameEnum, ImportReadsOnlyUpperCaseMembers) {
    // "Mouse" fails because it becomes "MOUSE" while the member is spelt "Mouse". "12" is not read
    // as DOG's value, and "DOG " shows that spaces are not trimmed.
    const struct {
        const char* piece;
        AnimalNameEnum expected;
    } cases[] = {
        {"dog", AnimalNameEnum::DOG},    {"Dog", AnimalNameEnum::DOG},
        {"DOG", AnimalNameEnum::DOG},    {"robot2", AnimalNameEnum::ROBOT2},
        {"Mouse", AnimalNameEnum::None}, {"mouse", AnimalNameEnum::None},
        {"Cat", AnimalNameEnum::CAT},    {"None", AnimalNameEnum::None},
        {"", AnimalNameEnum::None},      {"12", AnimalNameEnum::None},
        {"DOG ", AnimalNameEnum::None},  {"UNICORN", AnimalNameEnum::None},
    };
    for (const auto& c : cases) EXPECT_EQ(CatalogText::ParseAnimal(c.piece), c.expected) << c.piece;
}

// The label is the text with spaces, while the name keeps the member's spelling; Epic has no
// underscore and stays as it is.
TEST(RarityEnum, LabelReplacesUnderscores) {
    EXPECT_EQ(static_cast<int>(RarityEnum::Common), 1);
    EXPECT_EQ(static_cast<int>(RarityEnum::Legendary), 5);
    EXPECT_EQ(RarityEnumLabel(RarityEnum::Very_Rare), "Very Rare");
    EXPECT_EQ(RarityEnumName(RarityEnum::Very_Rare), "Very_Rare");
    EXPECT_EQ(RarityEnumLabel(RarityEnum::Epic), "Epic");
}

}  // namespace
