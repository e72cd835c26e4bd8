/*
 * Keeps the music, sound and vibration switches in step with the user record, the audio manager
 * and the haptics service. After a short delay the stored settings are read once and pushed to the
 * toggles and services. From then on each button flips the stored flag, saves it, and updates the
 * toggle and the service. Without a user record nothing is changed.
 */
#include "game/screens/prompts/PopupSetting.h"

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/PopupAnimation.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ToggleController.h"

namespace {

// Null both when there is no data manager and when it holds no user data, so callers need one
// check.
DataUser* User() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

void PlaySound(AudioType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(type);
}

void SetLook(ToggleController* toggle, bool on) {
    if (toggle) toggle->ChangeState(on);
}

}  // namespace

void PopupSetting::OnInit() {
    PopupBase::OnInit();
    StartRoutine(IELoadUserSetting());
}

// OnInit returns before this has run: the toggles and services keep their earlier state until the
// wait is over.
engine::Routine PopupSetting::IELoadUserSetting() {
    co_await engine::WaitForSeconds(kLoadDelaySeconds);
    DataUser* user = User();
    if (!user) {
        engine().log().Error("PopupSetting: no user record, the settings stay as they are");
        co_return;
    }
    // A reference into the live record, not a copy; this routine only reads it and saves nothing.
    const DataSaveUser& d = user->dataSave;
    SetLook(musicToggle, d.isMusicOn);
    SetLook(soundToggle, d.isSoundOn);
    SetLook(vibrateToggle, d.isVibrationOn);
    if (auto* audio = AudioManager::Instance()) {
        audio->SetMusic(d.isMusicOn);
        audio->SetSound(d.isSoundOn);
    }
    engine().Get<engine::HapticsService>().SetEnabled(d.isVibrationOn);
}

void PopupSetting::OnShow() {
    PopupBase::OnShow();
    PlaySound(AudioType::Popup);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    PopupAnimation::PopIn(board);
}

void PopupSetting::OnHide() {
    // The base hide and the raycaster switch-off are left to PopOut's callback, so the popup may
    // still be up when this returns.
    PopupAnimation::PopOut(board, [this] {
        PopupBase::OnHide();
        if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    });
}

void PopupSetting::OnBtnMusicClick() {
    PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    // The new value comes from the record, not from the toggle's look, so the record decides if
    // the two ever differ.
    bool on = !user->dataSave.isMusicOn;
    user->dataSave.isMusicOn = on;
    user->SaveData();
    SetLook(musicToggle, on);
    if (auto* audio = AudioManager::Instance()) audio->SetMusic(on);
}

void PopupSetting::OnBtnSoundClick() {
    // Asked for before the setting changes, so the click falls under the old sound setting: a tap
    // that turns sounds off still requests its click while they are on.
    PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    bool on = !user->dataSave.isSoundOn;
    user->dataSave.isSoundOn = on;
    user->SaveData();
    SetLook(soundToggle, on);
    if (auto* audio = AudioManager::Instance()) audio->SetSound(on);
}

void PopupSetting::OnBtnVibrationClick() {
    PlaySound(AudioType::Click);
    DataUser* user = User();
    if (!user) return;
    bool on = !user->dataSave.isVibrationOn;
    user->dataSave.isVibrationOn = on;
    user->SaveData();
    SetLook(vibrateToggle, on);
    engine().Get<engine::HapticsService>().SetEnabled(on);
}

void PopupSetting::OnBtnExitClick() {
    PlaySound(AudioType::Popup);
    OnHide();
}
