#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/flow/GameWorld.h"
#include "game/shell/UIManager.h"

// The real game, headless, opened up to its home screen.
class CreationFlow : public ::testing::Test {
protected:
    void Start(std::string_view prepare = "") {
        world = std::make_unique<GameWorld>(data.Path());
        if (rewardedFill)
            world->engine.Get<engine::Services>().simulatedMediation()->simRewarded().fill = true;
        std::string script(prepare);
        script += "\nwait-until 10 shown ScreenHome\n";
        ASSERT_EQ(world->Run(script), 0) << world->Output();
    }
    // Script lines from where the game stands; fails the test with the runner's output.
    void Run(std::string_view script) { ASSERT_EQ(world->Run(script), 0) << world->Output(); }
    void Frames(int n) { world->Frames(n); }

    DataUser& User() { return *DataManager::Instance()->GetData<DataUser>(); }
    UIManager& Ui() { return *UIManager::Instance(); }
    engine::AudioSystem& Audio() { return world->engine.Get<engine::AudioSystem>(); }
    engine::GameObject* Find(const std::string& path) { return world->engine.FindObject(path); }

    // Whether rewarded videos load from the start (the other networks have no fill).
    bool rewardedFill = false;
    TempDir data;
    std::unique_ptr<GameWorld> world;
};
