/*
 * Checks how the content assets are written to JSON and read back. Good data goes through
 * SaveToFile and LoadFromFile and must come back equal with nothing logged. Bad data must give a
 * null asset and an error in the log that the caller passes in. The tests work in a TempDir with
 * their own Log, so files and messages do not leak from one test to another.
 */
#include <gtest/gtest.h>

#include "CatalogFixtures.h"
#include "common/TempDir.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"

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
    // The backslash, quotes and carriage return must be escaped in JSON, so this text shows that
    // writer and reader agree on escaping.
    mix2.dataList[0].Info = {"Says \\ \"hi\"\r", "Bark"};
    Mix3AnimalAsset mix3;
    // The None entry checks that an unused third place is kept in the list rather than dropped on
    // saving.
    mix3.dataList = {fixtures::Mix3(1003, {A::DOG, A::CAT, A::None})};
    CreaturePowerAsset power;
    power.dataList = {{2, 100}, {4, 150}};
    // The three asset pointers are set before RefreshGroupData so that the creatures are there
    // when the groups are built; the groups are then saved along with the rows.
    power.animalAsset = &animals;
    power.mix2AnimalAsset = &mix2;
    power.mix3AnimalAsset = &mix3;
    power.RefreshGroupData();

    ASSERT_TRUE(animals.SaveToFile(dir.Path() / "animals.json"));
    ASSERT_TRUE(mix2.SaveToFile(dir.Path() / "mix2.json"));
    ASSERT_TRUE(mix3.SaveToFile(dir.Path() / "mix3.json"));
    ASSERT_TRUE(power.SaveToFile(dir.Path() / "power.json"));

    auto animals2 = AnimalAsset::LoadFromFile(dir.Path() / "animals.json", log);
    auto mix22 = Mix2AnimalAsset::LoadFromFile(dir.Path() / "mix2.json", log);
    auto mix32 = Mix3AnimalAsset::LoadFromFile(dir.Path() / "mix3.json", log);
    auto power2 = CreaturePowerAsset::LoadFromFile(dir.Path() / "power.json", log);
    // Stops the test here if a load failed, because the checks below dereference all four results.
    // The first log line is printed as the reason.
    ASSERT_TRUE(animals2 && mix22 && mix32 && power2)
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // Exact equality is intended: 1.1 has no exact float form, so the text must carry enough
    // digits to restore the same float.
    EXPECT_EQ(animals2->dataList[0].Rarity, 1.1f);
    EXPECT_TRUE(animals2->dataList[0].isLock);
    EXPECT_EQ(animals2->dataList[0].Icon, "animal_dog");
    EXPECT_EQ(mix22->dataList[0].Info.Description, "Says \\ \"hi\"\r");
    EXPECT_EQ(mix32->dataList[0].AnimalIds, (std::vector<A>{A::DOG, A::CAT, A::None}));
    // Comparing the full text also covers the fields that are not checked one by one above.
    EXPECT_EQ(animals2->ToJsonText(), animals.ToJsonText());
    EXPECT_EQ(mix22->ToJsonText(), mix2.ToJsonText());
    EXPECT_EQ(mix32->ToJsonText(), mix3.ToJsonText());
    EXPECT_EQ(power2->ToJsonText(), power.ToJsonText());
    // power2 was never given the animal assets, so this lookup has to be answered from the groups
    // stored in the file.
    EXPECT_NE(power2->GetCreaturePowerByIndex(3, MixType::Mix2), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssetFile, BadFilesAreLoggedAndGiveNull) {
    TempDir dir;
    // The rows go from the outside in: no file, broken JSON, a wrong top-level value, the wrong
    // class, a missing list, an incomplete entry and an unknown id. The logged column is a
    // fragment of the message, so the wording around it may change.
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
        // A new log per row keeps an earlier row's message from satisfying this one.
        engine::Log log;
        // Nothing ever writes missing.json, so the row without text really meets an absent file.
        // The other rows overwrite animals.json in turn.
        std::filesystem::path path = dir.Path() / "missing.json";
        if (c.text) path = dir.Write("animals.json", c.text);
        EXPECT_EQ(AnimalAsset::LoadFromFile(path, log), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    }
}

// Numbers out of range would reach undefined conversions (a float of 1e30 made an int) or load
// as infinity and be written back as null: the loader refuses them, naming the file and entry.
TEST(AssetFile, NumbersOutOfRangeAreRefusedNamingTheFileAndTheEntry) {
    // The fragment stops right after the Rarity key, so a row adds the number and the closing
    // brace: animal + "1e30}" is one complete entry.
    const std::string animal = R"({"AnimalId":0,"Name":"","Icon":"","isLock":false,"Rarity":)";
    const std::string okAnimal = animal + "1.5}";
    // Ends after a valid first entry and a comma, which makes the entry a row appends number 1.
    // That shows the reported index is counted and not simply 0.
    const std::string power =
        R"({"class":"CreaturePowerAsset","groupDataList":[],"dataList":[{"Rarity":2,"Power":100},)";
    const std::string mix2 = R"({"class":"Mix2AnimalAsset","dataList":[)";
    // Leaves the object open before Index, so a row can spoil either the index or the animal list
    // while the other fields stay valid.
    const std::string creature = R"({"Name":"","Icon":"","Info":{"Description":"","Skill":""},)";
    // The rows cover both a number too big for its type and one that merely exceeds the accepted
    // range: 3.4e38 still fits a float but is refused. 4294967296 is 2 to the power 32, which
    // would become 0 if cut to 32 bits, and 2.5 would lose its fraction. In the group row the
    // message has to name both the outer and the inner entry.
    const struct {
        const char* name;
        const char* kind;  // which loader
        std::string text;
        const char* logged;
    } cases[] = {
        {"huge rarity", "animals",
         R"({"class":"AnimalAsset","dataList":[)" + okAnimal + "," + animal + "1e30}]}",
         "dataList entry 1: Rarity 1e+30 is out of range"},
        // JSON has no infinity, but a number past float's range became one as a float.
        {"rarity past float", "animals",
         R"({"class":"AnimalAsset","dataList":[)" + animal + "1e39}]}",
         "dataList entry 0: Rarity 1e+39 is out of range"},
        {"rarity at float's end", "animals",
         R"({"class":"AnimalAsset","dataList":[)" + animal + "3.4e38}]}", "is out of range"},
        {"rarity hugely negative", "animals",
         R"({"class":"AnimalAsset","dataList":[)" + animal + "-1e300}]}", "is out of range"},
        {"rarity a text", "animals",
         R"({"class":"AnimalAsset","dataList":[)" + animal + R"("5"}]})", "Rarity is not a number"},
        {"animal id huge", "animals",
         R"({"class":"AnimalAsset","dataList":[{"AnimalId":1e30,"Name":"","Icon":"","isLock":false,"Rarity":1}]})",
         "dataList entry 0: AnimalId 1e+30 is not a whole number in range"},
        {"power rarity huge", "power", power + R"({"Rarity":1e30,"Power":100}]})",
         "dataList entry 1: Rarity 1e+30 is not a whole number in range"},
        {"power past int", "power", power + R"({"Rarity":3,"Power":4294967296}]})",
         "Power 4294967296 is not a whole number in range"},
        {"power a fraction", "power", power + R"({"Rarity":3,"Power":2.5}]})",
         "Power 2.5 is not a whole number in range"},
        {"group entry", "power",
         R"({"class":"CreaturePowerAsset","dataList":[],"groupDataList":[{"PowerInfo":{"Rarity":1,"Power":1},"CreatureList":[{"Index":-1e300,"Type":0}]}]})",
         "groupDataList entry 0: CreatureList entry 0: Index"},
        {"creature index huge", "mix2", mix2 + creature + R"("Index":1e30,"AnimalIds":[0,1]}]})",
         "dataList entry 0: Index 1e+30 is not a whole number in range"},
        {"creature animal huge", "mix2", mix2 + creature + R"("Index":3,"AnimalIds":[0,-1e30]}]})",
         "AnimalId -1e+30 is not a whole number in range"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        engine::Log log;
        // kind names the file as well as choosing the loader below.
        const auto path = dir.Write(std::string(c.kind) + ".json", c.text);
        // A kind that matches none of the three branches leaves this false, and the row then fails
        // on the empty log instead of passing unnoticed.
        bool loaded = false;
        if (std::string(c.kind) == "animals")
            loaded = AnimalAsset::LoadFromFile(path, log) != nullptr;
        if (std::string(c.kind) == "power")
            loaded = CreaturePowerAsset::LoadFromFile(path, log) != nullptr;
        if (std::string(c.kind) == "mix2")
            loaded = Mix2AnimalAsset::LoadFromFile(path, log) != nullptr;
        EXPECT_FALSE(loaded) << c.name;
        // One bad number must give exactly one message. This is an ASSERT because the next checks
        // read the first line, which would not exist in an empty log.
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error) << c.name;
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos)
            << c.name << ": " << log.Lines()[0].text;
    }
}

// The counterpart to the refusals: limits must not be so tight that valid files fail. 2.0 counts
// as whole because the value matters and not its spelling, and 2147483647 is the largest 32-bit
// int, so the upper bound is inclusive.
TEST(AssetFile, WholeNumbersWrittenAsFloatsAndLargeRaritiesInRangeStillLoad) {
    TempDir dir;
    engine::Log log;
    const auto path = dir.Write(
        "power.json",
        R"({"class":"CreaturePowerAsset","dataList":[{"Rarity":2.0,"Power":2147483647}],"groupDataList":[]})");
    auto power = CreaturePowerAsset::LoadFromFile(path, log);
    ASSERT_TRUE(power) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(power->dataList[0].Rarity, 2);
    EXPECT_EQ(power->dataList[0].Power, 2147483647);
    const auto animals = dir.Write(
        "animals.json",
        R"({"class":"AnimalAsset","dataList":[{"AnimalId":0,"Name":"","Icon":"","isLock":false,"Rarity":-1000000}]})");
    auto loaded = AnimalAsset::LoadFromFile(animals, log);
    ASSERT_TRUE(loaded);
    // A float holds -1000000 exactly, so plain equality works. Together with the refused 1e30 it
    // shows that large rarities are allowed up to a limit.
    EXPECT_EQ(loaded->dataList[0].Rarity, -1.0e6f);
}

// The rest of the file is well formed, so the Type value alone causes the refusal. One bad
// creature deep inside a group rejects the whole asset; the entry is not skipped.
TEST(AssetFile, BadMixTypeInPowerFileIsRejected) {
    TempDir dir;
    engine::Log log;
    const auto path = dir.Write("power.json",
                                "{\"class\":\"CreaturePowerAsset\",\"dataList\":[],"
                                "\"groupDataList\":[{\"PowerInfo\":{\"Rarity\":1,\"Power\":100},"
                                "\"CreatureList\":[{\"Index\":1,\"Type\":2}]}]}");
    EXPECT_EQ(CreaturePowerAsset::LoadFromFile(path, log), nullptr);
    EXPECT_TRUE(log.Contains("unknown mix type 2"));
}

}  // namespace
