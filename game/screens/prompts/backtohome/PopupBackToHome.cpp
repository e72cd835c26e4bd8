#include "game/screens/prompts/backtohome/PopupBackToHome.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/DataStatistics.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

void TwoSteps(engine::Transform* board, float from, float firstSeconds, float to,
              float secondSeconds, std::function<void()> then) {
    engine::DoKill(board);
    board->localScale = {from, from, from};
    engine::Sequence seq = engine::NewSequence(board->gameObject->engine());
    seq.Append(engine::DoScale(board, PopupBackToHome::kPeakScale, firstSeconds))
        .Append(engine::DoScale(board, to, secondSeconds))
        .SetTarget(board);
    if (then) seq.OnComplete(std::move(then));
}

}  // namespace

void PopupBackToHome::OnShow() {
    PopupBase::OnShow();
    if (board) TwoSteps(board, 0.f, kGrowSeconds, 1.f, kSettleSeconds, {});
}

void PopupBackToHome::PopOut(std::function<void()> then) {
    auto done = [this, then = std::move(then)] {
        OnHide();
        if (then) then();
    };
    if (!board) {
        done();
        return;
    }
    TwoSteps(board, 1.f, kSwellSeconds, 0.f, kShrinkSeconds, std::move(done));
}

void PopupBackToHome::OnBtnCancelClick() {
    shell::PlayClick();
    shell::AfterInterstitial("no_back", [this] { PopOut({}); });
}

void PopupBackToHome::OnBtnConfirmClick() {
    shell::PlayClick();
    shell::AfterInterstitial("yes_back", [this] {
        PopOut([] {
            auto* ui = UIManager::Instance();
            if (!ui) return;
            // The fight may have ended while the question was up: Confirm then leaves the
            // outcome popup that is on show now; else the battle screen decides how it goes
            // home (not at all once the player has left it).
            PopupBase* outcome = ui->Popup(PopupId::WinLose);
            if (outcome && outcome->canvasGroup && outcome->canvasGroup->alpha > 0.f &&
                outcome->canvasGroup->blocksRaycasts) {
                ui->SwitchScreen(outcome, ScreenId::Home);
                return;
            }
            // "This fight will not count": neither won nor lost, only left.
            if (auto* stats = DataStatistics::Get()) stats->LeaveFight();
            ui->HandTo(ScreenId::InGameBattle, handover::BackHome{});
        });
    });
}
