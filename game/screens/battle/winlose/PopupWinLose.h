#pragma once
#include <vector>

#include "game/shell/PopupBase.h"

namespace engine {
class GameObject;
class Image;
class ParticleEffect;
class Text;
class Transform;
}  // namespace engine
class BattleUIItem;
class FightLogList;

// Closes a fight: the win or the lose content with its sound, the player's team at full power
// and the ways on (Replay, Next, Battle, Home, Create), and the log of the fight's blows.
class PopupWinLose : public PopupBase {
public:
    static constexpr float kPeakScale = 1.2f;
    static constexpr float kGrowSeconds = 0.4f;    // pop-in: 0 -> 1.2
    static constexpr float kSettleSeconds = 0.1f;  // pop-in: 1.2 -> 1
    static constexpr float kSwellSeconds = 0.1f;   // pop-out: 1 -> 1.2
    static constexpr float kShrinkSeconds = 0.4f;  // pop-out: 1.2 -> 0
    static constexpr float kCoverSeconds = 1.f;

    engine::Transform* board = nullptr;
    engine::GameObject* goWinContent = nullptr;
    engine::GameObject* goLoseContent = nullptr;
    std::vector<BattleUIItem*> playerCreatureList;
    engine::Image* imgTransition = nullptr;
    engine::Text* txtLoading = nullptr;
    engine::Image* imgLogo = nullptr;
    engine::ParticleEffect* fxResult = nullptr;
    bool isWin = false;
    // The fight log panel over the board, and its list.
    engine::GameObject* goFightLog = nullptr;
    FightLogList* fightLogList = nullptr;

    void SetWin(bool win) { isWin = win; }
    void Receive(const HandOver& what) override;
    void OnShow() override;
    void OnHide() override;
    void LoadResult();
    void LoadCreature();
    void CentreTeam();
    static constexpr float kCardSpacing = 250.f;

    void OnBtnReplayClick();
    void OnBtnNextClick();
    void OnBtnBattleClick();
    void OnBtnHomeClick();
    void OnBtnCreateClick();
    void OnBtnLogClick();
    void OnBtnCloseLogClick();
    // A tap on one of the team's cards opens its profile.
    void OnCreatureClick(int index);

private:
    // The cover fades in over the popup, then the popup closes and the fight begins again.
    void CoverThenBattle();
    bool leaving_ = false;
};
