/*
 * Shows one message on a board that pops in and out; the base hide waits for the end of the
 * pop-out, so it does not cut the shrinking short.
 */
#include "game/screens/creation/PopupMessage.h"

#include "engine/ui/Text.h"
#include "game/screens/creation/PopupAnimation.h"
#include "game/shell/AudioManager.h"

void PopupMessage::SetMessage(const std::string& message) {
    if (txtMessage) txtMessage->text = message;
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
