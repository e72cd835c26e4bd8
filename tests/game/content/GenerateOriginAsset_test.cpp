/*
 * Checks the import of single animals from a CSV text. GetData turns csvData into the preview list
 * shownDataList and picks icons from listSprite; AddNewOriginData then appends that preview to the
 * catalogue set in animalAsset. RunCommand reaches the same two steps by their command names, so
 * the preview must be filled before it is added.
 */
#include "game/content/GenerateOriginAsset.h"

#include <gtest/gtest.h>

#include "game/content/AnimalAsset.h"

namespace {

using A = AnimalNameEnum;

// Cells are trimmed, so " cat " still finds CAT and " x " still locks. Underscores in a name
// become spaces in Name, while the icon search still matches animal_night_drake. A rarity must be
// a number as a whole: "1.5.1" gives 0, not 1.5, and the row is kept.
TEST(GenerateOriginAsset, ReadsEveryColumn) {
    GenerateOriginAsset import;
    import.listSprite = {"animal_cat", "animal_dog", "animal_night_drake", "Guinea_Pig"};
    import.csvData =
        "Id,Name,Rarity,Lock\n"
        "1,DOG,1.5,\n"
        "2, cat ,2, x \n"
        "3,Mouse,abc,\n"
        "4,night_drake,+3.25e0,1\n"
        "5,GUINEA,1.5.1,\n";
    import.GetData();
    // The assertion ends the test on a wrong count, which keeps the indexing in the loop below
    // within the list.
    ASSERT_EQ(import.shownDataList.size(), 5u);
    const struct {
        A id;
        const char* name;
        const char* icon;
        float rarity;
        bool locked;
    } rows[] = {
        {A::DOG, "DOG", "animal_dog", 1.5f, false},
        {A::CAT, "cat", "animal_cat", 2.0f, true},
        {A::None, "Mouse", "", 0.0f, false},  // mixed-case members are never read
        {A::None, "night drake", "animal_night_drake", 3.25f, true},
        {A::GUINEA, "GUINEA", "", 0.0f, false},  // "Guinea_Pig" holds neither GUINEA nor guinea
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const AnimalItem& item = import.shownDataList[i];
        EXPECT_EQ(item.AnimalId, rows[i].id) << i;
        EXPECT_EQ(item.Name, rows[i].name) << i;
        EXPECT_EQ(item.Icon, rows[i].icon) << i;
        EXPECT_EQ(item.Rarity, rows[i].rarity) << i;
        EXPECT_EQ(item.isLock, rows[i].locked) << i;
    }
}

TEST(GenerateOriginAsset, CrlfNamesComeOutClean) {
    GenerateOriginAsset import;
    import.csvData = "Id,Name,Rarity,Lock\r\n1,DOG,1.5,\r\n2,CAT,2,\r\n";
    import.GetData();
    ASSERT_EQ(import.shownDataList.size(), 2u);
    EXPECT_EQ(import.shownDataList[0].AnimalId, A::DOG);
    EXPECT_EQ(import.shownDataList[0].Name, "DOG");
    EXPECT_FALSE(import.shownDataList[0].isLock) << "a lone carriage return is no lock mark";
}

TEST(GenerateOriginAsset, EmptyAndHeaderOnlyTablesEmptyThePreview) {
    // The first line is taken as the header whatever it holds, so a lone "1,DOG" gives no row. The
    // three items put in beforehand show that GetData clears an old preview even when it reads
    // nothing.
    for (const char* text : {"", "Id,Name,Rarity,Lock", "Id,Name,Rarity,Lock\n", "1,DOG"}) {
        GenerateOriginAsset import;
        import.shownDataList.resize(3);
        import.csvData = text;
        import.GetData();
        EXPECT_TRUE(import.shownDataList.empty()) << '"' << text << '"';
    }
}

TEST(GenerateOriginAsset, AppendingTwiceDuplicatesAndFirstCopyAnswers) {
    AnimalAsset catalogue;
    GenerateOriginAsset import;
    import.animalAsset = &catalogue;
    import.csvData = "Id,Name,Rarity,Lock\n1,DOG,1,\n2,CAT,2,\n";
    ASSERT_TRUE(import.RunCommand("GetData"));
    ASSERT_TRUE(import.RunCommand("Add new origin data"));
    ASSERT_TRUE(import.RunCommand("Add new origin data"));
    // Adding does not empty the preview or look for duplicates, so the order is DOG, CAT, DOG, CAT
    // and index 2 is the second DOG.
    ASSERT_EQ(catalogue.dataList.size(), 4u);
    EXPECT_EQ(catalogue.dataList[2].AnimalId, A::DOG);
    EXPECT_EQ(catalogue.GetData(A::DOG), &catalogue.dataList[0]);
    // This importer has no replacing command, so the name is refused with false.
    EXPECT_FALSE(import.RunCommand("FillData"));
}

TEST(GenerateOriginAsset, AddWithoutCatalogueFails) {
    GenerateOriginAsset import;
    // animalAsset was not set, so there is no catalogue to append to and the call reports failure.
    EXPECT_FALSE(import.AddNewOriginData());
}

}  // namespace
