/*
 * Saves the four catalogue assets as JSON, loads them again and compares the two sides, then feeds
 * the loaders broken files and expects null plus an error in the log. The files live in a TempDir,
 * and each load reports through the engine::Log handed to it, so the returned pointer and the log
 * are checked together. The power asset takes its groups from the other three catalogues, so it is
 * wired to them and refreshed before it is saved.
 */
#include <gtest/gtest.h>

#include "CatalogFixtures.h"
#include "common/TempDir.h"
#include "game/content/CreaturePowerAsset.h"

namespace {

using A = AnimalNameEnum;

TEST(AssetFile, EveryAssetSurvivesARoundTrip) {
    TempDir dir;
    engine::Log log;
    AnimalAsset animals;
    animals.dataList = {fixtures::Animal(A::DOG, 1.1f, true), fixtures::Animal(A::CAT, 2.5f)};
    animals.dataList[0].Icon = "animal_dog";
    Mix2AnimalAsset mix2;
    mix2.dataList = {fixtures::Mix2(3, {A::DOG, A::CAT})};
    // Backslash, quotes and carriage return all need escaping in JSON, so this text comes back
    // changed if writer or reader mishandles one of them.
    mix2.dataList[0].Info = {"Says \\ \"hi\"\r", "Bark"};
    Mix3AnimalAsset mix3;
    mix3.dataList = {fixtures::Mix3(1003, {A::DOG, A::CAT, A::None})};
    CreaturePowerAsset power;
    power.dataList = {{2, 100}, {4, 150}};
    power.animalAsset = &animals;
    power.mix2AnimalAsset = &mix2;
    power.mix3AnimalAsset = &mix3;
    // Has to run before the save: DOG 1.1 + CAT 2.5 = 3.6 rounds to 4, which puts creature 3 into
    // the row of power 150. The lookup at the end of the test relies on that group.
    power.RefreshGroupData();

    ASSERT_TRUE(animals.SaveToFile(dir.Path() / "animals.json"));
    ASSERT_TRUE(mix2.SaveToFile(dir.Path() / "mix2.json"));
    ASSERT_TRUE(mix3.SaveToFile(dir.Path() / "mix3.json"));
    ASSERT_TRUE(power.SaveToFile(dir.Path() / "power.json"));

    auto animals2 = AnimalAsset::LoadFromFile(dir.Path() / "animals.json", log);
    auto mix22 = Mix2AnimalAsset::LoadFromFile(dir.Path() / "mix2.json", log);
    auto mix32 = Mix3AnimalAsset::LoadFromFile(dir.Path() / "mix3.json", log);
    auto power2 = CreaturePowerAsset::LoadFromFile(dir.Path() / "power.json", log);
    // Stops here on a failed load, because the checks below dereference all four pointers.
    ASSERT_TRUE(animals2 && mix22 && mix32 && power2)
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // Exact comparison on purpose: 1.1f has no finite binary form, so this holds only when enough
    // digits are written to restore the same float.
    EXPECT_EQ(animals2->dataList[0].Rarity, 1.1f);
    EXPECT_TRUE(animals2->dataList[0].isLock);
    EXPECT_EQ(animals2->dataList[0].Icon, "animal_dog");
    EXPECT_EQ(mix22->dataList[0].Info.Description, "Says \\ \"hi\"\r");
    EXPECT_EQ(mix32->dataList[0].AnimalIds, (std::vector<A>{A::DOG, A::CAT, A::None}));
    // Comparing the whole text also covers the fields that are not checked one by one above.
    EXPECT_EQ(animals2->ToJsonText(), animals.ToJsonText());
    EXPECT_EQ(mix22->ToJsonText(), mix2.ToJsonText());
    EXPECT_EQ(mix32->ToJsonText(), mix3.ToJsonText());
    EXPECT_EQ(power2->ToJsonText(), power.ToJsonText());
    // power2 has no catalogue pointers set here, so the answer comes from the groups stored in the
    // file.
    EXPECT_NE(power2->GetCreaturePowerByIndex(3, MixType::Mix2), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssetFile, BadFilesAreLoggedAndGiveNull) {
    TempDir dir;
    const struct {
        const char* text;  // nullptr = no file
        const char* logged;
    } cases[] = {
        {nullptr, "can not read asset file"},
        {"{\"class\":\"AnimalAsset\",\"dataList\":[", "not JSON"},
        {"[]", "not a AnimalAsset"},
        {"{\"class\":\"Mix2AnimalAsset\",\"dataList\":[]}", "not a AnimalAsset"},
        {"{\"class\":\"AnimalAsset\"}", "malformed asset file"},
        {"{\"class\":\"AnimalAsset\",\"dataList\":[{\"AnimalId\":\"DOG\"}]}", "malformed"},
        {"{\"class\":\"AnimalAsset\",\"dataList\":[{\"AnimalId\":77,\"Name\":\"\",\"Icon\":\"\","
         "\"Rarity\":1,\"isLock\":false}]}",
         "unknown animal 77"},
    };
    for (const auto& c : cases) {
        // A new log for each case, so that an error from an earlier case can not satisfy this one.
        engine::Log log;
        std::filesystem::path path = dir.Path() / "missing.json";
        if (c.text) path = dir.Write("animals.json", c.text);
        EXPECT_EQ(AnimalAsset::LoadFromFile(path, log), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    }
}

TEST(AssetFile, BadMixTypeInPowerFileIsRejected) {
    TempDir dir;
    engine::Log log;
    // The group is complete apart from its Type, so the mix type alone decides the rejection.
    const auto path = dir.Write("power.json",
                                "{\"class\":\"CreaturePowerAsset\",\"dataList\":[],"
                                "\"groupDataList\":[{\"PowerInfo\":{\"Rarity\":1,\"Power\":100},"
                                "\"CreatureList\":[{\"Index\":1,\"Type\":2}]}]}");
    EXPECT_EQ(CreaturePowerAsset::LoadFromFile(path, log), nullptr);
    EXPECT_TRUE(log.Contains("unknown mix type 2"));
}

}  // namespace
