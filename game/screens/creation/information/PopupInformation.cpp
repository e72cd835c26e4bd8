/*
 * Shows a creature's description and skill texts in an animated popup. The texts arrive through a
 * hand-over or a direct SetData call, are tidied by TrimAfterMarker and put in the scroll view.
 * Closing goes through the ads manager when there is one, then pops the board out before the base
 * class hides the popup.
 */
#include "game/screens/creation/information/PopupInformation.h"

#include "engine/core/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalItem.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/effects/PopupAnimation.h"

// For example, "a>" followed by four spaces and "b" becomes "a>" with two spaces and "b": the
// search resumes after the whole marker, so the remaining spaces are not matched again.
std::string PopupInformation::TrimAfterMarker(const std::string& text) {
    static constexpr std::string_view kMarker = ">  ";
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, from)) {
        out.append(text, from, at - from);
        out.push_back('>');
        from = at + kMarker.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

void PopupInformation::SetData(const Mix2AnimalItem* data, bool fromCollection) {
    openFromCollection = fromCollection;
    // Without a record the earlier texts stay, though the collection flag is already updated.
    if (!data) {
        engine().log().Error("PopupInformation: no creature to show");
        return;
    }
    if (txtDescription) txtDescription->text = TrimAfterMarker(data->Info.Description);
    if (txtSkill) txtSkill->text = TrimAfterMarker(data->Info.Skill);
}

void PopupInformation::Receive(const HandOver& what) {
    // A hand-over of any other kind is ignored.
    if (auto* texts = std::get_if<handover::CreatureTexts>(&what))
        SetData(texts->creature, texts->fromCollection);
}

void PopupInformation::OnShow() {
    PopupBase::OnShow();
    PopupAnimation::PopIn(board, [this] {
        if (scroll) scroll->SetVerticalNormalizedPosition(1.f);
    });
}

void PopupInformation::OnHide() {
    // The base hide waits for the animation's callback; called at once, it would cut the pop-out
    // short.
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupInformation::OnBtnCloseClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
    if (openFromCollection) openFromCollection = false;
    auto close = [this] { OnHide(); };
    if (auto* ads = AdsManager::instance())
        ads->ShowAdUnit(close, "close_infor", {}, false);
    else
        close();
}
