#pragma once
#include "engine/core/Routine.h"
#include "game/shell/PopupBase.h"

class ToggleController;
namespace engine {
class Button;
class GraphicRaycaster;
class Transform;
}  // namespace engine

// Music, sound and vibration switches. Each press is saved at once; the saved settings are
// applied to the audio and haptics services shortly after the game scene starts.
class PopupSetting : public PopupBase {
public:
    engine::Transform* board = nullptr;
    ToggleController* musicToggle = nullptr;
    ToggleController* soundToggle = nullptr;
    ToggleController* vibrateToggle = nullptr;
    engine::Button* btnExit = nullptr;
    engine::Button* btnMusic = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnVibration = nullptr;
    engine::GraphicRaycaster* graphicRaycaster = nullptr;

    static constexpr float kLoadDelaySeconds = 0.1f;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // The user record was replaced (SettingsReloaded): the switches read it again.
    void Receive(const HandOver& what) override;

    engine::Routine IELoadUserSetting();
    // Puts the saved switches on the toggles, the audio and the haptics.
    void ApplyUserSettings();

    void OnBtnMusicClick();
    void OnBtnSoundClick();
    void OnBtnVibrationClick();
    void OnBtnExitClick();
    // Writes the whole progress to a file in the data folder.
    void OnBtnExportClick();
    // Says how a save file comes in: dropped onto the window.
    void OnBtnImportClick();
    // Opens the statistics over the settings.
    void OnBtnStatisticsClick();

    // The quick mute key (M): while anything plays, music and sounds both go off; when both
    // are off, both come back. Saved and shown on the switches like a press of each.
    void ToggleMute();
    void Update() override;
};
