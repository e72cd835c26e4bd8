/*
 * Confirms a save and passes the tutorial on when the popup has closed. The OK button leads
 * through an interstitial to OnHide, and only the end of the pop-out runs the base hide and then
 * HandOverTutorial.
 */
#include "game/screens/creation/PopupSaved.h"

#include "game/data/DataUser.h"
#include "game/screens/creation/PopupAnimation.h"
#include "game/screens/creation/ScreenResult.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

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
    DataUser* user = shell::User();
    auto* ui = UIManager::Instance();
    auto* result = ui ? ui->GetScreen<ScreenResult>() : nullptr;
    // The hide that the screen manager runs at start-up closes the popup too; the hidden
    // result screen's buttons get no pointer then.
    if (!user || !result || !result->isShowing) return;
    // The last finished step picks the next button: battle after isDone3CreateMoreTutorial, create
    // after isDone2SaveTutorial. At other steps no pointer is placed.
    switch (user->TutorialStep()) {
        case TutorialStepEnum::isDone3CreateMoreTutorial:
            result->ShowTutorialAtBattle();
            break;
        case TutorialStepEnum::isDone2SaveTutorial:
            result->ShowTutorialAtCreate();
            break;
        default:
            break;
    }
}
