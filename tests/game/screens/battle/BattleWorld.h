#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/services/HapticsService.h"
#include "engine/services/doubles/HapticsTestDouble.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/flow/GameWorld.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/shell/UIManager.h"

// The real game, headless, opened up to its home screen, with the battle rules at hand.
class BattleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<GameWorld>(data.Path());
        ASSERT_EQ(world->Run("wait-until 10 shown ScreenHome\n"), 0) << world->Output();
    }
    void Frames(int n) { world->Frames(n); }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    BattleGameplayManager& Manager() { return *BattleGameplayManager::Instance(); }
    DataUser& User() { return *DataManager::Instance()->GetData<DataUser>(); }
    CreaturePowerAsset& Table() { return *DataManager::Instance()->GetAsset<CreaturePowerAsset>(); }
    engine::AudioSystem& Audio() { return world->engine.Get<engine::AudioSystem>(); }
    engine::HapticsTestDouble& Haptics() {
        return *world->engine.Get<engine::HapticsService>().Find<engine::HapticsTestDouble>();
    }
    engine::Log& Log() { return world->engine.log(); }

    // The first creature of the table's group of this power.
    CreatureDataInfo CreatureOfPower(int power) {
        const CreaturePowerGroup* g = Table().GetCreaturePowerGroupByPower(power);
        EXPECT_TRUE(g && !g->CreatureList.empty()) << power;
        return g && !g->CreatureList.empty() ? g->CreatureList.front() : CreatureDataInfo{};
    }
    // Hands the team over as the setup screen's Fight does; 0 leaves a slot empty.
    void Team(std::vector<int> powers) {
        std::vector<CreatureDataInfo> infos;
        for (int p : powers) infos.push_back(p ? CreatureOfPower(p) : CreatureDataInfo{});
        std::vector<const CreatureDataInfo*> slots;
        for (size_t i = 0; i < powers.size(); ++i) slots.push_back(powers[i] ? &infos[i] : nullptr);
        DataManager::Instance()->SetCreatureInBattle(slots);
    }
    // Puts a creature of the given power on a card at once (0 empties it).
    void Card(BattleUIItem* card, int power) {
        if (!power) {
            card->Clear();
            return;
        }
        CreatureDataInfo info = CreatureOfPower(power);
        card->SetData(&info, &Table().GetCreaturePowerGroupByPower(power)->PowerInfo);
    }
    // The same on a slot of the battle's state.
    void Card(BattleSlot& slot, int power) {
        if (!power) {
            slot.Clear();
            return;
        }
        slot.Fill(CreatureOfPower(power), Table().GetCreaturePowerGroupByPower(power)->PowerInfo);
    }
    std::vector<int> Powers(const BattleTeam& team) {
        std::vector<int> out;
        for (const BattleSlot& s : team.slots) out.push_back(s.filled ? s.power.Power : 0);
        return out;
    }
    std::vector<int> Powers(const std::vector<BattleUIItem*>& cards) {
        std::vector<int> out;
        for (BattleUIItem* c : cards) out.push_back(c->CanShow() ? c->PowerData().Power : 0);
        return out;
    }

    TempDir data;
    std::unique_ptr<GameWorld> world;
};
