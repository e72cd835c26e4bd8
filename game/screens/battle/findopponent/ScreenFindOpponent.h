#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/ScreenBase.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class BattleUIItem;
class MatchingEffectController;
class MatchReadyController;

// Between Fight and the battle: loads both teams, then plays the matchmaking by itself (the
// player's row slides down, "Matching" spins while the enemy row grows, the enemy cards pop in
// one by one, "ready" shines) and hands over to the battle 9.5 s after it was shown.
class ScreenFindOpponent : public ScreenBase {
public:
    static constexpr float kSlideDelay = 1.f;
    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kGrowSeconds = 1.f;
    static constexpr double kMatchingSeconds = 2.0;
    static constexpr float kCardPopSeconds = 0.5f;
    static constexpr double kCardStepSeconds = 0.5;
    static constexpr double kReadySeconds = 2.0;
    static constexpr float kFadeSeconds = 1.f;

    engine::Image* imgTransition = nullptr;
    engine::Text* txtLoading = nullptr;
    engine::Image* imgLogo = nullptr;
    std::vector<BattleUIItem*> playerCreatureList;
    engine::Text* txtPowerTotal = nullptr;
    std::vector<BattleUIItem*> enemyCreatureList;
    engine::Text* txtEnemyPowerTotal = nullptr;
    engine::Transform* playerHolder = nullptr;
    engine::Transform* playerHighPos = nullptr;
    engine::Transform* playerLowPos = nullptr;
    engine::Transform* enemyHolder = nullptr;
    MatchingEffectController* matchingEffectController = nullptr;
    MatchReadyController* readyEffectController = nullptr;

    void OnShow() override;
    // Leaving stops the sequence where it stands, so nothing of it reaches another screen.
    void OnHide() override;
    void LoadPlayerData();
    void LoadEnemyData();
    engine::Routine IEDelayShowEnemy();
    void OnBtnHomeClick();
    void OnBtnSettingClick();

private:
    void ResetStage();
    void StopSequence();
    engine::RoutineHandle reveal_;
};
