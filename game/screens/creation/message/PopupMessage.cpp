#include "game/screens/creation/message/PopupMessage.h"

#include "engine/ui/Text.h"
#include "game/shell/effects/PopupAnimation.h"
#include "game/shell/AudioManager.h"

void PopupMessage::SetMessage(const std::string& message) {
    if (txtMessage) txtMessage->text = message;
}

void PopupMessage::Receive(const HandOver& what) {
    if (auto* message = std::get_if<handover::Message>(&what)) SetMessage(message->text);
}

void PopupMessage::OnShow() {
    PopupBase::OnShow();
    PopupAnimation::PopIn(board);
}

void PopupMessage::OnHide() {
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupMessage::OnBtnCloseClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
    OnHide();
}
