#include "engine/services/desktop/DesktopInAppReview.h"

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Button* PanelButton(GameObject* parent, const char* name, const char* label, Vec2 pos,
                    Color color) {
    GameObject* go = DesktopAdPanel::MakeBox(parent, name, pos, {330, 130}, color);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = go->GetComponent<Image>();
    DesktopAdPanel::MakeLabel(go, "label", label, {0, 0}, {310, 110}, 50);
    return button;
}

}  // namespace

DesktopInAppReview::~DesktopInAppReview() {
    if (GameObject* go = panel_.Get()) engine_.Destroy(go);
}

std::shared_ptr<ReviewOperation> DesktopInAppReview::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    op->Complete(0, ReviewTicket{nextTicket_++});
    return op;
}

std::shared_ptr<ReviewOperation> DesktopInAppReview::LaunchReviewFlow(const ReviewTicket&) {
    // A second launch while the panel is up takes it over; the first one is answered now.
    if (launch_) Answer(false);
    launch_ = std::make_shared<ReviewOperation>();

    GameObject* root =
        DesktopAdPanel::MakeLayer(engine_, "ReviewPanel", DesktopAdPanel::kPanelOrder);
    // The backdrop takes every pointer event, as the store's dialog keeps the game below.
    DesktopAdPanel::MakeBox(root, "reviewBackdrop", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.55f});
    GameObject* box =
        DesktopAdPanel::MakeBox(root, "reviewBox", {0, 0}, {880, 560}, Color::Hex(0xf7f4ee));
    Text* title = DesktopAdPanel::MakeLabel(box, "txtReviewTitle", "Review Chimera Lab", {0, 170},
                                            {800, 100}, 60);
    title->color = Color::Hex(0x2b2d42);
    title->bold = true;
    Text* note = DesktopAdPanel::MakeLabel(box, "txtReviewNote",
                                           "Your review helps other players find the game.",
                                           {0, 40}, {800, 120}, 40);
    note->color = Color::Hex(0x55586a);
    std::weak_ptr<char> alive = life_;
    PanelButton(box, "btnReviewSubmit", "Submit", {180, -160}, Color::Hex(0x2fa83a))
        ->onClick.AddListener([this, alive] {
            if (!alive.expired()) Answer(true);
        });
    PanelButton(box, "btnReviewDismiss", "Not now", {-180, -160}, Color::Hex(0x8d95a5))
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
    if (auto op = std::move(launch_)) op->Complete(0);
    launch_.reset();
}

}  // namespace engine
