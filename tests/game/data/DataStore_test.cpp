/*
 * Checks how the player's record is loaded, repaired, backed up and saved through the preferences,
 * and how the data store finds its assets. StoreFixture builds an engine with a DataManager and a
 * DataUser; a test that needs a stored record must put it under the DataUser key before Build,
 * because activating the object loads it. The stored value is Base64 of a JSON text. A record that
 * had to be replaced or repaired leaves its original under DataUser.corrupt, and the tests follow
 * both copies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"

namespace {

// A data store holding a three-animal catalogue (the second locked) and the user record, as
// the loading scene authors them.
struct StoreFixture {
    // The components are created through the engine's objects, so dm and user are plain pointers
    // that must not be deleted. They are null until Build has run.
    engine::Engine engine;
    DataManager* dm = nullptr;
    DataUser* user = nullptr;

    // Puts the scene together and starts it. Preferences have to be seeded before this call, since
    // the record is loaded or created during it.
    void Build() {
        auto* go = engine.CreateObject("DataManager");
        go->SetActive(false);  // filled in before its creation hook runs, as a scene would
        dm = go->AddComponent<DataManager>();
        auto animals = std::make_shared<AnimalAsset>();
        // The ids are 12, 13 and 14. DOG and FOWL are free and CAT is locked, which is where the
        // default unlocked set of 12 and 14 comes from.
        animals->dataList = {{AnimalNameEnum::DOG, "DOG", "", 1, false},
                             {AnimalNameEnum::CAT, "CAT", "", 2, true},
                             {AnimalNameEnum::FOWL, "FOWL", "", 1, false}};
        dm->assetsList.push_back(animals);
        user = go->AddComponent<DataUser>();
        dm->gameDatasList.push_back(user);
        // The creation hook runs here, once both lists are filled; running it earlier would find
        // neither the catalogue nor the record.
        go->SetActive(true);
    }
    engine::PlayerPrefs& prefs() { return engine.Get<engine::PlayerPrefs>(); }
    // Decodes what is stored now. The marker text stands for a value that does not decode, so a
    // comparison fails with a readable message.
    std::string StoredJson() {
        auto bytes = engine::Base64::Decode(prefs().GetString("DataUser"));
        return bytes ? *bytes : "<not base64>";
    }
};

TEST(DataStore, FirstRunCreatesAndSavesDefaults) {
    StoreFixture f;
    f.Build();
    ASSERT_TRUE(f.prefs().HasKey("DataUser"));
    const auto& d = f.user->dataSave;
    EXPECT_TRUE(d.isMusicOn && d.isSoundOn && d.isVibrationOn);
    EXPECT_TRUE(d.savedCreatureList.empty());
    // The animals that are not locked in the catalogue, in catalogue order; 13 is left out.
    EXPECT_EQ(d.unlockedAnimal, (std::vector<int>{12, 14}));
    // The start time differs from run to run, so it is taken from the record. The rest is compared
    // to the letter, the order of the members included.
    std::string expected = "{\"startTimeString\":\"" + d.startTimeString +
                           "\",\"isVibrationOn\":true,\"isMusicOn\":true,\"isSoundOn\":true,"
                           "\"savedCreatureList\":[],\"savedFavoriteList\":[],"
                           "\"unlockedAnimal\":[12,14],\"TutorialStep\":0}";
    EXPECT_EQ(f.StoredJson(), expected);
}

TEST(DataStore, LaterRunLoadsTheStoredRecord) {
    StoreFixture f;
    // The member "future" is unknown to the record and must not disturb the loading of the others.
    std::string json =
        R"({"startTimeString":"1/2/2026 3:04:05 PM","isVibrationOn":false,"isMusicOn":true,)"
        R"("isSoundOn":false,"savedCreatureList":[{"creatureIndex":5,"type":0}],)"
        R"("savedFavoriteList":[],"unlockedAnimal":[12,13],"TutorialStep":3,"future":1})";
    f.prefs().SetString("DataUser", engine::Base64::Encode(json));
    // Taken after seeding and before Build, so a save made while loading would show up in the
    // difference.
    int savesBefore = f.prefs().saveCount();
    f.Build();
    const auto& d = f.user->dataSave;
    EXPECT_EQ(d.startTimeString, "1/2/2026 3:04:05 PM");
    EXPECT_FALSE(d.isVibrationOn);
    EXPECT_FALSE(d.isSoundOn);
    EXPECT_EQ(d.TutorialStep, TutorialStepEnum::isDone3CreateMoreTutorial);
    // 13 stays although the catalogue locks it, and the free animal 14 is not added: a stored set
    // that holds a catalogue animal is taken as it is.
    EXPECT_EQ(d.unlockedAnimal, (std::vector<int>{12, 13}));
    ASSERT_EQ(d.savedCreatureList.size(), 1u);
    EXPECT_EQ(f.prefs().saveCount(), savesBefore) << "a loaded record writes no defaults";
    EXPECT_FALSE(f.engine.log().Contains("has Update!!"));
}

// Unreadable stored values are kept under a backup key and the defaults take over.
TEST(DataStore, UnreadableRecordIsKeptAndReplacedByDefaults) {
    struct Case {
        const char* what;
        std::string stored;
    };
    // The length of 23 is needed for the text with the NUL: 18 characters of record, the NUL and 4
    // of junk. Without it the string would end at the NUL and be a well-formed record.
    const Case cases[] = {
        {"not base64", "@@not base64@@"},
        {"base64 of non-JSON", engine::Base64::Encode("hello there")},
        {"JSON of the wrong shape", engine::Base64::Encode("[1,2,3]")},
        {"truncated", engine::Base64::Encode(R"({"isMusicOn":true,"savedCreat)")},
        {"empty", ""},
        {"a NUL and junk after the record",
         engine::Base64::Encode(std::string("{\"TutorialStep\":6}\0junk", 23))},
        {"a second value after the record", engine::Base64::Encode("{} {}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        f.prefs().SetString("DataUser", c.stored);
        f.Build();
        // The fallback "<missing>" tells an absent key from the case whose stored value is the
        // empty string.
        EXPECT_EQ(f.prefs().GetString("DataUser.corrupt", "<missing>"), c.stored);
        EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Error, "DataUser.corrupt"));
        EXPECT_EQ(f.user->dataSave.unlockedAnimal, (std::vector<int>{12, 14}));
        // The defaults have been saved over the bad value. The step of 6 in the NUL case is not
        // picked up from the readable start of the text.
        EXPECT_NE(f.StoredJson().find("\"TutorialStep\":0"), std::string::npos);
    }
}

TEST(DataStore, SecondCorruptionDoesNotOverwriteTheFirstBackup) {
    StoreFixture f;
    f.prefs().SetString("DataUser", "first!");
    // The first backup key is taken by a different value, so the new one has to go to
    // DataUser.corrupt2 and the older one stays.
    f.prefs().SetString("DataUser.corrupt", "older!");
    f.Build();
    EXPECT_EQ(f.prefs().GetString("DataUser.corrupt"), "older!");
    EXPECT_EQ(f.prefs().GetString("DataUser.corrupt2"), "first!");
}

TEST(DataStore, NullOrWrongTypedMembersKeepDefaults) {
    StoreFixture f;
    std::string json =
        R"({"isMusicOn":"yes","isSoundOn":null,"savedCreatureList":null,)"
        R"("savedFavoriteList":[{"creatureIndex":"x","type":7},3,{"creatureIndex":8,"type":1}],)"
        R"("unlockedAnimal":[12,"a",14],"TutorialStep":99})";
    f.prefs().SetString("DataUser", engine::Base64::Encode(json));
    f.Build();
    const auto& d = f.user->dataSave;
    EXPECT_TRUE(d.isMusicOn);
    EXPECT_TRUE(d.isSoundOn);
    EXPECT_TRUE(d.savedCreatureList.empty());
    // Of three entries one remains: the first has a text as index and the second is a bare number.
    // Type 1 reads as Mix3.
    EXPECT_EQ(d.savedFavoriteList, (std::vector<CreatureDataItem>{{8, MixType::Mix3}}));
    // The text "a" is dropped from the list and its neighbours stay.
    EXPECT_EQ(d.unlockedAnimal, (std::vector<int>{12, 14}));
    // 99 is no known step, so the tutorial starts again from the beginning.
    EXPECT_EQ(d.TutorialStep, TutorialStepEnum::isNotDoneAnyTutorial);
}

// A record that reads only with a member defaulted or an entry dropped is used repaired, but
// its original is kept under the backup key first, so the next save loses nothing for good.
TEST(DataStore, RepairedRecordKeepsTheOriginalUnderTheBackupKey) {
    // head, creature and rest together hold the whole record except TutorialStep, all of it
    // readable. A case thus breaks one thing, and the logged text must name exactly that.
    const std::string head =
        R"({"startTimeString":"s","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,)";
    const std::string creature = R"("savedCreatureList":[{"creatureIndex":5,"type":0}],)";
    const std::string rest = R"("savedFavoriteList":[],"unlockedAnimal":[12],)";
    // saved and unlocked are what is left after the repair; logged is a part of the warning that
    // names the damaged member.
    struct Case {
        const char* what;
        std::string json;
        std::vector<CreatureDataItem> saved;
        std::vector<int> unlocked;
        const char* logged;
    };
    // The one creature that is sound in each case, so it must survive whatever stands beside it.
    const std::vector<CreatureDataItem> five{{5, MixType::Mix2}};
    // Entries are numbered from 0 in the stored order, so a bad second one is "entry 1". The index
    // 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0 and pass as a real
    // index, so it has to be dropped instead. A fraction such as 1.5 is dropped too, not rounded.
    const Case cases[] = {
        {"a newer step",
         head + creature + rest + R"("TutorialStep":7})",
         five,
         {12},
         "TutorialStep 7"},
        {"step 99",
         head + creature + rest + R"("TutorialStep":99})",
         five,
         {12},
         "TutorialStep 99"},
        {"step -1",
         head + creature + rest + R"("TutorialStep":-1})",
         five,
         {12},
         "TutorialStep -1"},
        {"step as text",
         head + creature + rest + R"("TutorialStep":"6"})",
         five,
         {12},
         "TutorialStep \"6\""},
        {"step as fraction",
         head + creature + rest + R"("TutorialStep":2.5})",
         five,
         {12},
         "TutorialStep 2.5"},
        {"index as text",
         head +
             R"("savedCreatureList":[{"creatureIndex":"x","type":0},{"creatureIndex":5,"type":0}],)" +
             rest + R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 0"},
        {"index as fraction",
         head +
             R"("savedCreatureList":[{"creatureIndex":5,"type":0},{"creatureIndex":1.5,"type":0}],)" +
             rest + R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 1"},
        {"index past the int range",
         head +
             R"("savedCreatureList":[{"creatureIndex":4294967296,"type":0},{"creatureIndex":5,"type":0}],)" +
             rest + R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 0"},
        {"an empty entry",
         head + R"("savedCreatureList":[{},{"creatureIndex":5,"type":0}],)" + rest +
             R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 0"},
        {"type as text",
         head +
             R"("savedCreatureList":[{"creatureIndex":7,"type":"1"},{"creatureIndex":5,"type":0}],)" +
             rest + R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 0"},
        {"no type",
         head + R"("savedCreatureList":[{"creatureIndex":7},{"creatureIndex":5,"type":0}],)" +
             rest + R"("TutorialStep":6})",
         five,
         {12},
         "savedCreatureList entry 0"},
        {"animal past the int range",
         head + creature +
             R"("savedFavoriteList":[],"unlockedAnimal":[99999999999,12],"TutorialStep":6})",
         five,
         {12},
         "unlockedAnimal entry 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        // Kept in its encoded form, because the backup must equal the stored value letter for
        // letter and not just hold the same data.
        const std::string stored = engine::Base64::Encode(c.json);
        f.prefs().SetString("DataUser", stored);
        f.Build();
        const auto& d = f.user->dataSave;
        EXPECT_EQ(d.savedCreatureList, c.saved);
        EXPECT_EQ(d.unlockedAnimal, c.unlocked);
        EXPECT_EQ(f.prefs().GetString("DataUser.corrupt", "<missing>"), stored);
        EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Warning, c.logged));
        // The backup key is named in the log as well. A repair is a warning, while a record that
        // can not be read at all is logged as an error.
        EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Warning, "DataUser.corrupt"));
        // The next save writes the repaired record and leaves the original where it is.
        f.user->SetMusic(false);
        EXPECT_EQ(f.prefs().GetString("DataUser.corrupt"), stored);
        // Reads the record back from the preferences, to show that the repaired list was saved and
        // not just held in memory.
        auto again = DataSaveUser::FromJson(*engine::Json::TryParse(f.StoredJson()));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->savedCreatureList, c.saved);
    }
}

TEST(DataStore, AWellFormedRecordMakesNoBackupAndARepeatedRepairNoSecondOne) {
    StoreFixture good;
    // The start time, the three switches and the favourites are absent here. Missing members take
    // their defaults without counting as a repair, unlike in DataSaveStatistics, where each one is
    // noted.
    good.prefs().SetString(
        "DataUser", engine::Base64::Encode(R"({"savedCreatureList":[{"creatureIndex":5,"type":1},)"
                                           R"({"creatureIndex":6,"type":7}],)"
                                           R"("unlockedAnimal":[12],"TutorialStep":6})"));
    good.Build();
    // A whole-number type of no known catalogue is kept as stored, not dropped.
    EXPECT_EQ(good.user->dataSave.savedCreatureList,
              (std::vector<CreatureDataItem>{{5, MixType::Mix3}, {6, MixType(7)}}));
    EXPECT_FALSE(good.prefs().HasKey("DataUser.corrupt"));
    EXPECT_FALSE(good.engine.log().Contains(engine::LogLevel::Warning, "repaired"));

    // Stopped before the repaired record was saved: the same original is not kept twice.
    StoreFixture f;
    // Step 7 makes the record need a repair, as in the test above, so a backup would be due if the
    // key did not hold this very value already.
    const std::string stored = engine::Base64::Encode(R"({"TutorialStep":7})");
    f.prefs().SetString("DataUser", stored);
    f.prefs().SetString("DataUser.corrupt", stored);
    f.Build();
    EXPECT_EQ(f.prefs().GetString("DataUser.corrupt"), stored);
    // An equal value under the first key counts as the backup; a different one would have led to a
    // second key.
    EXPECT_FALSE(f.prefs().HasKey("DataUser.corrupt2"));
}

// An unlocked set with no animal of the catalogue gets the catalogue's free animals added, as
// an empty set does; the unknown values stay.
TEST(DataStore, AnUnlockedSetWithNoCatalogueAnimalGetsTheFreeAnimals) {
    // unlocked is the JSON list as stored, expected the set after loading.
    struct Case {
        const char* unlocked;
        std::vector<int> expected;
    };
    // Free animals are added behind the stored values when no stored value is in the catalogue.
    // One match is enough to prevent it: [1000,14] does not gain 12, and a locked animal such as
    // 13 counts as a match.
    const Case cases[] = {
        {"[1000]", {1000, 12, 14}},
        {"[]", {12, 14}},
        {"[1000,-5]", {1000, -5, 12, 14}},
        {"[13]", {13}},  // a locked animal of the catalogue the player unlocked
        {"[1000,14]", {1000, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        StoreFixture f;
        // The other members are absent and take their defaults, so the unlocked list is the only
        // thing that differs between the cases.
        f.prefs().SetString(
            "DataUser", engine::Base64::Encode(std::string(R"({"unlockedAnimal":)") + c.unlocked +
                                               R"(,"TutorialStep":1})"));
        f.Build();
        EXPECT_EQ(f.user->dataSave.unlockedAnimal, c.expected);
    }
}

TEST(DataStore, PauseSavesAndResumeDoesNot) {
    StoreFixture f;
    f.Build();
    // Changing dataSave does not save by itself, in contrast to SetMusic and the other methods of
    // DataUser used in these tests.
    f.user->dataSave.isMusicOn = false;  // a direct write, saved by the next save
    int before = f.prefs().saveCount();
    f.engine.SendApplicationPause(true);
    EXPECT_EQ(f.prefs().saveCount(), before + 1);
    EXPECT_NE(f.StoredJson().find("\"isMusicOn\":false"), std::string::npos);
    f.engine.SendApplicationPause(false);
    // The count has not moved since the pause: coming back writes nothing.
    EXPECT_EQ(f.prefs().saveCount(), before + 1);
    f.engine.SendApplicationQuit();
    // Quitting saves even though nothing has changed since the pause.
    EXPECT_EQ(f.prefs().saveCount(), before + 2);
}

TEST(DataStore, GetAssetMatchesTheExactClassOnly) {
    // Is an AnimalAsset by inheritance but reports another class name, so a search by cast would
    // accept it and a search by exact class must not.
    struct DerivedAnimals : AnimalAsset {
        std::string GetClassName() const override { return "DerivedAnimals"; }
    };
    StoreFixture f;
    f.Build();
    // Placed in front of the real asset, so that a search that accepts derived classes would meet
    // it first.
    f.dm->assetsList.insert(f.dm->assetsList.begin(), std::make_shared<DerivedAnimals>());
    auto* found = f.dm->GetAsset<AnimalAsset>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetClassName(), "AnimalAsset");
    EXPECT_EQ(f.dm->GetData<DataUser>(), f.user);
    // The real asset is still in the list, but the null entry now comes before it: the search ends
    // with null and an error that names the wanted class.
    f.dm->assetsList.insert(f.dm->assetsList.begin(), nullptr);
    EXPECT_EQ(f.dm->GetAsset<AnimalAsset>(), nullptr);
    EXPECT_TRUE(
        f.engine.log().Contains(engine::LogLevel::Error, "Missing ScriptableObject: AnimalAsset"));
}

// Adding and asking match by index alone; a removal names the entry by index and type.
TEST(DataUserOps, SavedAndFavouriteListsMatchByIndexAlone) {
    StoreFixture f;
    f.Build();
    DataUser& u = *f.user;
    EXPECT_TRUE(u.AddCurrentToSaved(5, MixType::Mix2));
    EXPECT_FALSE(u.AddCurrentToSaved(5, MixType::Mix2));
    // Refused although the type differs, because index 5 is already in the list.
    EXPECT_FALSE(u.AddCurrentToSaved(5, MixType::Mix3));
    // The stored entry is of type Mix2; the question ignores the type and is answered by the
    // index.
    EXPECT_TRUE(u.IsAddedToSaved(5, MixType::Mix3));
    // Removal needs both parts to match, so asking with Mix3 leaves the Mix2 entry where it is.
    EXPECT_FALSE(u.RemoveCurrentFromSaved(5, MixType::Mix3));
    EXPECT_TRUE(u.IsAddedToSaved(5, MixType::Mix2));
    EXPECT_TRUE(u.RemoveCurrentFromSaved(5, MixType::Mix2));
    EXPECT_FALSE(u.IsAddedToSaved(5, MixType::Mix2));

    int saves = f.prefs().saveCount();
    // Adding works as a switch: the first call adds the creature and the same call again takes it
    // out. Both calls save, hence the two saves below.
    u.AddCurrentToFavorite(5, MixType::Mix2);
    EXPECT_TRUE(u.IsAddedToFavorite(5, MixType::Mix2));
    u.AddCurrentToFavorite(5, MixType::Mix2);
    EXPECT_FALSE(u.IsAddedToFavorite(5, MixType::Mix2));
    EXPECT_EQ(f.prefs().saveCount(), saves + 2);
    // The second call is reported at the error level although it did its work.
    EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Error,
                                        "already added to favorite, this time remove"));

    saves = f.prefs().saveCount();
    u.UnlockAnimal(13);
    u.UnlockAnimal(13);
    // Unlocking an animal that is already unlocked neither adds it again nor saves.
    EXPECT_EQ(f.prefs().saveCount(), saves + 1);
    EXPECT_EQ(u.dataSave.unlockedAnimal, (std::vector<int>{12, 14, 13}));
    // The new id goes to the end of the list, and the stored text shows it at once, without
    // waiting for a pause or quit.
    EXPECT_NE(f.StoredJson().find("\"unlockedAnimal\":[12,14,13]"), std::string::npos);
}

}  // namespace
