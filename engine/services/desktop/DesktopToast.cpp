/*
 * Shows one message at a time: ShowMessage clears the previous strip and its timer, draws a new
 * one and starts a timer that removes it.
 */
#include "engine/services/desktop/DesktopToast.h"

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// The pending call captures this, so it must not outlive the object.
DesktopToast::~DesktopToast() {
    if (timer_) engine_.CancelDelayedCall(timer_);
}

void DesktopToast::Remove() {
    if (GameObject* go = current_.Get()) engine_.Destroy(go);
    current_.Reset();
}

void DesktopToast::ShowMessage(const std::string& message) {
    engine_.log().Info("Toast: " + message);
    Remove();
    // Otherwise the old timer would remove the new strip early: with messages at 0 and 1.5
    // seconds, the second would vanish after half a second.
    if (timer_) engine_.CancelDelayedCall(timer_);

    GameObject* root = DesktopAdPanel::MakeLayer(engine_, "Toast", DesktopAdPanel::kToastOrder);
    GameObject* strip = DesktopAdPanel::MakeBox(root, "toastBox", {0, -620}, {860, 130},
                                                Color{0.1f, 0.1f, 0.12f, 0.88f});
    strip->GetComponent<Image>()->raycastTarget = false;  // a toast never takes the pointer
    Text* label = DesktopAdPanel::MakeLabel(strip, "txtToast", message, {0, 0}, {820, 110}, 44);
    label->raycastTarget = false;
    current_ = root->GetHandle();
    timer_ = engine_.DelayedCall(
        kSeconds,
        [this] {
            // The call has run, so its id must not be cancelled later; 0 means no timer.
            timer_ = 0;
            Remove();
        },
        true);
}

}  // namespace engine
