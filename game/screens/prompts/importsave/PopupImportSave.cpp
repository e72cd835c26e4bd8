/*
 * Turns a file dropped onto the window into an offer, and a confirmed offer into the player's new
 * progress. Update hands the file to Offer, which either keeps the parsed progress in pending_ and
 * asks, or calls Refuse. Confirm saves the current records, imports the pending ones into the
 * preference store, reloads the data objects and returns to Home. Cancel only drops what is
 * pending.
 */
#include "game/screens/prompts/importsave/PopupImportSave.h"

#include "engine/core/DroppedFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/ShareCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

namespace fs = std::filesystem;

namespace {

// Every data object reads what the preference store now holds, as at start-up, so none writes
// the replaced progress back.
void ReloadAllData(DataManager& data) {
    // Loading comes first; an object left without data gets a new record, and only then is it
    // initiated, so Initiate runs on filled data in both cases.
    for (GameData* d : data.gameDatasList) {
        if (!d) continue;
        d->LoadData();
        if (!d->HasData()) d->NewData();
        d->Initiate();
    }
}

}  // namespace

void PopupImportSave::Update() {
    auto* dropped = engine().Find<engine::DroppedFiles>();
    if (!dropped || dropped->empty()) return;
    // The whole batch is taken and only its last file is used; the others are not offered later.
    const auto files = dropped->TakeAll();
    Offer(files.back());
}

bool PopupImportSave::Offer(const fs::path& file) {
    std::string why;
    auto progress = SaveTransfer::ReadFile(file, why);
    if (!progress) {
        // An earlier offer still in pending_ is left as it was, together with its file name and
        // message.
        Refuse(file, why);
        return false;
    }
    pending_ = std::move(progress);
    // Kept because the log lines and a late refusal in OnBtnConfirmClick still need to name the
    // file.
    pendingFile_ = file;
    engine().log().Info("Import offered: " + file.string() + " holds " +
                        SaveTransfer::Summary(*pending_));
    if (txtMessage)
        txtMessage->text =
            SaveTransfer::Summary(*pending_) + ".\nReplace your current progress with it?";
    OnShow();
    return true;
}

void PopupImportSave::Refuse(const fs::path& file, const std::string& why) {
    // The reason is worded to follow the file's name. Confirm passes "was checked, but ...", which
    // the player reads as "Not imported: the file was checked, but ...".
    engine().log().Warning("Import refused: " + file.string() + " " + why + "; nothing changed");
    auto* ui = UIManager::Instance();
    if (!ui) return;
    // The message popup lies below the settings popup.
    if (PopupBase* setting = ui->Popup(PopupId::Setting);
        setting && setting->canvasGroup && setting->canvasGroup->blocksRaycasts)
        setting->OnHide();
    ui->ShowPopup(PopupId::Message, handover::Message{"Not imported: the file " + why + "."});
}

void PopupImportSave::OnShow() {
    PopupBase::OnShow();
    shell::PlaySound(AudioType::Popup);
    PopupAnimation::PopIn(board);
}

void PopupImportSave::OnHide() {
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupImportSave::OnBtnCancelClick() {
    shell::PlayClick();
    pending_.reset();
    OnHide();
}

void PopupImportSave::OnBtnConfirmClick() {
    shell::PlayClick();
    // Hiding leaves pending_ alone, so it can be taken afterwards. A second tap while the board
    // pops out finds it empty and does nothing.
    OnHide();
    if (!pending_) return;
    const SaveTransfer::Progress incoming = std::move(*pending_);
    pending_.reset();
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // The records in memory reach the store first, so the copy kept is what the player had.
    dm->SaveAllData();
    fs::path kept;
    std::string why;
    if (!SaveTransfer::Import(incoming, engine().Get<engine::PlayerPrefs>().store(),
                              shell::DataFolder(), engine().Get<engine::WallClock>().Now(), kept,
                              why)) {
        Refuse(pendingFile_, "was checked, but " + why);
        return;
    }
    // Must follow the import: until now the objects in memory still hold the old progress, and a
    // save from them would overwrite the new one.
    ReloadAllData(*dm);
    engine().log().Info(
        "Imported " + pendingFile_.string() +
        (kept.empty() ? std::string() : "; the progress before is kept in " + kept.string()));
    // The path is shown relative to the data folder with forward slashes: a copy at
    // data/old/a.json under folder data reads "old/a.json".
    engine().Get<engine::Services>().toast().ShowMessage(
        kept.empty() ? std::string("Progress imported")
                     : "Progress imported; the old one is in " +
                           kept.lexically_relative(shell::DataFolder()).generic_string());
    BackToHome();
}

void PopupImportSave::BackToHome() {
    auto* ui = UIManager::Instance();
    if (!ui) return;
    // The settings popup rereads the records, so its toggles, the audio and the haptics follow the
    // imported values.
    ui->HandTo(PopupId::Setting, handover::SettingsReloaded{});
    // Blocking raycasts is taken as the sign that a popup is open. This one is skipped because
    // Confirm has already started hiding it.
    for (PopupBase* p : ui->arrPopups)
        if (p && p != this && p->canvasGroup && p->canvasGroup->blocksRaycasts) p->OnHide();
    for (ScreenBase* s : ui->arrScreens)
        if (s && s->isShowing) s->OnHide();
    // Home comes last, after any showing screen was hidden, itself included, so it is shown anew
    // on the imported data.
    ui->ShowScreen(ScreenId::Home);
}
