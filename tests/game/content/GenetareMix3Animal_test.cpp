/*
 * Checks the import of three-animal creatures, which joins a table with description and skill
 * lines by position. GetData fills the preview, and FillData then puts it in place of the
 * catalogue's content instead of appending. Cell handling differs from the two-animal import:
 * underscores separate animals here, and names are kept raw.
 */
#include "game/content/GenetareMix3Animal.h"

#include <gtest/gtest.h>

#include "game/content/Mix3AnimalAsset.h"

namespace {

using A = AnimalNameEnum;

TEST(GenetareMix3Animal, UnderscoreCutsAnimalsAndNameStaysAsWritten) {
    GenetareMix3Animal import;
    import.textAssetData_SimpleData =
        "Index,Animals,Name\r\n1001,penguin_reindeer.SNOWMAN, Frost_Trio\r\n";
    import.textAssetData_Introdution = "D\r\n\"Cold\" and calm.\r\n";
    import.textAssetData_Location = "S\r\nBlizzard\r\n";
    import.listSprite = {"mix3_penguin_reindeer", "mix3_PENGUIN_reindeer_snowman"};
    ASSERT_TRUE(import.GetData());
    ASSERT_EQ(import.shownDataList.size(), 1u);
    const Mix3AnimalItem& item = import.shownDataList[0];
    EXPECT_EQ(item.Index, 1001);
    EXPECT_EQ(item.AnimalIds, (std::vector<A>{A::PENGUIN, A::REINDEER, A::SNOWMAN}));
    // The leading space, the underscore and the carriage return all stay, because this importer
    // does not clean the name.
    EXPECT_EQ(item.Name, " Frost_Trio\r");
    // The first picture lacks the snowman, so it is passed over. In the second one the animals
    // match in upper or lower case, whatever the case in the table.
    EXPECT_EQ(item.Icon, "mix3_PENGUIN_reindeer_snowman");
    EXPECT_EQ(item.Info.Description, "Cold and calm.\r");
    EXPECT_EQ(item.Info.Skill, "Blizzard\r");
}

TEST(GenetareMix3Animal, FillDataReplacesTheCatalogue) {
    Mix3AnimalAsset catalogue;
    catalogue.dataList.resize(5);
    GenetareMix3Animal import;
    import.mix3AnimalAsset = &catalogue;
    import.textAssetData_SimpleData = "I,A,N\n1001,DOG CAT FROG,a\n1002,LION TIGER SHARK,b\n";
    import.textAssetData_Introdution = "D\n1\n2\n";
    import.textAssetData_Location = "S\n1\n2\n";
    ASSERT_TRUE(import.RunCommand("GetData"));
    ASSERT_TRUE(import.RunCommand("FillData"));
    ASSERT_TRUE(import.RunCommand("FillData"));
    // The five blank entries are gone and the second FillData adds nothing, so repeating the
    // command is harmless to the count.
    ASSERT_EQ(catalogue.dataList.size(), 2u);
    // The row was written as DOG CAT FROG, so the lookup does not depend on the order of the
    // animals.
    EXPECT_EQ(catalogue.GetItemByAnimal(A::FROG, A::DOG, A::CAT)->Index, 1001);
    EXPECT_FALSE(import.RunCommand("Add new data to animal mix 2"));
}

TEST(GenetareMix3Animal, ShortSkillTextFails) {
    GenetareMix3Animal import;
    import.textAssetData_SimpleData = "I,A,N\n1001,DOG CAT FROG,a\n";
    import.textAssetData_Introdution = "D\n1\n";
    import.textAssetData_Location = "S\n";
    EXPECT_FALSE(import.GetData());
    // The one line of the skill text is its header, which leaves 0 lines for the row.
    EXPECT_EQ(import.GetLastError(), "skill text has 0 lines for 1 rows");
}

}  // namespace
