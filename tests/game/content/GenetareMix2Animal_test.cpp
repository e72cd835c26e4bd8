/*
 * Feeds table, description and skill texts to the two-animal import and checks the rows it makes.
 * Import fills the three texts, a test adds pictures or a target catalogue where it needs them,
 * GetData parses into shownDataList, and AddNewDataToAnimalMix2 then appends that preview to the
 * catalogue. The cases fix how odd separators, line endings, short texts and broken bytes are
 * read.
 */
#include "game/content/GenetareMix2Animal.h"

#include <gtest/gtest.h>

#include "game/content/Mix2AnimalAsset.h"

namespace {

using A = AnimalNameEnum;

// Sets just the texts. Pictures and the target catalogue stay unset, so a test that appends has to
// set mix2AnimalAsset itself.
GenetareMix2Animal Import(std::string table, std::string description, std::string skill) {
    GenetareMix2Animal import;
    import.textAssetData_SimpleData = std::move(table);
    import.textAssetData_Introdution = std::move(description);
    import.textAssetData_Location = std::move(skill);
    return import;
}

TEST(GenetareMix2Animal, ReadsColumnsTextsAndPictures) {
    auto import = Import(
        "Index,Animals,Name\n"
        " 7 ,DOG CAT,Barking_Whisker \n"
        "x,FROG.LION,Leaping Mane\n"
        "9,fowl_pig,Snout Wing\n",
        "Description\n\"A loyal friend.\" It purrs.\n  Jumps high. \nPlump.\n",
        "Skill\nBark\nRoar\nPeck\n");
    import.listSprite = {"mix2_frog_lion_icon", "mix2_dog_cat", "mix2_fowl_pig", "dog_cat_big"};
    ASSERT_TRUE(import.GetData());
    // The texts are joined to the rows by position: the first line after the header belongs to the
    // first row, whatever its Index.
    ASSERT_EQ(import.shownDataList.size(), 3u);

    const Mix2AnimalItem& first = import.shownDataList[0];
    EXPECT_EQ(first.Index, 7);
    EXPECT_EQ(first.AnimalIds, (std::vector<A>{A::DOG, A::CAT}));
    EXPECT_EQ(first.Name, "Barking Whisker");
    EXPECT_EQ(first.Icon, "mix2_dog_cat");
    // The double quotes around the first sentence are removed and the words between them kept.
    EXPECT_EQ(first.Info.Description, "A loyal friend. It purrs.");
    EXPECT_EQ(first.Info.Skill, "Bark");

    const Mix2AnimalItem& second = import.shownDataList[1];
    // The cell holds "x": an index that is no number reads as 0 and does not fail the import.
    EXPECT_EQ(second.Index, 0);
    // A point separates animals just as a space does.
    EXPECT_EQ(second.AnimalIds, (std::vector<A>{A::FROG, A::LION}));
    EXPECT_EQ(second.Icon, "mix2_frog_lion_icon");
    EXPECT_EQ(second.Info.Description, "  Jumps high. ") << "texts are not trimmed";

    // "_" cuts the picture tokens but not the animals.
    const Mix2AnimalItem& third = import.shownDataList[2];
    // "fowl_pig" therefore stays one word, which matches no animal and gives a single None.
    EXPECT_EQ(third.AnimalIds, (std::vector<A>{A::None}));
    EXPECT_EQ(third.Icon, "mix2_fowl_pig");
}

TEST(GenetareMix2Animal, DoubleSpaceGivesAThirdEntryThatNoQueryFinds) {
    Mix2AnimalAsset catalogue;
    auto import = Import("Index,Animals,Name\n1,DOG  CAT,Gap\n", "d\nx\n", "s\ny\n");
    import.mix2AnimalAsset = &catalogue;
    ASSERT_TRUE(import.GetData());
    ASSERT_TRUE(import.AddNewDataToAnimalMix2());
    // The two spaces enclose an empty piece, which is read as None instead of being skipped. The
    // list has three entries, so the query for the pair below does not match it.
    EXPECT_EQ(catalogue.dataList[0].AnimalIds, (std::vector<A>{A::DOG, A::None, A::CAT}));
    EXPECT_EQ(catalogue.GetItemByAnimal(A::DOG, A::CAT), nullptr);
}

TEST(GenetareMix2Animal, CrlfLeavesCarriageReturnOnlyInTexts) {
    // In the table the carriage return ends up behind the name, where trimming removes it.
    // Descriptions and skills are not trimmed and keep theirs.
    auto import = Import("Index,Animals,Name\r\n1,DOG CAT,Night_Drake\r\n",
                         "Description\r\nA calm beast.\r\n", "Skill\r\nGlide\r\n");
    ASSERT_TRUE(import.GetData());
    ASSERT_EQ(import.shownDataList.size(), 1u);
    const Mix2AnimalItem& item = import.shownDataList[0];
    EXPECT_EQ(item.AnimalIds, (std::vector<A>{A::DOG, A::CAT}));
    EXPECT_EQ(item.Name, "Night Drake");
    EXPECT_EQ(item.Info.Description, "A calm beast.\r");
    EXPECT_EQ(item.Info.Skill, "Glide\r");
}

TEST(GenetareMix2Animal, HeaderOnlyAndEmptyTablesGiveEmptyPreview) {
    for (const char* table : {"", "Index,Animals,Name", "Index,Animals,Name\n"}) {
        auto import = Import(table, "", "");
        import.shownDataList.resize(2);
        // The preview was given two entries beforehand, so an empty list shows that GetData clears
        // old rows even when there is nothing to read.
        EXPECT_TRUE(import.GetData());
        EXPECT_TRUE(import.shownDataList.empty()) << '"' << table << '"';
    }
}

TEST(GenetareMix2Animal, ShortTextFailsWithEmptyPreviewAndBothCounts) {
    const struct {
        const char* description;
        const char* skill;
        const char* error;
    } cases[] = {
        {"D\none\n", "S\na\nb\n", "description text has 1 lines for 2 rows"},
        {"D\none\ntwo", "S\na\n", "skill text has 1 lines for 2 rows"},
        {"D\none\n\n", "S\na\nb", ""},  // an empty line still counts as a line
    };
    // A last line without a line break counts as well: "two" in the second case makes two
    // descriptions, so the error is about the skills.
    for (const auto& c : cases) {
        auto import = Import("I,A,N\n1,DOG CAT,a\n2,DOG FROG,b\n", c.description, c.skill);
        const bool ok = import.GetData();
        // An empty error text marks the case that must succeed.
        EXPECT_EQ(ok, c.error[0] == '\0');
        EXPECT_EQ(import.GetLastError(), c.error);
        // A failed import leaves no partly filled preview that could be appended by mistake.
        EXPECT_EQ(import.shownDataList.size(), ok ? 2u : 0u);
    }
}

TEST(GenetareMix2Animal, AppendingTwiceDuplicates) {
    Mix2AnimalAsset catalogue;
    auto import = Import("I,A,N\n1,DOG CAT,a\n", "D\nd\n", "S\ns\n");
    import.mix2AnimalAsset = &catalogue;
    ASSERT_TRUE(import.RunCommand("GetData"));
    ASSERT_TRUE(import.RunCommand("Add new data to animal mix 2"));
    ASSERT_TRUE(import.RunCommand("Add new data to animal mix 2"));
    // Appending does not look for an existing index. Both copies have index 1, and GetItemByIndex
    // returns the first.
    EXPECT_EQ(catalogue.dataList.size(), 2u);
    EXPECT_EQ(catalogue.GetItemByIndex(1), &catalogue.dataList[0]);
}

}  // namespace

namespace {

// Found by fuzzing the import: a cell whose bytes are not UTF-8 stopped the asset writer with
// an exception. Such bytes are written as U+FFFD and the rest of the row is kept.
TEST(GenetareMix2Animal, BytesThatAreNotUtf8DoNotStopTheAssetFile) {
    Mix2AnimalAsset asset;
    // A0 is a continuation byte with no lead byte, and C3 is a lead byte with no continuation, so
    // both texts are invalid UTF-8. The escape \xA0 ends before N because N is no hexadecimal
    // digit.
    auto import =
        Import("Index,Animals,Name\n1,DOG CAT,Bad\xA0Name\n", "Description\nd\xC3\n", "Skill\ns\n");
    import.mix2AnimalAsset = &asset;
    ASSERT_TRUE(import.GetData());
    ASSERT_TRUE(import.AddNewDataToAnimalMix2());
    std::string text;
    ASSERT_NO_THROW(text = asset.ToJsonText());
    // EF BF BD is U+FFFD in UTF-8; the letters on both sides of the bad byte survive.
    EXPECT_NE(text.find("Bad\xEF\xBF\xBDName"), std::string::npos) << text;
}

}  // namespace
