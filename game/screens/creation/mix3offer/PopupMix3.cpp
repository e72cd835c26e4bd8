#include "game/screens/creation/mix3offer/PopupMix3.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

void PopupMix3::OnShow() {
    PopupBase::OnShow();
    isOpen_ = true;
    shell::PlaySound(AudioType::Popup);
    PopupAnimation::PopIn(board);
    if (goADS) goADS->SetActive(engine().Get<engine::PlayerPrefs>().HasKey(kFirstTimePlay));
}

void PopupMix3::OnHide() {
    isOpen_ = false;
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupMix3::OnBtnPlayClick() {
    if (!isOpen_) return;
    shell::PlaySound(AudioType::Popup);
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    if (prefs.HasKey(kFirstTimePlay)) {
        shell::AfterRewardVideo(
            kPlacement, [this] { EnterMode(true); }, [this] { rewardEarned_ = true; });
        return;
    }
    // Written before the advertisement, so even an interstitial that never shows makes every
    // later Play a rewarded one.
    prefs.SetInt(kFirstTimePlay, 1);
    prefs.Save();
    shell::AfterInterstitial(kPlacement, [this] { EnterMode(false); });
}

void PopupMix3::OnBtnCloseClick() {
    if (!isOpen_ || rewardEarned_) return;
    shell::PlaySound(AudioType::Popup);
    shell::AfterInterstitial(kPlacement, [this] {
        shell::AdsDone();
        OnHide();
        MarkAnswered();
    });
}

void PopupMix3::MarkAnswered() {
    auto& prefs = engine().Get<engine::PlayerPrefs>();
    if (prefs.GetInt(FirstTimeMix3, 0) == 0) prefs.SetInt(FirstTimeMix3, 1);
}

void PopupMix3::EnterMode(bool earned) {
    rewardEarned_ = false;
    if (!isOpen_ && !earned) {
        engine().log().Info("PopupMix3 closed before its advertisement ended; the mode stays shut");
        return;
    }
    shell::AdsDone();
    if (isOpen_) OnHide();
    MarkAnswered();
    // The mode takes the place of the screen on show now (the result or the home screen, or
    // whatever the player reached while an advertisement ran), so one screen is on show.
    UIManager::Instance()->SwitchFromShown(ScreenId::InGameMix3);
}
