/*
 * Plays one fight on screen by turning the manager's rules and turn state into taps, tweens and
 * delays. OnShow fills both rows and runs the opening, then StartBattle gives the first side its
 * turn. A blow flies out, strikes through ShowBlow, refreshes the powers in UpdateGamePower and
 * comes back to EndTurn, which passes the turn on unless the game is over. Delayed steps and tween
 * completions go through Guarded, so fight_ must change at each show and hide. The cover blocks
 * taps during a blow, and the click handlers check the turn as well.
 */
#include "game/screens/battle/ingamebattle/ScreenInGameBattle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleGameplayManager.h"
#include "game/data/DataStatistics.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/cards/BattleUIItemStatus.h"
#include "game/screens/battle/cards/DeathCreatureEffect.h"
#include "game/screens/battle/ingamebattle/BattleBlowShow.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

constexpr const char* kSelectCreature = "Select your creature";
constexpr const char* kSelectTarget = "Select target to attack";

// Gives null both for an index out of range and for an empty entry. The index -1, which stands for
// no chosen attacker, ends here too.
template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

void SetText(engine::Text* label, const char* text) {
    if (label) label->text = text;
}

void Highlight(const std::vector<BattleUIItemStatus*>& list, int index, bool on, float scale) {
    if (BattleUIItemStatus* s = At(list, index)) s->SetHighlight(on, scale);
}

void HideHighlights(const std::vector<BattleUIItemStatus*>& list) {
    for (BattleUIItemStatus* s : list)
        if (s) s->SetHighlight(false, 1.f);
}

void SetOrder(const std::vector<engine::Canvas*>& list, int index, int order) {
    if (engine::Canvas* c = At(list, index)) c->sortingOrder = order;
}

// Kills the running tweens of g before setting the start alpha, or a fade left from an earlier
// showing would go on writing over it. A null g yields an empty tween.
engine::Tween FadeNow(engine::Graphic* g, float from, float to, float seconds) {
    if (!g) return {};
    engine::DoKill(g);
    g->SetAlpha(from);
    return engine::DoFade(g, to, seconds).SetEase(engine::Ease::InQuart);
}

// A null card still adds a zero entry, so that index i here stays the home of card i.
std::vector<engine::Vec3> Homes(const std::vector<BattleUIItem*>& cards) {
    std::vector<engine::Vec3> out;
    for (BattleUIItem* c : cards) out.push_back(c ? c->transform()->localPosition : engine::Vec3{});
    return out;
}

}  // namespace

void ScreenInGameBattle::OnInit() {
    // Read once at init, while the cards stand where the layout put them. StopCards, ShowSide and
    // the end of each flight return them to these values.
    playerHome_ = Homes(playerCreatureList);
    enemyHome_ = Homes(enemyCreatureList);
    ScreenBase::OnInit();
}

void ScreenInGameBattle::Later(float seconds, std::function<void()> fn) {
    Invoke(Guarded(std::move(fn)), seconds, true);
}

// Copies fight_ by value into the wrapper and compares it when the wrapper runs. A step queued
// while fight_ is 3 finds 4 after a hide and 5 after the next show, and does nothing either time.
std::function<void()> ScreenInGameBattle::Guarded(std::function<void()> fn) {
    return [this, fight = fight_, fn = std::move(fn)] {
        if (fight == fight_ && isShowing) fn();
    };
}

void ScreenInGameBattle::SetCover(bool on) {
    if (goCover) goCover->SetActive(on);
}

void ScreenInGameBattle::OnShow() {
    ScreenBase::OnShow();
    // Raised before the Guarded calls below; raised after them, it would void the opening's own
    // steps.
    ++fight_;
    manager = BattleGameplayManager::Instance();
    LoadPlayerData();
    LoadEnemyData();
    SetText(txtTurn, "Start battle");
    if (txtTutorial) txtTutorial->gameObject->SetActive(false);
    // Taps wait for the opening to end: the turn fields still hold the last fight's values.
    SetCover(true);
    auto begin = [this] {
        SetCover(false);
        StartBattle();
    };
    if (imgTransition) {
        engine::Image* cover = imgTransition;
        cover->gameObject->SetActive(true);
        FadeNow(cover, 1.f, 0.f, kCoverFadeSeconds).OnComplete(Guarded([this, cover, begin] {
            cover->gameObject->SetActive(false);
            Later(kOpeningPause, begin);
        }));
    } else {
        // Without the image the two waits are added, 1 + 0.5 = 1.5 s, so the fight begins as late
        // as it does with the fade.
        Later(kCoverFadeSeconds + kOpeningPause, begin);
    }
    FadeNow(imgLogo, 1.f, 0.f, kLogoFadeSeconds);
    FadeNow(txtLoading, 1.f, 0.f, kLogoFadeSeconds);
    EnableSubCanvas(true);
    FadeHighlight();
}

void ScreenInGameBattle::OnHide() {
    ScreenBase::OnHide();
    // Changed before StopCards, so that pending callbacks are already void when their tweens are
    // killed.
    ++fight_;
    StopCards();
    SetCover(false);
    EnableSubCanvas(false);
}

// A card stopped mid-flight goes back to its place, so the next fight starts with the rows whole.
void ScreenInGameBattle::StopCards() {
    auto stop = [](const std::vector<BattleUIItem*>& cards, const std::vector<engine::Vec3>& homes,
                   const std::vector<engine::Canvas*>& canvases) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (!cards[i]) continue;
            engine::Transform* t = cards[i]->transform();
            // Killed before the reset, since a live tween would overwrite the position and scale
            // at its next step. The order goes back as well, because a card stopped in flight is
            // still lifted to 2.
            engine::DoKill(t);
            if (i < homes.size()) t->localPosition = homes[i];
            t->localScale = {1, 1, 1};
            SetOrder(canvases, int(i), kRestingOrder);
        }
    };
    stop(playerCreatureList, playerHome_, playerCreatureCanvasList);
    stop(enemyCreatureList, enemyHome_, enemyCreatureCanvasList);
    if (tfShake) {
        engine::DoKill(tfShake);
        tfShake->SetPosition({0, 0, 0});
    }
}

// Fills one row from its team and puts the cards at rest, whatever state the last fight left them
// in. The lists are matched by index; a missing canvas, death effect or home is skipped.
void ScreenInGameBattle::ShowSide(const BattleTeam& from, const std::vector<BattleUIItem*>& to,
                                  const std::vector<DeathCreatureEffect*>& deaths,
                                  const std::vector<BattleUIItemStatus*>& statuses,
                                  const std::vector<engine::Canvas*>& canvases,
                                  const std::vector<engine::Vec3>& homes) {
    for (size_t i = 0; i < to.size(); ++i) {
        BattleUIItem* mine = to[i];
        if (!mine) continue;
        engine::Transform* t = mine->transform();
        engine::DoKill(t);
        t->localScale = {1, 1, 1};
        if (i < homes.size()) t->localPosition = homes[i];
        SetOrder(canvases, int(i), kRestingOrder);
        // A slot that exists but is not filled still goes through Show, and only a missing slot is
        // cleared. Both count as not shown for the death effect.
        const BattleSlot* slot = from.At(int(i));
        const bool shown = slot && slot->filled;
        if (slot)
            mine->Show(*slot);
        else
            mine->Clear();
        if (DeathCreatureEffect* d = At(deaths, int(i))) d->Setup(!shown);
    }
    for (BattleUIItemStatus* s : statuses)
        if (s) s->Setup();
}

void ScreenInGameBattle::LoadPlayerData() {
    if (!manager) return;
    ShowSide(manager->PlayerTeam(), playerCreatureList, playerDeathEffect, playerCreatureStatusList,
             playerCreatureCanvasList, playerHome_);
}

void ScreenInGameBattle::LoadEnemyData() {
    if (!manager) return;
    ShowSide(manager->EnemyTeam(), enemyCreatureList, enemyDeathEffect, enemyCreatureStatusList,
             enemyCreatureCanvasList, enemyHome_);
}

void ScreenInGameBattle::EnableSubCanvas(bool isEnable) {
    if (playerHolder) playerHolder->gameObject->SetActive(isEnable);
    if (enemyHolder) enemyHolder->gameObject->SetActive(isEnable);
}

void ScreenInGameBattle::FadeHighlight() {
    for (engine::Image* img : {imgPlayerTurn, imgEnemyTurn}) {
        if (!img) continue;
        engine::DoKill(img);
        img->SetAlpha(0.f);
    }
}

void ScreenInGameBattle::StartBattle() {
    if (!isShowing || !manager) return;
    manager->StartBattle();
    // Comes before the early outcome below, so the statistics hear of the start before the end
    // even when the fight is decided at once.
    if (auto* stats = DataStatistics::Get()) stats->BeginFight(manager->playerTotalPower);
    if (manager->isEndGame) {
        // A side without any creature: decided before the first blow.
        SetText(txtTurn, "End Turn");
        // Everything but PlayerLost is shown as a win.
        ShowOutcome(manager->Outcome() != BattleOutcome::PlayerLost);
        return;
    }
    if (manager->isPlayerTurn) {
        SetText(txtTurn, "Your Turn");
        UpdateTurnUI(true);
    } else {
        SetText(txtTurn, "Enemy's Turn");
        UpdateTurnUI(false);
        CastEnemyTurn();
    }
}

void ScreenInGameBattle::UpdateTurnUI(bool isPlayerTurn) {
    engine::Image* on = isPlayerTurn ? imgPlayerTurn : imgEnemyTurn;
    engine::Image* off = isPlayerTurn ? imgEnemyTurn : imgPlayerTurn;
    // The end of the last turn is still fading both out: the side to move fades in instead,
    // while the side that moved keeps fading out from the turn's end (its delayed fade only
    // makes sure it ends at 0).
    if (on) {
        engine::DoKill(on);
        engine::DoFade(on, 1.f, kIndicatorSeconds);
    }
    if (off) engine::DoFade(off, 0.f, kIndicatorSeconds).SetDelay(kIndicatorSeconds);
    if (txtTutorial) {
        txtTutorial->gameObject->SetActive(isPlayerTurn);
        txtTutorial->text = kSelectCreature;
    }
}

void ScreenInGameBattle::EndTurn() {
    SetText(txtTurn, "End Turn");
    for (engine::Image* img : {imgPlayerTurn, imgEnemyTurn})
        if (img) engine::DoFade(img, 0.f, kIndicatorSeconds);
    // Also reached after the deciding blow: NextTurn then returns on isEndGame, and the banner
    // keeps its "End Turn".
    if (isShowing) NextTurn();
}

void ScreenInGameBattle::NextTurn() {
    if (!manager || manager->isEndGame) return;
    manager->NextTurn();
    if (manager->isPlayerTurn) {
        SetText(txtTurn, "Your Turn");
        UpdateTurnUI(true);
    } else {
        SetText(txtTurn, "Enemy Turn");
        UpdateTurnUI(false);
        CastEnemyTurn();
    }
}

void ScreenInGameBattle::CastEnemyTurn() {
    SetCover(true);
    // The move is chosen before the pause, and DoAnimBeAttacked reads its two indices from the
    // manager afterwards.
    if (!manager || !manager->ChooseEnemyMove()) {
        engine().log().Error("ScreenInGameBattle: the enemy has no move to make");
        return;
    }
    Later(kEnemyThinkSeconds, [this] { DoAnimBeAttacked(); });
}

// Tapping a card chooses it, tapping it again withdraws it. With card 0 chosen, a tap on 2 shrinks
// 0 to 1, grows 2 to 1.1 and stores 2; another tap on 2 shrinks it and stores -1.
void ScreenInGameBattle::OnPlayerCreatureClick(int index) {
    // Once the fight is decided nothing is chosen any more.
    if (!manager || !manager->isPlayerTurn || manager->isEndGame ||
        !manager->CanSelectPlayerCreature(index))
        return;
    BattleUIItem* card = At(playerCreatureList, index);
    if (!card) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomAnimalClick();
    HideHighlights(playerCreatureStatusList);
    if (index == manager->attackingCreatureIndex) {
        engine::DoScale(card->transform(), 1.f, kSelectSeconds);
        manager->SetAttackingCreature(-1);
        if (txtTutorial) txtTutorial->text = kSelectCreature;
        return;
    }
    if (BattleUIItem* previous = At(playerCreatureList, manager->attackingCreatureIndex))
        engine::DoScale(previous->transform(), 1.f, kSelectSeconds);
    engine::DoScale(card->transform(), kAttackerScale, kSelectSeconds)
        .OnComplete(Guarded([this, index] {
            // The growth takes 0.5 s, in which the player may already have attacked, withdrawn the
            // card or chosen another. A highlight put on then would be out of date.
            if (goCover && goCover->activeSelf()) return;
            if (manager->attackingCreatureIndex == index)
                Highlight(playerCreatureStatusList, index, true, kAttackerScale);
        }));
    manager->SetAttackingCreature(index);
    if (txtTutorial) txtTutorial->text = kSelectTarget;
}

void ScreenInGameBattle::OnEnemyCreatureClick(int index) {
    if (!manager || !manager->isPlayerTurn || manager->isEndGame ||
        !manager->CanSelectEnemyCreature(index))
        return;
    manager->SetTargetCreature(index);
    if (!manager->CanPlayerAttack()) return;
    Highlight(enemyCreatureStatusList, index, true, 1.f);
    // Raised at the tap, not at the flight, so that no second tap can change the attacker or
    // target during the launch delay.
    SetCover(true);
    Later(kLaunchDelay, [this] { DoAnimAttack(); });
}

// Counted from the tap on the enemy, the blow lands after 0.5 s of launch delay, 0.5 s of flight
// delay and 0.5 s of flight, 1.5 s in all; the way back takes 0.3 s. The return and the end of the
// turn hang on completions, not on timers of their own.
void ScreenInGameBattle::DoAnimAttack() {
    if (txtTutorial) txtTutorial->gameObject->SetActive(false);
    attackerIndex = manager->attackingCreatureIndex;
    targetIndex = manager->targetCreatureIndex;
    BattleUIItem* attacker = At(playerCreatureList, attackerIndex);
    BattleUIItem* target = At(enemyCreatureList, targetIndex);
    if (!attacker || !target) {
        engine().log().Error("ScreenInGameBattle: a blow without both cards");
        return;
    }
    SetOrder(playerCreatureCanvasList, attackerIndex, kLiftedOrder);
    Highlight(playerCreatureStatusList, attackerIndex, false, 1.f);
    Highlight(enemyCreatureStatusList, targetIndex, false, 1.f);
    // The return flight's goal, taken before the card moves. Both sides share this field, which
    // works because one blow ends before the next begins.
    cachedPos = attacker->transform()->position();
    engine::Transform* a = attacker->transform();
    engine::Transform* t = target->transform();
    const int from = attackerIndex;
    engine::DoMove(a, t->position(), kFlightSeconds)
        .SetEase(engine::Ease::InQuart)
        .SetDelay(kFlightDelay)
        .OnComplete(Guarded([this, a, t, from] {
            ShowBlow(*manager, damageUIController, t);
            Shake();
            engine::NewSequence(engine())
                .Append(engine::DoScale(t, 0.9f, 0.1f).SetEase(engine::Ease::OutQuart))
                .Append(engine::DoScale(t, 1.f, 0.3f).SetEase(engine::Ease::InQuart))
                .SetTarget(t);
            engine::DoMove(a, cachedPos, kReturnSeconds).OnComplete(Guarded([this, a, from] {
                // The row lies under tfShake, whose 0.3 s shake runs beside the 0.3 s return, so
                // the flight to cachedPos may end slightly off; the local home corrects that. The
                // unchecked index is valid while playerHome_ has one entry per card, as OnInit
                // made it.
                a->localPosition = playerHome_[size_t(from)];
                // Must come before EndTurn: it may end the game, and NextTurn looks at isEndGame
                // before it passes the turn.
                UpdateGamePower();
                HideHighlights(playerCreatureStatusList);
                for (BattleUIItem* other : playerCreatureList) {
                    if (!other || other->transform() == a) continue;
                    if (other->transform()->localScale.x > 1.f) {
                        engine::DoKill(other->transform());
                        engine::DoScale(other->transform(), 1.f, kSelectSeconds);
                    }
                }
                SetOrder(playerCreatureCanvasList, from, kRestingOrder);
                engine::DoScale(a, 1.f, kSelectSeconds);
                EndTurn();
                SetCover(false);
            }));
        }));
}

void ScreenInGameBattle::DoAnimBeAttacked() {
    // After a player's blow the cover is lowered right after EndTurn has queued this step, so it
    // is raised again here. Until then the turn check in the click handlers turns taps away.
    SetCover(true);
    attackerIndex = manager->attackingCreatureIndex;
    targetIndex = manager->targetCreatureIndex;
    BattleUIItem* attacker = At(enemyCreatureList, attackerIndex);
    BattleUIItem* target = At(playerCreatureList, targetIndex);
    if (!attacker || !target) {
        engine().log().Error("ScreenInGameBattle: a blow without both cards");
        return;
    }
    SetOrder(enemyCreatureCanvasList, attackerIndex, kLiftedOrder);
    engine::Transform* a = attacker->transform();
    engine::Transform* t = target->transform();
    const int from = attackerIndex;
    const int to = targetIndex;
    // At normal speed, counted from here, the attacker has grown at 1 + 0.5 = 1.5 s, the target
    // lights up at 2.5 s, the flight starts at 3 s and lands at 3.5 s. An aim wait above 1.5 s
    // would light the target after OnStart has cleared both highlights.
    engine::DoScale(a, kAttackerScale, kSelectSeconds)
        .SetDelay(kEnemyGrowDelay)
        .OnComplete(Guarded([this, from, to] {
            Highlight(enemyCreatureStatusList, from, true, kAttackerScale);
            Later(kEnemyAimSeconds,
                  [this, to] { Highlight(playerCreatureStatusList, to, true, 1.f); });
        }));
    cachedPos = a->position();
    engine::DoMove(a, t->position(), kFlightSeconds)
        .SetEase(engine::Ease::InQuart)
        .SetDelay(kEnemyFlightDelay)
        .OnStart(Guarded([this, from, to] {
            Highlight(enemyCreatureStatusList, from, false, 1.f);
            Highlight(playerCreatureStatusList, to, false, 1.f);
        }))
        .OnComplete(Guarded([this, a, t, from] {
            ShowBlow(*manager, damageUIController, t);
            Shake();
            engine::NewSequence(engine())
                .Append(engine::DoScale(t, 0.9f, 0.3f))
                .Append(engine::DoScale(t, 1.f, 0.1f))
                .SetTarget(t);
            // Unlike in the player's blow, powers and deaths show at impact. If this decides the
            // fight, the outcome's 3 s also start here, and the 0.3 s return and 1 s rest fit
            // inside them.
            UpdateGamePower();
            engine::DoMove(a, cachedPos, kReturnSeconds).OnComplete(Guarded([this, a, from] {
                a->localPosition = enemyHome_[size_t(from)];
                SetOrder(enemyCreatureCanvasList, from, kRestingOrder);
                engine::DoScale(a, 1.f, kSelectSeconds);
                Later(kEnemyRestSeconds, [this] {
                    EndTurn();
                    SetCover(false);
                });
            }));
        }));
}

void ScreenInGameBattle::Shake() {
    if (!tfShake) return;
    engine::DoKill(tfShake);
    tfShake->SetPosition({0, 0, 0});
    engine::DoShakePosition(tfShake, kShakeSeconds, kShakeStrength, 10, 90, false, true);
}

void ScreenInGameBattle::UpdateGamePower() {
    if (!manager) return;
    const BattleTeam& players = manager->PlayerTeam();
    const BattleTeam& enemies = manager->EnemyTeam();
    for (size_t i = 0; i < playerCreatureList.size(); ++i) {
        if (const BattleSlot* slot = players.At(int(i)); slot && playerCreatureList[i])
            playerCreatureList[i]->UpdatePower(slot->power.Power);
        if (const BattleSlot* slot = enemies.At(int(i)); slot && At(enemyCreatureList, int(i)))
            enemyCreatureList[i]->UpdatePower(slot->power.Power);
    }
    auto anyAlive = [](const std::vector<BattleUIItem*>& cards,
                       const std::vector<DeathCreatureEffect*>& deaths) {
        bool alive = false;
        for (size_t i = 0; i < cards.size(); ++i) {
            BattleUIItem* c = cards[i];
            // Slots that show no card count neither as alive nor as dead.
            if (!c || !c->CanShow()) continue;
            if (c->PowerData().Power > 0) {
                alive = true;
            } else if (DeathCreatureEffect* d = At(deaths, int(i))) {
                d->ShowEffect();
            }
        }
        return alive;
    };
    const bool playerAlive = anyAlive(playerCreatureList, playerDeathEffect);
    const bool enemyAlive = anyAlive(enemyCreatureList, enemyDeathEffect);
    // The player's row is checked first, so if neither side has a living card it counts as a loss.
    if (!playerAlive) {
        engine().log().Error("Show Lose Here");
        ShowLose();
        manager->EndGame();
    } else if (!enemyAlive) {
        engine().log().Error("Shiw win here");
        ShowWin();
        manager->EndGame();
    }
}

void ScreenInGameBattle::ShowWin() {
    ShowOutcome(true);
}
void ScreenInGameBattle::ShowLose() {
    ShowOutcome(false);
}

void ScreenInGameBattle::ShowOutcome(bool isWin) {
    // Counted when decided: a player who goes home during the outcome's pause keeps it.
    if (auto* stats = DataStatistics::Get()) stats->EndFight(isWin);
    SetCover(true);
    // Leaving during these 3 s drops the popup, as the guard then fails. OnHide stops this
    // screen's cards and pending steps before the popup opens.
    Later(kOutcomeSeconds, [this, isWin] {
        OnHide();
        auto* ui = UIManager::Instance();
        if (ui) ui->ShowPopup(PopupId::WinLose, handover::Outcome{isWin});
    });
}

void ScreenInGameBattle::OnBtnSettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Setting);
}

void ScreenInGameBattle::OnBtnHomeClick() {
    shell::PlayClick();
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::BackToHome);
}

void ScreenInGameBattle::Receive(const HandOver& what) {
    if (std::holds_alternative<handover::BackHome>(what)) OnBackHomeHandle();
}

void ScreenInGameBattle::OnBackHomeHandle() {
    UIManager::Instance()->SwitchScreen(this, ScreenId::Home);
}
