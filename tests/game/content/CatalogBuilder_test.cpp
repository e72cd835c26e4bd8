/*
 * Runs the catalogue import over small texts in a temporary directory and checks the assets it
 * builds, the files it writes and the errors it reports. A case takes the map from SmallCatalogue,
 * may swap, add or remove one file, writes it out with WriteAll and calls Build; the asset
 * members, Errors, WriteTo and StaleFiles are read after that. The last test builds from the
 * committed catalogue instead and compares the result with the committed asset files, so a
 * catalogue change that alters the output needs a new import.
 */
#include "game/content/CatalogBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "common/TempDir.h"
#include "engine/core/Resources.h"

namespace {

using A = AnimalNameEnum;

// Maps file name to content. The rarities are picked so that the star values meet rows of
// power.csv: DOG CAT is 1.5 + 1 = 2.5 and DOG FROG is 1.5 + 2 = 3.5, both halves that must round
// to even. animal_names.csv is left out, since the import builds without it.
std::map<std::string, std::string> SmallCatalogue() {
    return {
        {"animals.csv", "Id,Name,Rarity,Lock\n1,DOG,1.5,\n2,CAT,1,\n3,FROG,2,x\n4,LION,2.5,\n"},
        {"mix2.csv", "Index,Animals,Name\n1,DOG CAT,Purring_Hound\n2,DOG FROG,Hop Hound\n"},
        {"mix2_description.txt", "Description\nA hound that purrs.\nA hound that hops.\n"},
        {"mix2_skill.txt", "Skill\nPurr\nHop\n"},
        {"mix3.csv", "Index,Animals,Name\n1001,DOG FROG LION,Maned Hopper\n"},
        {"mix3_description.txt", "Description\nA maned hopper.\n"},
        {"mix3_skill.txt", "Skill\nPounce\n"},
        {"power.csv", "Rarity,Power\n2,100\n4,150\n1,200\n"},
        {"pictures.txt",
         "animal_dog\nanimal_cat\nanimal_frog\nanimal_lion\nmix2_dog_cat\nmix2_dog_frog\n"
         "mix3_dog_frog_lion\n"},
    };
}

// A file that is already there gets the new text, which the display name test relies on when it
// writes to one directory again.
void WriteAll(const TempDir& dir, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) dir.Write(name, text);
}

TEST(CatalogBuilder, BuildsAllFourAssets) {
    TempDir dir;
    WriteAll(dir, SmallCatalogue());
    CatalogBuilder builder;
    // The message is evaluated on failure alone, so front() is not called on the empty list of a
    // good build.
    ASSERT_TRUE(builder.Build(dir.Path())) << builder.Errors().front();
    ASSERT_EQ(builder.animalAsset.dataList.size(), 4u);
    EXPECT_EQ(builder.animalAsset.GetData(A::FROG)->Icon, "animal_frog");
    EXPECT_TRUE(builder.animalAsset.GetData(A::FROG)->isLock);
    // The row lists DOG CAT and the query asks for CAT, DOG: the order of the pair does not
    // matter. The underscore of Purring_Hound has become a space.
    EXPECT_EQ(builder.mix2AnimalAsset.GetItemByAnimal(A::CAT, A::DOG)->Name, "Purring Hound");
    EXPECT_EQ(builder.mix3AnimalAsset.GetItemByIndex(1001)->Icon, "mix3_dog_frog_lion");
    // 2.5 -> 2, 3.5 -> 4, 6 - 5 -> 1.
    const auto& power = builder.creaturePowerAsset;
    // Rows of power.csv are found by star value, not by position: 1 stands in the last row and
    // gives 200.
    EXPECT_EQ(power.GetCreaturePowerByIndex(1, MixType::Mix2)->PowerInfo.Power, 100);
    EXPECT_EQ(power.GetCreaturePowerByIndex(2, MixType::Mix2)->PowerInfo.Power, 150);
    EXPECT_EQ(power.GetCreaturePowerByIndex(1001, MixType::Mix3)->PowerInfo.Power, 200);

    TempDir out;
    // An output file that does not exist counts as stale, so an empty directory reports four.
    EXPECT_EQ(builder.StaleFiles(out.Path()).size(), 4u);
    ASSERT_TRUE(builder.WriteTo(out.Path()));
    EXPECT_TRUE(builder.StaleFiles(out.Path()).empty());
    engine::Log log;
    auto loaded = Mix2AnimalAsset::LoadFromFile(out.Path() / "mix2.json", log);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->dataList.size(), 2u);

    // Building twice gives the same files: the catalogues start empty every time.
    ASSERT_TRUE(builder.Build(dir.Path()));
    EXPECT_TRUE(builder.StaleFiles(out.Path()).empty());
}

TEST(CatalogBuilder, ProblemsNameTheFileAndBothCounts) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"mix2_description.txt", "Description\nonly one\n",
         "mix2_description.txt has 1 lines, mix2.csv has 2 rows"},
        {"mix2_skill.txt", "Skill\n", "mix2_skill.txt has 0 lines, mix2.csv has 2 rows"},
        {"mix3_skill.txt", "", "mix3_skill.txt has 0 lines, mix3.csv has 1 rows"},
        {"mix3_description.txt", "Description", "mix3_description.txt has 0 lines"},
        {"power.csv", "Rarity,Power\n2,100\n4;150\n", "power.csv line 3: expected Rarity,Power"},
        {"power.csv", "Rarity,Power\n2,lots\n", "power.csv line 2: not a number"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        auto files = SmallCatalogue();
        // One file differs from the good catalogue, so the first error must come from it. The
        // header is not counted as a line: "Skill\n" and a lone "Description" both give 0.
        files[c.file] = c.text;
        WriteAll(dir, files);
        CatalogBuilder builder;
        EXPECT_FALSE(builder.Build(dir.Path())) << c.file;
        ASSERT_FALSE(builder.Errors().empty());
        EXPECT_NE(builder.Errors().front().find(c.error), std::string::npos)
            << builder.Errors().front();
    }
}

TEST(CatalogBuilder, MissingFileIsNamed) {
    TempDir dir;
    auto files = SmallCatalogue();
    files.erase("pictures.txt");
    WriteAll(dir, files);
    CatalogBuilder builder;
    EXPECT_FALSE(builder.Build(dir.Path()));
    // The missing file gives a single error, with no follow-up errors for the records whose
    // pictures it lists.
    ASSERT_EQ(builder.Errors().size(), 1u);
    EXPECT_NE(builder.Errors()[0].find("can not read"), std::string::npos);
    EXPECT_NE(builder.Errors()[0].find("pictures.txt"), std::string::npos);
}

TEST(CatalogBuilder, DisplayNamesComeFromTheirOwnTable) {
    TempDir dir;
    auto files = SmallCatalogue();
    files["animal_names.csv"] = "AnimalId,DisplayName\nDOG,Good Dog\nLION, Big Cat \n";
    WriteAll(dir, files);
    CatalogBuilder builder;
    ASSERT_TRUE(builder.Build(dir.Path())) << builder.Errors().front();
    EXPECT_EQ(builder.animalAsset.GetData(A::DOG)->Name, "Good Dog");
    // The cell is " Big Cat " in the table, so the import trims display names.
    EXPECT_EQ(builder.animalAsset.GetData(A::LION)->Name, "Big Cat");
    EXPECT_EQ(builder.animalAsset.GetData(A::CAT)->Name, "CAT")
        << "no row: the import's name stays";

    // An unknown animal, a missing second cell and an empty second cell each fail the build; an
    // empty name does not fall back to the imported one.
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"AnimalId,DisplayName\nWOLF,Wolf\n", "animal_names.csv line 2: no animal WOLF"},
        {"AnimalId,DisplayName\nDOG\n", "animal_names.csv line 2: expected AnimalId,DisplayName"},
        {"AnimalId,DisplayName\nDOG,\n", "animal_names.csv line 2: expected AnimalId,DisplayName"},
    };
    for (const auto& c : bad) {
        files["animal_names.csv"] = c.text;
        WriteAll(dir, files);
        CatalogBuilder b;
        EXPECT_FALSE(b.Build(dir.Path())) << c.text;
        ASSERT_FALSE(b.Errors().empty());
        EXPECT_NE(b.Errors().front().find(c.error), std::string::npos) << b.Errors().front();
    }
}

// The committed asset files must be what the import makes of the committed catalogue texts.
TEST(CatalogBuilder, CommittedAssetsAreFresh) {
    const std::filesystem::path assets = engine::AssetDir();
    CatalogBuilder builder;
    ASSERT_TRUE(builder.Build(assets / "catalog"))
        << (builder.Errors().empty() ? "" : builder.Errors().front());
    TempDir out;
    ASSERT_TRUE(builder.WriteTo(out.Path()));
    for (const auto& [name, text] : builder.OutputFiles()) {
        // Binary mode keeps line endings as they are on disk, so a file that differs just in those
        // is stale too.
        std::ifstream fresh(out.Path() / name, std::ios::binary),
            committed(assets / "data" / name, std::ios::binary);
        ASSERT_TRUE(committed) << "assets/data/" << name << " is missing: run catalog_import";
        std::stringstream a, b;
        a << fresh.rdbuf();
        b << committed.rdbuf();
        // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(a.str() == b.str())
            << "assets/data/" << name
            << " is stale: run catalog_import --catalog assets/catalog --out assets/data";
    }
}

}  // namespace
