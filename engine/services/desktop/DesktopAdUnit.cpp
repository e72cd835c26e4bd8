/*
 * Gives simulated advertisements a visible form on the desktop. The base class keeps the load and
 * show state; OnStateChanged compares it with view_, the handle of the layer now on screen, and
 * builds or removes a layer to match. A banner is a plain strip, while the other formats get a
 * panel whose countdown and close button call back into the unit.
 */
#include "engine/services/desktop/DesktopAdUnit.h"

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

DesktopAdUnit::DesktopAdUnit(Engine& engine, AdFormat format, HouseAdSupplier supplier)
    : SimulatedAdUnit(engine, format, "house"), supplier_(std::move(supplier)) {
    fill = true;
    loadSeconds = 1.0;
    coversInput = false;  // the panel's backdrop takes the pointers, and its button one
    revenuePerImpression = 0.001;
    if (format == AdFormat::AppOpen) countdownSeconds = 3.f;
}

void DesktopAdUnit::OnStateChanged() {
    // A banner needs to be both switched on and loaded; a full-screen advertisement follows
    // IsShowing alone.
    const bool wanted = format() == AdFormat::Banner ? IsShowing() && IsReady() : IsShowing();
    // Testing view_ as well makes repeated notifications harmless: a layer is neither built twice
    // nor removed twice.
    if (wanted && !view_) {
        if (format() == AdFormat::Banner)
            BuildBanner();
        else
            BuildPanel();
    } else if (!wanted && view_) {
        RemoveView();
    }
}

void DesktopAdUnit::RemoveView() {
    // The handle can outlive its object, so Get is tested before Destroy.
    if (GameObject* go = view_.Get()) engine_.Destroy(go);
    view_.Reset();
}

void DesktopAdUnit::BuildBanner() {
    GameObject* root = DesktopAdPanel::MakeLayer(engine_, "AdBanner", DesktopAdPanel::kBannerOrder);
    // Measured from the centre, the strip covers y from -960 to -840, the bottom edge of the
    // 1920-high layout.
    GameObject* strip =
        DesktopAdPanel::MakeBox(root, "bannerStrip", {0, -900}, {1080, 120}, Color::Hex(0x2b2d42));
    // Without a supplier the empty HouseAd leaves out the picture and the text reads "Collect them
    // all!".
    HouseAd ad = supplier_ ? supplier_() : HouseAd{};
    DesktopAdPanel::MakeLabel(strip, "txtBanner",
                              "Collect " + (ad.title.empty() ? "them all" : ad.title) + "!",
                              {60, 0}, {900, 100}, 40);
    if (!ad.picture.empty()) {
        GameObject* pic =
            DesktopAdPanel::MakeBox(strip, "imgBanner", {-470, 0}, {100, 100}, Color::White());
        pic->GetComponent<Image>()->SetSprite(ad.picture);
        pic->GetComponent<Image>()->preserveAspect = true;
    }
    view_ = root->GetHandle();
}

void DesktopAdUnit::BuildPanel() {
    const bool appOpen = format() == AdFormat::AppOpen;
    GameObject* root = DesktopAdPanel::MakeLayer(engine_, appOpen ? "AdAppOpen" : "AdFullScreen",
                                                 DesktopAdPanel::kPanelOrder);
    // The backdrop takes every pointer event, so the game below cannot be touched.
    DesktopAdPanel::MakeBox(root, "adBackdrop", {0, 0}, {1080, 1920}, Color::Hex(0x14121f, 0.96f));
    HouseAd ad = supplier_ ? supplier_() : HouseAd{};
    std::string heading = format() == AdFormat::Rewarded
                              ? "Watch to unlock"
                              : (appOpen ? "Welcome back" : "Meet a new creature");
    DesktopAdPanel::MakeLabel(root, "txtAdHeading", heading, {0, 700}, {1000, 120}, 60);
    if (!ad.picture.empty()) {
        GameObject* pic =
            DesktopAdPanel::MakeBox(root, "imgAd", {0, 150}, {720, 720}, Color::White());
        auto* img = pic->GetComponent<Image>();
        img->SetSprite(ad.picture);
        img->preserveAspect = true;
        img->raycastTarget = false;
    }
    DesktopAdPanel::MakeLabel(root, "txtAdTitle", ad.title.empty() ? "A new creature" : ad.title,
                              {0, -330}, {1000, 120}, 64);
    DesktopAdPanel::MakeLabel(root, "txtAdNote", "House advertisement", {0, -430}, {1000, 80}, 36);

    auto* panel = root->AddComponent<DesktopAdPanel>();
    panel->countdown = countdownSeconds;
    // Starts empty; the panel's first Update writes the number.
    panel->txtCountdown =
        DesktopAdPanel::MakeLabel(root, "txtAdCountdown", "", {440, 840}, {120, 120}, 56);

    GameObject* close =
        DesktopAdPanel::MakeBox(root, "btnAdClose", {0, -650}, {520, 150}, Color::Hex(0xf2a900));
    auto* button = close->AddComponent<Button>();
    button->targetGraphic = close->GetComponent<Image>();
    DesktopAdPanel::MakeLabel(close, "label", appOpen ? "Continue" : "Close", {0, 0}, {500, 130},
                              56);
    // Hidden until the panel's countdown ends, so the advertisement cannot be closed early.
    close->SetActive(false);
    panel->btnClose = button;

    // The layer and its callbacks can outlast what they point to. Each callback therefore tests
    // this weak pointer first and touches the unit only while viewLife_ is still held.
    std::weak_ptr<char> alive = viewLife_;
    panel->onCountdownEnd = [this, alive] {
        // The panel calls this before it reveals the close button, so a rewarded advertisement
        // grants its reward before the player can close it.
        if (!alive.expired() && format() == AdFormat::Rewarded) GrantReward();
    };
    button->onClick.AddListener([this, alive] {
        if (!alive.expired()) Close();
    });
    // Only the root is remembered; RemoveView destroys the layer through it.
    view_ = root->GetHandle();
}

}  // namespace engine
