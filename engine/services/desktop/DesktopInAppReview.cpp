/*
 * Plays the store's review flow on screen. A request completes at once with a new ticket; a launch
 * opens a panel and returns an operation that stays pending until Answer completes it, from a
 * button or from a second launch. launch_ and panel_ go together: a launch sets both and Answer
 * clears both. The choice goes no further than lastSubmitted and the log.
 */
#include "engine/services/desktop/DesktopInAppReview.h"

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// The panel's layer survives scene changes, so it has to be removed here.
DesktopInAppReview::~DesktopInAppReview() {
    if (GameObject* go = panel_.Get()) engine_.Destroy(go);
}

std::shared_ptr<ReviewOperation> DesktopInAppReview::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    // Already done when the caller receives it, so the first poll succeeds.
    op->Complete(0, ReviewTicket{nextTicket_++});
    return op;
}

std::shared_ptr<ReviewOperation> DesktopInAppReview::LaunchReviewFlow(const ReviewTicket&) {
    // A second launch while the panel is up takes it over; the first one is answered now.
    if (launch_) Answer(false);
    // Shared with the caller, whose copy stays valid after Answer lets go of this one.
    launch_ = std::make_shared<ReviewOperation>();

    GameObject* root =
        DesktopAdPanel::MakeLayer(engine_, "ReviewPanel", DesktopAdPanel::kPanelOrder);
    // The backdrop takes every pointer event, as the store's dialog keeps the game below.
    DesktopAdPanel::MakeSpriteBox(root, "reviewBackdrop", {0, 0}, {1080, 1920}, style_.cover,
                                  Color{0, 0, 0, 0.55f});
    GameObject* box = DesktopAdPanel::MakeSpriteBox(root, "reviewBox", {0, 0}, {880, 560},
                                                    style_.dialogBoard, Color::Hex(0xf7f4ee));
    Text* title = DesktopAdPanel::MakeLabel(box, "txtReviewTitle", "Review Chimera Lab", {0, 170},
                                            {800, 100}, 60);
    title->color = style_.titleInk;
    title->bold = true;
    Text* note = DesktopAdPanel::MakeLabel(box, "txtReviewNote",
                                           "Your review helps other players find the game.",
                                           {0, 40}, {800, 120}, 40);
    note->color = style_.textInk;
    // Both buttons capture this; the token turns a late click into nothing once this object is
    // gone.
    std::weak_ptr<char> alive = life_;
    // Positions are relative to the box: at 180 and -180, each 330 wide, the buttons leave a gap
    // of 30.
    DesktopAdPanel::MakeButton(box, "btnReviewSubmit", "Submit", {180, -160}, {330, 130}, 50,
                               style_.primaryButton, Color::Hex(0x2fa83a), style_)
        ->onClick.AddListener([this, alive] {
            if (!alive.expired()) Answer(true);
        });
    DesktopAdPanel::MakeButton(box, "btnReviewDismiss", "Not now", {-180, -160}, {330, 130}, 50,
                               style_.secondaryButton, Color::Hex(0x8d95a5), style_)
        ->onClick.AddListener([this, alive] {
            if (!alive.expired()) Answer(false);
        });
    panel_ = root->GetHandle();
    return launch_;
}

void DesktopInAppReview::Answer(bool submitted) {
    lastSubmitted = submitted;
    engine_.log().Info(submitted ? "Review panel: submitted" : "Review panel: dismissed");
    if (GameObject* go = panel_.Get()) engine_.Destroy(go);
    panel_.Reset();
    // Moved out first, so launch_ is already empty when the operation completes. Both answers
    // report 0, so the caller cannot tell a submitted review from a dismissed one.
    if (auto op = std::move(launch_)) op->Complete(0);
    launch_.reset();
}

}  // namespace engine
