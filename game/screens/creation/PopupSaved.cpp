#include "game/screens/creation/PopupSaved.h"

#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/PopupAnimation.h"
#include "game/screens/creation/ScreenResult.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"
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
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
    auto close = [this] { OnHide(); };
    if (auto* ads = AdsManager::instance())
        ads->ShowAdUnit(close, "save_ok", {}, false);
    else
        close();
}

void PopupSaved::HandOverTutorial() {
    auto* dm = DataManager::Instance();
    auto* user = dm ? dm->GetData<DataUser>() : nullptr;
    auto* ui = UIManager::Instance();
    auto* result = ui ? ui->GetScreen<ScreenResult>() : nullptr;
    // The hide that the screen manager runs at start-up closes the popup too; the hidden
    // result screen's buttons get no pointer then.
    if (!user || !result || !result->isShowing) return;
    switch (user->dataSave.TutorialStep) {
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
