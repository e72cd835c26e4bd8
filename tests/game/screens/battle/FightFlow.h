#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "game/screens/battle/BattleWorld.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/screens/battle/cards/DeathCreatureEffect.h"
#include "game/screens/battle/findopponent/ScreenFindOpponent.h"
#include "game/screens/battle/ingamebattle/ScreenInGameBattle.h"
#include "game/screens/battle/winlose/PopupWinLose.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"

// The real game with a team handed over, from the matchmaking or straight into a fight whose
// opponent the test chooses; the clock stepped frame by frame.
class FightFlow : public BattleWorld {
protected:
    static constexpr int kFps = 60;

    UIManager& Ui() { return *UIManager::Instance(); }
    ScreenInGameBattle& Battle() { return *Ui().GetScreen<ScreenInGameBattle>(); }
    ScreenFindOpponent& Search() { return *Ui().GetScreen<ScreenFindOpponent>(); }
    PopupWinLose& WinLose() { return *Ui().GetPopup<PopupWinLose>(); }
    bool Shown(const std::string& name) { return world->runner->Check({"shown", name}).ok; }
    // A popup takes the pointer from the frame it is shown in; its alpha follows a frame later.
    bool PopupUp() { return WinLose().canvasGroup->blocksRaycasts; }
    std::string Banner() { return Battle().txtTurn->text; }

    // Leaves home for the matchmaking with this team, as Fight does.
    void StartMatchmaking(std::vector<int> team) {
        Team(std::move(team));
        Ui().SwitchScreen<ScreenFindOpponent>(Ui().GetScreen<ScreenHome>());
    }

    // A fight against the given opponent (0 = empty slot), skipping the matchmaking; returns
    // once the opening is over and the first turn has begun.
    void Fight(std::vector<int> team, std::vector<int> enemy) {
        Team(std::move(team));
        Manager().LoadPlayerCreature();
        Manager().enemyTotalPower = 0;
        for (size_t i = 0; i < Manager().state.enemy.slots.size(); ++i) {
            const int p = i < enemy.size() ? enemy[i] : 0;
            Card(Manager().state.enemy.slots[i], p);
            Manager().enemyTotalPower += p;
        }
        Ui().SwitchScreen<ScreenInGameBattle>(Ui().GetScreen<ScreenHome>());
        Seconds(ScreenInGameBattle::kCoverFadeSeconds + ScreenInGameBattle::kOpeningPause);
        Frames(1);
    }

    // Taps through the event system, as a player does.
    int Click(const std::string& path) { return world->Run("click " + path + "\n"); }
    static std::string PlayerCard(int i) {
        return "ScreenInGameBattle/tfShake/playerHolder/playerCreatureList#" + std::to_string(i);
    }
    static std::string EnemyCard(int i) {
        return "ScreenInGameBattle/tfShake/enemyHolder/enemyCreatureList#" + std::to_string(i);
    }

    // Frames stepped until pred holds (at most `limit` seconds); -1 when it never did.
    int FramesUntil(const std::function<bool()>& pred, double limit) {
        for (int n = 0; n <= int(limit * kFps); ++n) {
            if (pred()) return n;
            Frames(1);
        }
        return -1;
    }
    static int F(double seconds) { return int(seconds * kFps + 0.5); }

    // The sounds of every frame stepped through this, by name (one a frame at most is seen).
    std::vector<std::string> sounds;
    void RecordedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            const int before = Audio().soundsStarted();
            Frames(1);
            if (Audio().soundsStarted() != before) sounds.push_back(Audio().lastSound());
        }
    }
    int Count(std::initializer_list<const char*> names) {
        int n = 0;
        for (const std::string& s : sounds)
            for (const char* name : names) n += s == name;
        return n;
    }
    int AnimalClicks() { return Count({"Item1", "Item2", "Item3", "Item4"}); }
};
