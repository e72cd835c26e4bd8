/*
 * Runs the end of a fight: it plays the result, shows the team and sends the player on to the next
 * screen. Receive has to set isWin before OnShow, which resets the popup and calls LoadResult and
 * LoadCreature. The ways on share the leaving_ flag: the first tap sets it, later ones are
 * ignored, and OnShow clears it. Replay and Next load both teams and go through CoverThenBattle,
 * while the others switch screens without the cover.
 */
#include "game/screens/battle/winlose/PopupWinLose.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/winlose/FightLogList.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetAlpha(engine::Graphic* g, float alpha) {
    if (!g) return;
    // A fade still running on this graphic would overwrite the value in its next step, so it is
    // stopped first.
    engine::DoKill(g);
    g->SetAlpha(alpha);
}

}  // namespace

void PopupWinLose::Receive(const HandOver& what) {
    if (auto* outcome = std::get_if<handover::Outcome>(&what)) SetWin(outcome->isWin);
}

void PopupWinLose::OnShow() {
    PopupBase::OnShow();
    leaving_ = false;
    if (board) {
        engine::DoKill(board);
        board->localScale = {0, 0, 0};
        engine::NewSequence(engine())
            .Append(engine::DoScale(board, kPeakScale, kGrowSeconds))
            .Append(engine::DoScale(board, 1.f, kSettleSeconds))
            .SetTarget(board);
    }
    SetAlpha(imgTransition, 0.f);
    SetAlpha(txtLoading, 0.f);
    SetAlpha(imgLogo, 0.f);
    Activate(goFightLog, false);
    LoadResult();
    LoadCreature();
}

void PopupWinLose::OnHide() {
    if (fxResult) {
        fxResult->Stop();
        fxResult->gameObject->SetActive(false);
    }
    Activate(goFightLog, false);
    // Kept for the end of the pop-out: the cover stays up while the board shrinks, and is switched
    // off only after the base class has hidden the popup.
    auto done = [this] {
        PopupBase::OnHide();
        if (imgTransition) imgTransition->gameObject->SetActive(false);
    };
    if (!board) {
        done();
        return;
    }
    engine::DoKill(board);
    // Closing may cut the pop-in short at any scale, so the board is put at full size before it
    // swells and shrinks.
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
    // Only a win gets this far, so the burst is never started on a loss.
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
        // Card i stands for team slot i. An unfilled slot, a missing manager or table, or a
        // creature the table lacks all lead to a cleared card.
        const BattleSlot* slot = manager ? manager->PlayerTeam().At(int(i)) : nullptr;
        const CreaturePowerGroup* group =
            slot && slot->filled && table
                ? table->GetCreaturePowerByIndex(slot->creature.Index, slot->creature.Type)
                : nullptr;
        if (group)
            mine->SetData(&slot->creature, &group->PowerInfo);
        else
            mine->Clear();
    }
    // Has to follow the loop, since the centring counts the cards that were just filled.
    CentreTeam();
}

// The team's cards sit side by side in the middle, however many went in.
void PopupWinLose::CentreTeam() {
    std::vector<BattleUIItem*> shown;
    for (BattleUIItem* card : playerCreatureList)
        if (card && card->gameObject->activeSelf() && card->CanShow()) shown.push_back(card);
    // Half the total span lies left of the middle. Two cards give -125 and 125, three give -250, 0
    // and 250; a hidden card takes up no place.
    const float left = -kCardSpacing * float(int(shown.size()) - 1) / 2.f;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->transform()->localPosition.x = left + kCardSpacing * float(i);
}

void PopupWinLose::CoverThenBattle() {
    leaving_ = true;
    if (imgTransition) imgTransition->gameObject->SetActive(true);
    if (txtLoading) engine::DoFade(txtLoading, 1.f, kCoverSeconds);
    if (imgLogo) engine::DoFade(imgLogo, 1.f, kCoverSeconds);
    // Run from the fade's end, so the screen changes only once the cover is opaque. The text and
    // logo fade over the same time, but nothing waits for them.
    auto open = [this] { UIManager::Instance()->SwitchScreen(this, ScreenId::InGameBattle); };
    if (!imgTransition) {
        open();
        return;
    }
    engine::DoFade(imgTransition, 1.f, kCoverSeconds).OnComplete(open);
}

void PopupWinLose::OnBtnReplayClick() {
    if (leaving_) return;
    shell::PlayClick();
    if (auto* manager = BattleGameplayManager::Instance()) {
        // The replay call comes before both loads, and it is the one step that sets this apart
        // from Next.
        manager->MakeItReplay();
        manager->LoadPlayerCreature();
        manager->LoadEnemyCreature();
    }
    CoverThenBattle();
}

void PopupWinLose::OnBtnNextClick() {
    if (leaving_) return;
    shell::PlayClick();
    // Set before the interstitial rather than in CoverThenBattle, so a second tap can't start
    // another way out before the callback runs.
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
    UIManager::Instance()->SwitchScreen(this, ScreenId::HomeBattle);
}

void PopupWinLose::OnBtnHomeClick() {
    if (leaving_) return;
    shell::PlayClick();
    leaving_ = true;
    shell::AfterInterstitial("back_home",
                             [this] { UIManager::Instance()->SwitchScreen(this, ScreenId::Home); });
}

void PopupWinLose::OnBtnCreateClick() {
    if (leaving_) return;
    shell::PlayClick();
    leaving_ = true;
    shell::AfterInterstitial("create_click", [this] {
        if (auto* audio = AudioManager::Instance())
            audio->PlayMusic(AudioType::BG_MUSIC, 0.85f, true);
        UIManager::Instance()->SwitchScreen(this, ScreenId::InGame);
    });
}

void PopupWinLose::OnBtnLogClick() {
    shell::PlayClick();
    auto* manager = BattleGameplayManager::Instance();
    // Filled before the panel is switched on, so the rows of an earlier fight don't show first.
    if (fightLogList && manager) fightLogList->Fill(manager->FightLog());
    Activate(goFightLog, true);
}

void PopupWinLose::OnBtnCloseLogClick() {
    shell::PlayClick();
    Activate(goFightLog, false);
}

void PopupWinLose::OnCreatureClick(int index) {
    // The index comes from the tapped card's listener and is checked against the list before it is
    // used as an unsigned subscript.
    if (leaving_ || index < 0 || index >= int(playerCreatureList.size())) return;
    BattleUIItem* card = playerCreatureList[size_t(index)];
    if (!card || !card->CanShow()) return;
    shell::PlayClick();
    UIManager::Instance()->ShowPopup(PopupId::CreatureProfile,
                                     handover::Profile{&card->InfoData(), &card->PowerData()});
}
