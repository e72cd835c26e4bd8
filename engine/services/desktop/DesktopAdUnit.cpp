/*
 * Puts a simulated ad unit on screen. State changes arrive in OnStateChanged, which compares
 * whether a view is wanted with whether one exists and then builds or removes it. A full-screen
 * view carries a DesktopAdPanel that runs the countdown and calls back into the unit to grant the
 * reward, while its close button calls Close. The supplier provides picture and title each time a
 * view is built, and the style decides between sprites and plain colour boxes.
 */
#include "engine/services/desktop/DesktopAdUnit.h"

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

DesktopAdUnit::DesktopAdUnit(Engine& engine, AdFormat format, HouseAdSupplier supplier,
                             DesktopPanelStyle style)
    : SimulatedAdUnit(engine, format, "house"),
      supplier_(std::move(supplier)),
      style_(std::move(style)) {
    fill = true;
    loadSeconds = 1.0;
    coversInput = false;  // the panel's backdrop takes the pointers, and its button one
    revenuePerImpression = 0.001;
    // App-open panels wait 3 seconds instead of the header's default of 5.
    if (format == AdFormat::AppOpen) countdownSeconds = 3.f;
}

void DesktopAdUnit::OnStateChanged() {
    // A banner can be showing without an ad ready, and its strip waits for both; the other formats
    // go by IsShowing alone.
    const bool wanted = format() == AdFormat::Banner ? IsShowing() && IsReady() : IsShowing();
    // Testing view_ as well makes repeated notifications harmless: no second view is built on top
    // of the first.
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
    // The object may already be gone, in which case only the handle is cleared.
    if (GameObject* go = view_.Get()) engine_.Destroy(go);
    view_.Reset();
}

void DesktopAdUnit::BuildBanner() {
    GameObject* root = DesktopAdPanel::MakeLayer(engine_, "AdBanner", DesktopAdPanel::kBannerOrder);
    // Centred at -900 and 120 high, the strip spans -960 to -840, the bottom edge of the 1920-high
    // layout.
    GameObject* strip = DesktopAdPanel::MakeSpriteBox(root, "bannerStrip", {0, -900}, {1080, 120},
                                                      style_.strip, Color::Hex(0x2b2d42));
    // Without a supplier the ad is empty, and the strip reads "Collect them all!" with no picture.
    HouseAd ad = supplier_ ? supplier_() : HouseAd{};
    DesktopAdPanel::MakeLabel(strip, "txtBanner",
                              "Collect " + (ad.title.empty() ? "them all" : ad.title) + "!",
                              {60, 0}, {900, 100}, 40)
        ->bold = style_.boldLabels;
    if (!ad.picture.empty()) {
        // The picture spans -520 to -420 and the label starts at 60 - 450 = -390, so the two do
        // not overlap.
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
    DesktopAdPanel::MakeSpriteBox(root, "adBackdrop", {0, 0}, {1080, 1920}, style_.cover,
                                  Color::Hex(0x14121f, 0.96f));
    // The board holds everything from the heading down to the note; the button stands below.
    const bool onBoard = !style_.board.empty();
    // The board spans 740 down to -560, and the button's top edge is at -650 + 75 = -575, just
    // below it. It takes no pointers, leaving them to the backdrop.
    if (onBoard)
        DesktopAdPanel::MakeSpriteBox(root, "adBoard", {0, 90}, {960, 1300}, style_.board,
                                      Color::White())
            ->GetComponent<Image>()
            ->raycastTarget = false;
    const bool onRibbon = !style_.ribbon.empty();
    if (onRibbon)
        DesktopAdPanel::MakeSpriteBox(root, "adRibbon", {0, 700}, {900, 160}, style_.ribbon,
                                      Color::White())
            ->GetComponent<Image>()
            ->raycastTarget = false;
    // Asked once per panel, so that picture and title belong to the same ad.
    HouseAd ad = supplier_ ? supplier_() : HouseAd{};
    std::string heading = format() == AdFormat::Rewarded
                              ? "Watch to unlock"
                              : (appOpen ? "Welcome back" : "Meet a new creature");
    Text* txtHeading =
        DesktopAdPanel::MakeLabel(root, "txtAdHeading", heading, {0, 700}, {1000, 120}, 60);
    txtHeading->bold = style_.boldLabels;
    if (onRibbon) {
        // Within the ribbon's face, between its folded ends.
        txtHeading->color = style_.buttonInk;
        txtHeading->transform()->sizeDelta = {700, 120};
        // A long heading stays on one line and shrinks from 60 towards 36 instead of breaking.
        txtHeading->wrap = false;
        txtHeading->autoSize = true;
        txtHeading->fontSizeMin = 36;
        txtHeading->fontSizeMax = 60;
    } else if (onBoard) {
        txtHeading->color = style_.titleInk;
    }
    if (!ad.picture.empty()) {
        GameObject* pic =
            DesktopAdPanel::MakeBox(root, "imgAd", {0, 150}, {720, 720}, Color::White());
        auto* img = pic->GetComponent<Image>();
        img->SetSprite(ad.picture);
        img->preserveAspect = true;
        img->raycastTarget = false;
    }
    Text* title = DesktopAdPanel::MakeLabel(root, "txtAdTitle",
                                            ad.title.empty() ? "A new creature" : ad.title,
                                            {0, -330}, {1000, 120}, 64);
    Text* note = DesktopAdPanel::MakeLabel(root, "txtAdNote", "House advertisement", {0, -430},
                                           {1000, 80}, 36);
    // Without a board the title and note keep the label's default colour and weight.
    if (onBoard) {
        title->color = style_.titleInk;
        title->bold = style_.boldLabels;
        note->color = style_.textInk;
    }

    auto* panel = root->AddComponent<DesktopAdPanel>();
    // Copied here, so a later change to countdownSeconds applies from the next panel on.
    panel->countdown = countdownSeconds;
    // Made before the number, which shares its place and has to be drawn over it.
    if (!style_.badge.empty())
        panel->goCountdownBadge = DesktopAdPanel::MakeSpriteBox(
            root, "adCountdownBadge", {440, 840}, {120, 120}, style_.badge, Color::White());
    // Starts empty; the panel's first Update writes the number.
    panel->txtCountdown =
        DesktopAdPanel::MakeLabel(root, "txtAdCountdown", "", {440, 840}, {120, 120}, 56);
    panel->txtCountdown->bold = style_.boldLabels;

    Button* button = DesktopAdPanel::MakeButton(root, "btnAdClose", appOpen ? "Continue" : "Close",
                                                {0, -650}, {520, 150}, 56, style_.primaryButton,
                                                Color::Hex(0xf2a900), style_);
    // Hidden until DesktopAdPanel::Update ends the count, so the ad cannot be closed early from
    // here.
    button->gameObject->SetActive(false);
    panel->btnClose = button;

    // The callbacks hold a raw this, and the panel's objects can outlast the unit. The token
    // expires with the unit, after which they do nothing.
    std::weak_ptr<char> alive = viewLife_;
    // The reward is granted when the count ends, before the close button appears, and does not
    // depend on how the panel is closed.
    panel->onCountdownEnd = [this, alive] {
        if (!alive.expired() && format() == AdFormat::Rewarded) GrantReward();
    };
    button->onClick.AddListener([this, alive] {
        if (!alive.expired()) Close();
    });
    view_ = root->GetHandle();
}

}  // namespace engine
