/*
 * Keeps three things in step for music, sound and vibration: the user record, the toggle's look
 * and the running service. ApplyUserSettings pushes the record outwards, once after start-up and
 * again when a SettingsReloaded hand-over arrives. The switch buttons and ToggleMute go the other
 * way round, changing the record first and then the look and the service. Without a user record
 * none of them changes a setting.
 */
#include "game/screens/prompts/setting/PopupSetting.h"

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/data/DataUser.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/ShareCalls.h"
#include "game/shell/ToggleController.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

namespace {

void SetLook(ToggleController* toggle, bool on) {
    if (toggle) toggle->ChangeState(on);
}

}  // namespace

void PopupSetting::OnInit() {
    PopupBase::OnInit();
    StartRoutine(IELoadUserSetting());
}

engine::Routine PopupSetting::IELoadUserSetting() {
    co_await engine::WaitForSeconds(kLoadDelaySeconds);
    ApplyUserSettings();
}

// Kept apart from the delayed routine so Receive can apply the settings at once. It only reads the
// record, so running it again is harmless to the stored values.
void PopupSetting::ApplyUserSettings() {
    DataUser* user = shell::User();
    if (!user) {
        engine().log().Error("PopupSetting: no user record, the settings stay as they are");
        return;
    }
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
    shell::PlaySound(AudioType::Popup);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    PopupAnimation::PopIn(board);
}

void PopupSetting::OnHide() {
    // PopupBase::OnHide must be named in full here; a plain OnHide() would call this override
    // again and start another pop-out.
    PopupAnimation::PopOut(board, [this] {
        PopupBase::OnHide();
        if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    });
}

void PopupSetting::OnBtnMusicClick() {
    shell::PlaySound(AudioType::Click);
    DataUser* user = shell::User();
    if (!user) return;
    // The record is the source of the new value; the toggle's look is only an output.
    bool on = !user->HasMusic();
    user->SetMusic(on);
    SetLook(musicToggle, on);
    if (auto* audio = AudioManager::Instance()) audio->SetMusic(on);
}

void PopupSetting::OnBtnSoundClick() {
    shell::PlaySound(AudioType::Click);
    DataUser* user = shell::User();
    if (!user) return;
    bool on = !user->HasSound();
    user->SetSound(on);
    SetLook(soundToggle, on);
    if (auto* audio = AudioManager::Instance()) audio->SetSound(on);
}

void PopupSetting::OnBtnVibrationClick() {
    shell::PlaySound(AudioType::Click);
    DataUser* user = shell::User();
    if (!user) return;
    bool on = !user->HasVibration();
    user->SetVibration(on);
    SetLook(vibrateToggle, on);
    engine().Get<engine::HapticsService>().SetEnabled(on);
}

void PopupSetting::OnBtnExitClick() {
    shell::PlaySound(AudioType::Popup);
    OnHide();
}

void PopupSetting::OnBtnExportClick() {
    shell::PlayClick();
    shell::ExportProgress();
}

// Only tells the player what to do. The import itself begins in PopupImportSave::Update, once a
// file has been dropped.
void PopupSetting::OnBtnImportClick() {
    shell::PlayClick();
    // The message popup lies below this one.
    OnHide();
    if (auto* ui = UIManager::Instance())
        ui->ShowPopup(PopupId::Message,
                      handover::Message{"Drop a save file (.json) onto the window to import it."});
}

// PopupImportSave sends this after reloading the data objects, so the record read here already
// holds the imported settings. Other kinds of hand-over are ignored.
void PopupSetting::Receive(const HandOver& what) {
    if (std::holds_alternative<handover::SettingsReloaded>(what)) ApplyUserSettings();
}

void PopupSetting::ToggleMute() {
    DataUser* user = shell::User();
    if (!user) return;
    // One key drives two settings: if either is on, both go off; only when both are off do both
    // come on. Music on with sound off therefore gives off for both, and the next press turns both
    // on.
    const bool on = !(user->HasMusic() || user->HasSound());
    // Only a setting that differs is written. With music on and sound off, the first press writes
    // music alone.
    if (user->HasMusic() != on) user->SetMusic(on);
    if (user->HasSound() != on) user->SetSound(on);
    // The looks and the audio manager get both values regardless, which brings them back in line
    // with the record.
    SetLook(musicToggle, on);
    SetLook(soundToggle, on);
    if (auto* audio = AudioManager::Instance()) {
        audio->SetMusic(on);
        audio->SetSound(on);
    }
    engine().log().Info(on ? "Music and sounds on" : "Music and sounds muted");
}

void PopupSetting::Update() {
    // Reacts to the press, not to the key being held, so one press flips the mute once.
    if (engine().input().GetKeyDown(engine::KeyCode::M)) ToggleMute();
}

void PopupSetting::OnBtnStatisticsClick() {
    shell::PlayClick();
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Statistics);
}
