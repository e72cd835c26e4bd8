#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "game/shell/ScreenBase.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class BattleGameplayManager;
struct BattleTeam;
class BattleUIItem;
class BattleUIItemStatus;
class DamageUIController;
class DeathCreatureEffect;
namespace engine {
class FocusScope;
}

// The fight: two rows of three cards. The player taps a living creature of theirs, then a
// living enemy; the enemy's moves are drawn at random. Each blow flies the attacker onto its
// target, shows the damage, shakes the screen and flies back; dead cards dissolve, and three
// seconds after the deciding blow the win/lose popup opens.
class ScreenInGameBattle : public ScreenBase {
public:
    static constexpr float kCoverFadeSeconds = 1.f;
    static constexpr float kLogoFadeSeconds = 0.5f;
    static constexpr float kOpeningPause = 0.5f;  // after the cover fade, real time
    static constexpr float kIndicatorSeconds = 0.5f;
    static constexpr float kSelectSeconds = 0.5f;
    static constexpr float kAttackerScale = 1.1f;
    static constexpr float kLaunchDelay = 0.5f;  // tap on an enemy to the blow, real time
    static constexpr float kFlightDelay = 0.5f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr float kEnemyThinkSeconds = 1.f;  // real time
    static constexpr float kEnemyGrowDelay = 1.f;
    static constexpr float kEnemyAimSeconds = 1.f;  // real time
    static constexpr float kEnemyFlightDelay = 3.f;
    static constexpr float kEnemyRestSeconds = 1.f;  // real time
    static constexpr float kOutcomeSeconds = 3.f;    // real time
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 20.f;
    static constexpr int kLiftedOrder = 2;
    static constexpr int kRestingOrder = 1;

    engine::Image* imgTransition = nullptr;
    engine::Text* txtLoading = nullptr;
    engine::Image* imgLogo = nullptr;
    std::vector<BattleUIItem*> playerCreatureList;
    std::vector<BattleUIItemStatus*> playerCreatureStatusList;
    std::vector<engine::Canvas*> playerCreatureCanvasList;
    std::vector<BattleUIItem*> enemyCreatureList;
    std::vector<BattleUIItemStatus*> enemyCreatureStatusList;
    std::vector<engine::Canvas*> enemyCreatureCanvasList;
    engine::Transform* playerHolder = nullptr;
    engine::Transform* enemyHolder = nullptr;
    engine::GameObject* goCover = nullptr;
    engine::Text* txtTurn = nullptr;
    engine::Image* imgPlayerTurn = nullptr;
    engine::Image* imgEnemyTurn = nullptr;
    std::vector<DeathCreatureEffect*> playerDeathEffect;
    std::vector<DeathCreatureEffect*> enemyDeathEffect;
    engine::Transform* tfShake = nullptr;
    engine::Text* txtTutorial = nullptr;
    BattleGameplayManager* manager = nullptr;
    // Where a blow's damage number shows; without it a blow shows none.
    DamageUIController* damageUIController = nullptr;
    engine::Vec3 cachedPos{};
    int attackerIndex = -1;
    int targetIndex = -1;

    void OnInit() override;
    void OnShow() override;
    // Leaving ends the fight on this screen: no step of it acts afterwards.
    void OnHide() override;

    void LoadPlayerData();
    void LoadEnemyData();
    void EnableSubCanvas(bool isEnable);
    void FadeHighlight();

    void StartBattle();
    void UpdateTurnUI(bool isPlayerTurn);
    void EndTurn();
    void NextTurn();
    void CastEnemyTurn();

    void OnPlayerCreatureClick(int index);
    void OnEnemyCreatureClick(int index);

    void DoAnimAttack();
    void DoAnimBeAttacked();
    void Shake();

    void UpdateGamePower();
    void ShowWin();
    void ShowLose();

    void OnBtnSettingClick();
    void OnBtnHomeClick();
    void OnBackHomeHandle();
    void Receive(const HandOver& what) override;

    // Keys and gamepads: on the player's turn focus moves among the living own cards, Enter
    // chooses (or withdraws) the attacker as a tap does, then focus moves to the living enemies.
    void UseKeys(engine::FocusScope& scope);

private:
    // fn after `seconds` of real time, unless the screen was hidden or shown again meanwhile.
    void Later(float seconds, std::function<void()> fn);
    // fn, unless the screen was hidden or shown again since this call.
    std::function<void()> Guarded(std::function<void()> fn);
    void ShowSide(const BattleTeam& from, const std::vector<BattleUIItem*>& to,
                  const std::vector<DeathCreatureEffect*>& deaths,
                  const std::vector<BattleUIItemStatus*>& statuses,
                  const std::vector<engine::Canvas*>& canvases,
                  const std::vector<engine::Vec3>& homes);
    void ShowOutcome(bool isWin);
    void SetCover(bool on);
    void StopCards();

    // Counts shows and hides: a step started for one showing of the screen never acts in another.
    int fight_ = 0;
    bool keyTurn_ = false;  // whether the player's turn was on at the last look of the keys
    std::vector<engine::Vec3> playerHome_;
    std::vector<engine::Vec3> enemyHome_;
};
