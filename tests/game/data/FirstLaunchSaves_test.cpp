// A first launch stores the defaults of every record in one write, and a write that fails
// still reaches each record and the player's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "tests/common/TempDir.h"

namespace {

// The store on disk in a folder of its own, and the three records the loading scene makes.
struct LaunchFixture {
    explicit LaunchFixture(std::filesystem::path folder) : folder(std::move(folder)) {
        prefs().Open(File());
    }
    std::filesystem::path folder;
    engine::Engine engine;
    DataManager* dm = nullptr;
    DataUser* user = nullptr;
    int failures = 0;
    std::string lastReason;

    std::filesystem::path File() const { return folder / "prefs.json"; }
    engine::PlayerPrefs& prefs() { return engine.Get<engine::PlayerPrefs>(); }

    void Build() {
        auto* go = engine.CreateObject("DataManager");
        go->SetActive(false);
        dm = go->AddComponent<DataManager>();
        auto animals = std::make_shared<AnimalAsset>();
        animals->dataList = {{AnimalNameEnum::DOG, "DOG", "", 1, false},
                             {AnimalNameEnum::CAT, "CAT", "", 2, true}};
        dm->assetsList.push_back(animals);
        dm->onSaveFailed = [this](const engine::SaveResult& r) {
            ++failures;
            lastReason = r.reason;
        };
        user = go->AddComponent<DataUser>();
        dm->gameDatasList.push_back(user);
        dm->gameDatasList.push_back(go->AddComponent<DataDiscovery>());
        dm->gameDatasList.push_back(go->AddComponent<DataStatistics>());
        go->SetActive(true);
    }

    // The keys the next launch would read from the file.
    bool StoredHas(const char* key) {
        engine::Log log;
        engine::Prefs store(File(), log);
        store.Load();
        return store.HasKey(key);
    }
};

TEST(FirstLaunchSaves, EveryRecordsDefaultsGoOutInOneWrite) {
    TempDir data;
    LaunchFixture f(data.Path());
    const int writes = f.prefs().writeCount();
    const int saves = f.prefs().saveCount();
    f.Build();
    EXPECT_EQ(f.prefs().writeCount(), writes + 1);
    // Each record still asked for a save of its own and got its result.
    EXPECT_GE(f.prefs().saveCount(), saves + 3);
    EXPECT_TRUE(f.user->LastSave().ok);
    EXPECT_FALSE(f.prefs().HasUnsavedChanges());
    for (const char* key : {"DataUser", "DataDiscovery", "DataStatistics"})
        EXPECT_TRUE(f.StoredHas(key)) << key;
    EXPECT_EQ(f.failures, 0);
}

TEST(FirstLaunchSaves, AFailedWriteReachesEveryRecordAndTheNextSaveWritesThemAll) {
    TempDir data;
    LaunchFixture f(data.Path());
    // A plain file where the data folder is: every write there fails, for root too.
    std::filesystem::path away = data.Path();
    away += ".away";
    std::filesystem::rename(data.Path(), away);
    std::ofstream(data.Path()) << "x";

    f.Build();
    EXPECT_EQ(f.failures, 3) << "each record's save reports its failure, as one at a time did";
    EXPECT_FALSE(f.user->LastSave().ok);
    EXPECT_FALSE(f.lastReason.empty());
    EXPECT_TRUE(f.prefs().HasUnsavedChanges());

    std::filesystem::remove(data.Path());
    std::filesystem::rename(away, data.Path());
    EXPECT_TRUE(f.user->SaveData().ok);
    for (const char* key : {"DataUser", "DataDiscovery", "DataStatistics"})
        EXPECT_TRUE(f.StoredHas(key)) << key;
}

TEST(FirstLaunchSaves, ALaterLaunchWithStoredRecordsWritesNothing) {
    TempDir data;
    {
        LaunchFixture first(data.Path());
        first.Build();
        ASSERT_TRUE(first.StoredHas("DataUser"));
    }
    LaunchFixture f(data.Path());
    const int writes = f.prefs().writeCount();
    f.Build();
    EXPECT_EQ(f.prefs().writeCount(), writes);
    EXPECT_TRUE(f.user->LastSave().ok);
}

}  // namespace
