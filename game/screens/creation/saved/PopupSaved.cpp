/*
 * Closing runs as a chain: OK plays the click, the interstitial step then calls OnHide, and the
 * base hide and the tutorial hand-over wait until the board has popped out.
 */
#include "game/screens/creation/saved/PopupSaved.h"

#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

void PopupSaved::OnShow() {
    PopupBase::OnShow();
    PopupAnimation::PopIn(board);
}

void PopupSaved::OnHide() {
    PopupAnimation::PopOut(board, [this] {
        PopupBase::OnHide();
        HandOverTutorial();
    });
}

void PopupSaved::OnBtnOkClick() {
    shell::PlayClick();
    shell::AfterInterstitial("save_ok", [this] { OnHide(); });
}

void PopupSaved::HandOverTutorial() {
    if (auto* ui = UIManager::Instance())
        ui->HandTo(ScreenId::Result, handover::TutorialAfterSave{});
}
