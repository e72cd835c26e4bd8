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
    engine::Engine engine;
    DataManager* dm = nullptr;
    DataUser* user = nullptr;

    void Build() {
        auto* go = engine.CreateObject("DataManager");
        go->SetActive(false);  // filled in before its creation hook runs, as a scene would
        dm = go->AddComponent<DataManager>();
        auto animals = std::make_shared<AnimalAsset>();
        animals->dataList = {{AnimalNameEnum::DOG, "DOG", "", 1, false},
                             {AnimalNameEnum::CAT, "CAT", "", 2, true},
                             {AnimalNameEnum::FOWL, "FOWL", "", 1, false}};
        dm->assetsList.push_back(animals);
        user = go->AddComponent<DataUser>();
        dm->gameDatasList.push_back(user);
        go->SetActive(true);
    }
    engine::PlayerPrefs& prefs() { return engine.Get<engine::PlayerPrefs>(); }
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
    EXPECT_EQ(d.unlockedAnimal, (std::vector<int>{12, 14}));
    std::string expected = "{\"startTimeString\":\"" + d.startTimeString +
                           "\",\"isVibrationOn\":true,\"isMusicOn\":true,\"isSoundOn\":true,"
                           "\"savedCreatureList\":[],\"savedFavoriteList\":[],"
                           "\"unlockedAnimal\":[12,14],\"TutorialStep\":0}";
    EXPECT_EQ(f.StoredJson(), expected);
}

TEST(DataStore, LaterRunLoadsTheStoredRecord) {
    StoreFixture f;
    std::string json =
        R"({"startTimeString":"1/2/2026 3:04:05 PM","isVibrationOn":false,"isMusicOn":true,)"
        R"("isSoundOn":false,"savedCreatureList":[{"creatureIndex":5,"type":0}],)"
        R"("savedFavoriteList":[],"unlockedAnimal":[12,13],"TutorialStep":3,"future":1})";
    f.prefs().SetString("DataUser", engine::Base64::Encode(json));
    int savesBefore = f.prefs().saveCount();
    f.Build();
    const auto& d = f.user->dataSave;
    EXPECT_EQ(d.startTimeString, "1/2/2026 3:04:05 PM");
    EXPECT_FALSE(d.isVibrationOn);
    EXPECT_FALSE(d.isSoundOn);
    EXPECT_EQ(d.TutorialStep, TutorialStepEnum::isDone3CreateMoreTutorial);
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
    const Case cases[] = {
        {"not base64", "@@not base64@@"},
        {"base64 of non-JSON", engine::Base64::Encode("hello there")},
        {"JSON of the wrong shape", engine::Base64::Encode("[1,2,3]")},
        {"truncated", engine::Base64::Encode(R"({"isMusicOn":true,"savedCreat)")},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        f.prefs().SetString("DataUser", c.stored);
        f.Build();
        EXPECT_EQ(f.prefs().GetString("DataUser.corrupt", "<missing>"), c.stored);
        EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Error, "DataUser.corrupt"));
        EXPECT_EQ(f.user->dataSave.unlockedAnimal, (std::vector<int>{12, 14}));
        EXPECT_NE(f.StoredJson().find("\"TutorialStep\":0"), std::string::npos);
    }
}

TEST(DataStore, SecondCorruptionDoesNotOverwriteTheFirstBackup) {
    StoreFixture f;
    f.prefs().SetString("DataUser", "first!");
    f.prefs().SetString("DataUser.corrupt", "older!");
    f.Build();
    EXPECT_EQ(f.prefs().GetString("DataUser.corrupt"), "older!");
    EXPECT_EQ(f.prefs().GetString("DataUser.corrupt2"), "first!");
}

TEST(DataStore, NullOrWrongTypedMembersKeepDefaults) {
    StoreFixture f;
    std::string json =
        R"({"isMusicOn":"yes","isSoundOn":null,"savedCreatureList":null,)"
        R"("savedFavoriteList":[{"creatureIndex":"x","type":7},3],"unlockedAnimal":[12,"a",14],)"
        R"("TutorialStep":99})";
    f.prefs().SetString("DataUser", engine::Base64::Encode(json));
    f.Build();
    const auto& d = f.user->dataSave;
    EXPECT_TRUE(d.isMusicOn);
    EXPECT_TRUE(d.isSoundOn);
    EXPECT_TRUE(d.savedCreatureList.empty());
    ASSERT_EQ(d.savedFavoriteList.size(), 1u);
    // An unknown type is kept as stored.
    EXPECT_EQ(d.savedFavoriteList[0], (CreatureDataItem{0, MixType(7)}));
    EXPECT_EQ(d.unlockedAnimal, (std::vector<int>{12, 14}));
    EXPECT_EQ(d.TutorialStep, TutorialStepEnum::isNotDoneAnyTutorial);
}

TEST(DataStore, PauseSavesAndResumeDoesNot) {
    StoreFixture f;
    f.Build();
    f.user->dataSave.isMusicOn = false;  // a direct write, saved by the next save
    int before = f.prefs().saveCount();
    f.engine.SendApplicationPause(true);
    EXPECT_EQ(f.prefs().saveCount(), before + 1);
    EXPECT_NE(f.StoredJson().find("\"isMusicOn\":false"), std::string::npos);
    f.engine.SendApplicationPause(false);
    EXPECT_EQ(f.prefs().saveCount(), before + 1);
    f.engine.SendApplicationQuit();
    EXPECT_EQ(f.prefs().saveCount(), before + 2);
}

TEST(DataStore, GetAssetMatchesTheExactClassOnly) {
    struct DerivedAnimals : AnimalAsset {
        std::string GetClassName() const override { return "DerivedAnimals"; }
    };
    StoreFixture f;
    f.Build();
    f.dm->assetsList.insert(f.dm->assetsList.begin(), std::make_shared<DerivedAnimals>());
    auto* found = f.dm->GetAsset<AnimalAsset>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetClassName(), "AnimalAsset");
    EXPECT_EQ(f.dm->GetData<DataUser>(), f.user);
    f.dm->assetsList.insert(f.dm->assetsList.begin(), nullptr);
    EXPECT_EQ(f.dm->GetAsset<AnimalAsset>(), nullptr);
    EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Error, "Missing ScriptableObject: AnimalAsset"));
}

TEST(DataUserOps, SavedAndFavouriteListsMatchByIndexAlone) {
    StoreFixture f;
    f.Build();
    DataUser& u = *f.user;
    EXPECT_TRUE(u.AddCurrentToSaved(5, MixType::Mix2));
    EXPECT_FALSE(u.AddCurrentToSaved(5, MixType::Mix2));
    EXPECT_FALSE(u.AddCurrentToSaved(5, MixType::Mix3));
    EXPECT_TRUE(u.IsAddedToSaved(5, MixType::Mix3));
    u.RemoveCurrentFromSaved(5, MixType::Mix3);
    EXPECT_FALSE(u.IsAddedToSaved(5, MixType::Mix2));

    int saves = f.prefs().saveCount();
    u.AddCurrentToFavorite(5, MixType::Mix2);
    EXPECT_TRUE(u.IsAddedToFavorite(5, MixType::Mix2));
    u.AddCurrentToFavorite(5, MixType::Mix2);
    EXPECT_FALSE(u.IsAddedToFavorite(5, MixType::Mix2));
    EXPECT_EQ(f.prefs().saveCount(), saves + 2);
    EXPECT_TRUE(f.engine.log().Contains(engine::LogLevel::Error, "already added to favorite, this time remove"));

    saves = f.prefs().saveCount();
    u.UnlockAnimal(13);
    u.UnlockAnimal(13);
    EXPECT_EQ(f.prefs().saveCount(), saves + 1);
    EXPECT_EQ(u.dataSave.unlockedAnimal, (std::vector<int>{12, 14, 13}));
    EXPECT_NE(f.StoredJson().find("\"unlockedAnimal\":[12,14,13]"), std::string::npos);
}

}  // namespace
