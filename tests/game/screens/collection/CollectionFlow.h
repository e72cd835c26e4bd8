/*
 * Fixture that runs the whole game from a script and lets tests look at its screens and stored
 * data. Record and List compose a user record as JSON, StartGame stores it, boots a GameWorld and
 * usually opens the collection, and Run and Frames drive it from there. The accessors go through
 * the game's singletons, so they are meant for use after StartGame. Stored data outlives a world,
 * so resetting `world` and calling StartGame again acts as a restart.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/flow/GameWorld.h"
#include "game/screens/collection/CreatureUIItem.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/shell/UIManager.h"

// The real game, headless, started from a prepared user record and opened on the collection.
class CollectionFlow : public ::testing::Test {
protected:
    // A stored record past the tutorial with the given lists (JSON arrays).
    static std::string Record(const std::string& saved, const std::string& favorites) {
        return R"({"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,)"
               R"("isSoundOn":true,"savedCreatureList":)" +
               saved + R"(,"savedFavoriteList":)" + favorites +
               R"(,"unlockedAnimal":[12,13,14,15],"TutorialStep":6})";
    }
    // One list entry per (index, type) pair.
    static std::string List(const std::vector<std::pair<int, int>>& entries) {
        std::string out = "[";
        for (const auto& [index, type] : entries) {
            // Only the opening bracket is there before the first entry, so no comma precedes it.
            // {{1, 0}, {2, 0}} gives two objects with one comma between them, and no entries give
            // "[]".
            if (out.size() > 1) out += ",";
            out += R"({"creatureIndex":)" + std::to_string(index) + R"(,"type":)" +
                   std::to_string(type) + "}";
        }
        return out + "]";
    }

    void StartGame(const std::string& record = "", bool openCollection = true) {
        world = std::make_unique<GameWorld>(data.Path());
        std::string script = "pref set-int frist_open 0\n";
        // An empty record leaves the stored user as it is, which is how a test restarts on data
        // saved earlier.
        if (!record.empty()) script += "pref set-user '" + record + "'\n";
        script += "wait-until 10 shown ScreenHome\n";
        if (openCollection)
            script += "click ScreenHome/btnCollection\nwait-until 2 shown ScreenCollection\n";
        // A fatal assertion returns from this function only; the calling test goes on.
        ASSERT_EQ(world->Run(script), 0) << world->Output();
    }
    void Run(const std::string& script) { ASSERT_EQ(world->Run(script), 0) << world->Output(); }
    void Frames(int n) { world->Frames(n); }

    ScreenCollection& Screen() { return *UIManager::Instance()->GetScreen<ScreenCollection>(); }
    DataUser& User() { return *DataManager::Instance()->GetData<DataUser>(); }
    DataDiscovery& Discovery() { return *DataManager::Instance()->GetData<DataDiscovery>(); }
    engine::AudioSystem& Audio() { return world->engine.Get<engine::AudioSystem>(); }
    // k is a position in the cell pool, not a creature index.
    std::string Cell(int k) {
        return "ScreenCollection/scrollContent/content/cellItem#" + std::to_string(k);
    }

    // The creatures the active cells show, in pool order.
    std::vector<int> ShownIndices() {
        std::vector<int> out;
        for (CreatureUIItem* c : Screen().creatureUIItemList)
            if (c->gameObject->activeSelf()) out.push_back(c->Item()->Index);
        return out;
    }
    int ActiveCells() { return int(ShownIndices().size()); }
    int CatalogueSize() {
        auto* dm = DataManager::Instance();
        return int(dm->GetAsset<Mix2AnimalAsset>()->dataList.size() +
                   dm->GetAsset<Mix3AnimalAsset>()->dataList.size());
    }
    std::string Discovered() { return Screen().txtDiscovered->text; }

    // Declared before `world` so that it is destroyed after it: the running game never outlasts
    // its directory.
    TempDir data;
    std::unique_ptr<GameWorld> world;
};
