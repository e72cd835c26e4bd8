#include "game/screens/creation/message/PopupMessage.h"

#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

void PopupMessage::SetMessage(const std::string& message) {
    if (txtMessage) txtMessage->text = message;
}

void PopupMessage::OnInit() {
    PopupBase::OnInit();
    // Every save of the player's progress goes through the data manager; a failed one is
    // told here, whichever screen made it.
    if (auto* dm = DataManager::Instance())
        dm->onSaveFailed = [this](const engine::SaveResult& r) { ShowSaveFailed(r.reason); };
}

void PopupMessage::OnDestroy() {
    if (auto* dm = DataManager::Instance()) dm->onSaveFailed = nullptr;
}

void PopupMessage::ShowSaveFailed(const std::string& reason) {
    SetMessage("Could not save your progress: " + reason +
               ". It will be saved again on your next change.");
    // Already up: the newer reason replaces the text, with no second pop-in.
    if (shown_) return;
    if (auto* ui = UIManager::Instance()) ui->ShowPopup(PopupId::Message);
}

void PopupMessage::Receive(const HandOver& what) {
    if (auto* message = std::get_if<handover::Message>(&what)) SetMessage(message->text);
}

void PopupMessage::OnShow() {
    shown_ = true;
    PopupBase::OnShow();
    PopupAnimation::PopIn(board);
}

void PopupMessage::OnHide() {
    shown_ = false;
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupMessage::OnBtnCloseClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
    OnHide();
}
