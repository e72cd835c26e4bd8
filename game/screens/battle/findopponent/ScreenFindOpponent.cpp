/*
 * Runs the opponent search as a chain in which each step starts the next. OnShow loads both teams,
 * fills the cards and resets the stage; then the player's row slides, the enemy row grows, and
 * IEDelayShowEnemy reveals the enemy cards and leads into the battle. The links are tween
 * completions that check isShowing, and a routine held in reveal_. StopSequence breaks the chain
 * wherever it stands, both on leaving and before a new start.
 */
#include "game/screens/battle/findopponent/ScreenFindOpponent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/findopponent/MatchReadyController.h"
#include "game/screens/battle/findopponent/MatchingEffectController.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

// This screen's cards show a team of the battle's state.
void ShowSide(const BattleTeam& from, const std::vector<BattleUIItem*>& to) {
    for (size_t i = 0; i < to.size(); ++i) {
        BattleUIItem* mine = to[i];
        if (!mine) continue;
        // A card without a slot at its index is cleared, so a team shorter than the row leaves no
        // earlier creature on show.
        if (const BattleSlot* slot = from.At(int(i)))
            mine->Show(*slot);
        else
            mine->Clear();
    }
}

void SetAlpha(engine::Graphic* g, float alpha) {
    if (!g) return;
    // A tween still running would overwrite the new value on its next step, so it is killed first;
    // SetScale does the same.
    engine::DoKill(g);
    g->SetAlpha(alpha);
}

void SetScale(engine::Transform* t, float s) {
    if (!t) return;
    engine::DoKill(t);
    t->localScale = {s, s, s};
}

}  // namespace

void ScreenFindOpponent::OnShow() {
    ScreenBase::OnShow();
    if (auto* manager = BattleGameplayManager::Instance()) {
        // The manager loads its teams first, because LoadPlayerData and LoadEnemyData only read
        // the slots and totals it holds.
        manager->LoadPlayerCreature();
        manager->LoadEnemyCreature();
    }
    LoadPlayerData();
    LoadEnemyData();
    ResetStage();
    // Without the row or its target the chain has no first link: the cards are filled, but no
    // matchmaking plays.
    if (!playerHolder || !playerLowPos) {
        engine().log().Error("ScreenFindOpponent has no player row to slide");
        return;
    }
    engine::DoMove(playerHolder, playerLowPos->position(), kSlideSeconds)
        .SetDelay(kSlideDelay)
        .OnComplete([this] {
            // The screen may have been left while the row was sliding, so each completion checks
            // before it starts the next step.
            if (!isShowing) return;
            if (matchingEffectController) matchingEffectController->ShowEffect();
            shell::PlaySound(AudioType::Click_fight);
            if (!enemyHolder) return;
            engine::DoScale(enemyHolder, 1.f, kGrowSeconds).OnComplete([this] {
                // The handle is kept so that StopSequence can end the reveal in the middle of a
                // wait.
                if (isShowing) reveal_ = StartRoutine(IEDelayShowEnemy());
            });
        });
}

void ScreenFindOpponent::OnHide() {
    ScreenBase::OnHide();
    StopSequence();
}

// Steps 4 to 7 of the show: rows, effects and cover back where the sequence starts.
void ScreenFindOpponent::ResetStage() {
    StopSequence();
    if (playerHolder && playerHighPos) playerHolder->SetPosition(playerHighPos->position());
    SetScale(enemyHolder, 0.f);
    // Only the scale is reset here. Whether a card is active was settled when LoadEnemyData filled
    // it, so an empty slot stays hidden even when the reveal scales it to 1.
    for (BattleUIItem* card : enemyCreatureList)
        if (card) SetScale(card->transform(), 0.f);
    if (txtEnemyPowerTotal) txtEnemyPowerTotal->gameObject->SetActive(false);
    if (matchingEffectController) matchingEffectController->HideEffect();
    if (readyEffectController) readyEffectController->HideEffect();
    SetAlpha(imgTransition, 0.f);
    SetAlpha(txtLoading, 0.f);
    SetAlpha(imgLogo, 0.f);
}

void ScreenFindOpponent::StopSequence() {
    if (reveal_) StopRoutine(reveal_);
    reveal_ = {};
    if (playerHolder) engine::DoKill(playerHolder);
    if (enemyHolder) engine::DoKill(enemyHolder);
    for (BattleUIItem* card : enemyCreatureList)
        if (card) engine::DoKill(card->transform());
    // Image and text pointers differ in type, and a braced list in a range loop needs a single
    // one, hence the casts.
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(imgTransition), static_cast<engine::Graphic*>(txtLoading),
          static_cast<engine::Graphic*>(imgLogo)})
        if (g) engine::DoKill(g);
    if (matchingEffectController) matchingEffectController->HideEffect();
}

void ScreenFindOpponent::LoadPlayerData() {
    auto* manager = BattleGameplayManager::Instance();
    if (!manager) return;
    ShowSide(manager->PlayerTeam(), playerCreatureList);
    if (txtPowerTotal) txtPowerTotal->text = std::to_string(manager->playerTotalPower);
}

void ScreenFindOpponent::LoadEnemyData() {
    auto* manager = BattleGameplayManager::Instance();
    if (!manager) return;
    ShowSide(manager->EnemyTeam(), enemyCreatureList);
    if (txtEnemyPowerTotal) txtEnemyPowerTotal->text = std::to_string(manager->enemyTotalPower);
}

// Every slot takes its half second and its click, shown or not, so the reveal lasts the same
// whatever the opponent's size.
engine::Routine ScreenFindOpponent::IEDelayShowEnemy() {
    // With three enemy cards the whole show adds up to 1 s delay, 1 s slide, 1 s growth, 2 s here,
    // 3 x 0.5 s of cards, 2 s ready and 1 s fade, which is 9.5 s.
    co_await engine::WaitForSeconds(kMatchingSeconds);
    if (isShowing) {
        for (BattleUIItem* card : enemyCreatureList) {
            // The pop lasts as long as the step below, so one card reaches full size as the next
            // begins.
            if (card) engine::DoScale(card->transform(), 1.f, kCardPopSeconds);
            if (auto* audio = AudioManager::Instance()) audio->PlayRandomAnimalClick();
            co_await engine::WaitForSeconds(kCardStepSeconds);
        }
        if (matchingEffectController) matchingEffectController->HideEffect();
        if (readyEffectController) readyEffectController->ShowEffect();
        if (txtEnemyPowerTotal) txtEnemyPowerTotal->gameObject->SetActive(true);
    }
    co_await engine::WaitForSeconds(kReadySeconds);
    if (imgLogo) engine::DoFade(imgLogo, 1.f, kFadeSeconds);
    if (txtLoading) engine::DoFade(txtLoading, 1.f, kFadeSeconds);
    // The switch normally waits for the cover's fade to end; with no cover there is nothing to
    // wait for, so it happens right away.
    if (!imgTransition) {
        UIManager::Instance()->SwitchScreen(this, ScreenId::InGameBattle);
        co_return;
    }
    engine::DoFade(imgTransition, 1.f, kFadeSeconds).OnComplete([this] {
        // Dropped when the player went home meanwhile.
        UIManager::Instance()->SwitchScreen(this, ScreenId::InGameBattle);
    });
}

void ScreenFindOpponent::OnBtnHomeClick() {
    shell::PlayClick();
    UIManager::Instance()->SwitchScreen(this, ScreenId::Home);
}

void ScreenFindOpponent::OnBtnSettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Setting);
}
