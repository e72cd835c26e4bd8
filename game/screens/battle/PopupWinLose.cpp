/*
 * Runs the popup that closes a battle: it shows the win or lose content, the player's team and the
 * fight log, and leads on to the next screen. OnShow resets what an earlier showing left behind,
 * then loads result and team. The navigation buttons share the leaving_ flag, so the first one
 * taken blocks the others until the popup is shown again. Replay and next reload both teams in
 * BattleGameplayManager and fade to a cover before the battle screen opens; the other exits switch
 * screens directly.
 */
#include "game/screens/battle/PopupWinLose.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/battle/BattleGameplayManager.h"
#include "game/screens/battle/BattleUIItem.h"
#include "game/screens/battle/FightLogList.h"
#include "game/screens/battle/PopupCreatureProfile.h"
#include "game/screens/battle/ScreenHomeBattle.h"
#include "game/screens/battle/ScreenInGameBattle.h"
#include "game/screens/creation/ScreenHome.h"
#include "game/screens/creation/ScreenInGame.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Kills a running fade first, since it would overwrite the alpha set here on its next step.
void SetAlpha(engine::Graphic* g, float alpha) {
    if (!g) return;
    engine::DoKill(g);
    g->SetAlpha(alpha);
}

}  // namespace

void PopupWinLose::OnShow() {
    PopupBase::OnShow();
    leaving_ = false;
    open_ = true;
    if (board) {
        // The sequences below name the board as their target, which is how this call finds and
        // stops one left over from a quick hide.
        engine::DoKill(board);
        board->localScale = {0, 0, 0};
        engine::NewSequence(engine())
            .Append(engine::DoScale(board, kPeakScale, kGrowSeconds))
            .Append(engine::DoScale(board, 1.f, kSettleSeconds))
            .SetTarget(board);
    }
    // CoverThenBattle leaves these three opaque, so a second showing has to start by clearing
    // them.
    SetAlpha(imgTransition, 0.f);
    SetAlpha(txtLoading, 0.f);
    SetAlpha(imgLogo, 0.f);
    Activate(goFightLog, false);
    LoadResult();
    LoadCreature();
}

void PopupWinLose::OnHide() {
    open_ = false;
    if (fxResult) {
        fxResult->Stop();
        fxResult->gameObject->SetActive(false);
    }
    Activate(goFightLog, false);
    // The base class's hide waits until the board has shrunk, so that the animation stays visible;
    // without a board it runs at once.
    auto done = [this] {
        PopupBase::OnHide();
        if (imgTransition) imgTransition->gameObject->SetActive(false);
    };
    if (!board) {
        done();
        return;
    }
    engine::DoKill(board);
    // The killed tween may have stopped at any scale, so the closing animation starts from full
    // size.
    board->localScale = {1, 1, 1};
    engine::NewSequence(engine())
        .Append(engine::DoScale(board, kPeakScale, kSwellSeconds))
        .Append(engine::DoScale(board, 0.f, kShrinkSeconds))
        .OnComplete(done)
        .SetTarget(board);
}

void PopupWinLose::LoadResult() {
    Activate(goWinContent, isWin);
    Activate(goLoseContent, !isWin);
    if (!isWin) {
        shell::PlaySound(AudioType::Lose);
        return;
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomWinSound();
    if (fxResult) {
        fxResult->gameObject->SetActive(true);
        fxResult->Play();
    }
}

// The team as it went in, at full table power, whatever the fight left of it.
void PopupWinLose::LoadCreature() {
    auto* manager = BattleGameplayManager::Instance();
    auto* dm = DataManager::Instance();
    const CreaturePowerAsset* table = dm ? dm->GetAsset<CreaturePowerAsset>() : nullptr;
    for (size_t i = 0; i < playerCreatureList.size(); ++i) {
        BattleUIItem* mine = playerCreatureList[i];
        if (!mine) continue;
        const auto* theirs = manager && i < manager->PlayerCreature().size()
                                 ? manager->PlayerCreature()[i]
                                 : nullptr;
        // A card is filled only if the manager has a creature in that slot, it can be shown and
        // the table has a row for it. In every other case the card is cleared, so nothing stays
        // from the previous battle.
        const CreaturePowerGroup* group =
            theirs && theirs->CanShow() && table
                ? table->GetCreaturePowerByIndex(theirs->InfoData().Index, theirs->InfoData().Type)
                : nullptr;
        if (group)
            mine->SetData(&theirs->InfoData(), &group->PowerInfo);
        else
            mine->Clear();
    }
    // Has to follow the loop, because it counts the cards that can be shown.
    CentreTeam();
}

// The team's cards sit side by side in the middle, however many went in.
void PopupWinLose::CentreTeam() {
    std::vector<BattleUIItem*> shown;
    for (BattleUIItem* card : playerCreatureList)
        if (card && card->gameObject->activeSelf() && card->CanShow()) shown.push_back(card);
    // Three cards start at -kCardSpacing and land on -1, 0 and 1 times the spacing; two land on
    // -0.5 and 0.5. The cast to int comes before the subtraction because an unsigned size of 0
    // would wrap around.
    const float left = -kCardSpacing * float(int(shown.size()) - 1) / 2.f;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->transform()->localPosition.x = left + kCardSpacing * float(i);
}

void PopupWinLose::CoverThenBattle() {
    leaving_ = true;
    if (imgTransition) imgTransition->gameObject->SetActive(true);
    if (txtLoading) engine::DoFade(txtLoading, 1.f, kCoverSeconds);
    if (imgLogo) engine::DoFade(imgLogo, 1.f, kCoverSeconds);
    auto open = [this] {
        UIManager::Instance()->SwitchScreen<ScreenInGameBattle>(this);
    };
    // Without a cover image there is no fade whose end could open the battle, so it opens
    // immediately.
    if (!imgTransition) {
        open();
        return;
    }
    engine::DoFade(imgTransition, 1.f, kCoverSeconds).OnComplete(open);
}

void PopupWinLose::OnBtnReplayClick() {
    if (leaving_) return;
    shell::PlayClick();
    // Only a replay calls MakeItReplay, and it does so before the teams are loaded; the next
    // battle skips it.
    if (auto* manager = BattleGameplayManager::Instance()) {
        manager->MakeItReplay();
        manager->LoadPlayerCreature();
        manager->LoadEnemyCreature();
    }
    CoverThenBattle();
}

void PopupWinLose::OnBtnNextClick() {
    if (leaving_) return;
    shell::PlayClick();
    // Set before the interstitial rather than in its callback, so a second tap in the meantime
    // does nothing. CoverThenBattle does not test the flag and still runs.
    leaving_ = true;
    shell::AfterInterstitial("next_click", [this] {
        if (auto* manager = BattleGameplayManager::Instance()) {
            manager->LoadPlayerCreature();
            manager->LoadEnemyCreature();
        }
        CoverThenBattle();
    });
}

void PopupWinLose::OnBtnBattleClick() {
    if (leaving_) return;
    shell::PlayClick();
    leaving_ = true;
    UIManager::Instance()->SwitchScreen<ScreenHomeBattle>(this);
}

void PopupWinLose::OnBtnHomeClick() {
    if (leaving_) return;
    shell::PlayClick();
    leaving_ = true;
    shell::AfterInterstitial("back_home", [this] {
        UIManager::Instance()->SwitchScreen<ScreenHome>(this);
    });
}

// The same exit as the home button, but with no click sound and no interstitial.
void PopupWinLose::GoHome() {
    if (leaving_) return;
    leaving_ = true;
    UIManager::Instance()->SwitchScreen<ScreenHome>(this);
}

void PopupWinLose::OnBtnCreateClick() {
    if (leaving_) return;
    shell::PlayClick();
    leaving_ = true;
    shell::AfterInterstitial("create_click", [this] {
        if (auto* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BG_MUSIC, 0.85f, true);
        UIManager::Instance()->SwitchScreen<ScreenInGame>(this);
    });
}

void PopupWinLose::OnBtnLogClick() {
    shell::PlayClick();
    auto* manager = BattleGameplayManager::Instance();
    // Filled before it is shown. With no manager the log still opens, with whatever the list held.
    if (fightLogList && manager) fightLogList->Fill(manager->FightLog());
    Activate(goFightLog, true);
}

void PopupWinLose::OnBtnCloseLogClick() {
    shell::PlayClick();
    Activate(goFightLog, false);
}

void PopupWinLose::OnCreatureClick(int index) {
    // The negative test comes first, which makes the later cast to size_t valid; with three cards,
    // indexes 0 to 2 pass.
    if (leaving_ || index < 0 || index >= int(playerCreatureList.size())) return;
    BattleUIItem* card = playerCreatureList[size_t(index)];
    if (!card || !card->CanShow()) return;
    shell::PlayClick();
    PopupCreatureProfile::ShowFor(*card);
}
