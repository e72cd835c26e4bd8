#include <string>

#include "engine/ui/SpriteRegistry.h"
#include "game/screens/prompts/rateus/RateUs.h"
#include "game/screens/prompts/rateus/ReviewClient.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

constexpr int kStars = 5;
constexpr float kStarStep = 150.f;
constexpr float kStarSize = 136.f;

}  // namespace

// A small board over a dim cover: the question, a row of five stars to tap, and a close
// button in the board's corner. The confirm button exists for the scene but stays hidden.
void Layout(RateUs* self, const SceneRefs& /*refs*/) {
    auto& sprites = self->gameObject->engine().Get<engine::SpriteRegistry>();
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_small", {0, 60}, {940, 580},
                                          "RATE US", 68, {640, 134});
    engine::GameObject* b = board->gameObject;
    self->goldStar = sprites.Get("star_gold");
    self->silverStar = sprites.Get("star_silver");

    ui::Label(b, "txtQuestion", "Enjoying your creatures?", {0, 110}, {820, 90}, 58,
              engine::Color::Hex(0x5a3a28))
        ->bold = true;
    ui::Label(b, "txtHint", "Tap a star to rate the game.", {0, 25}, {820, 80}, 44,
              engine::Color::Hex(0x7a5a48));

    for (int i = 0; i < kStars; ++i) {
        float x = (float(i) - (kStars - 1) / 2.f) * kStarStep;
        // The button's own picture is a clear hit area; the star drawn on it lights up.
        engine::Button* star = ui::Button(b, "btnArray#" + std::to_string(i), "", "", {x, -130},
                                          {kStarSize, kStarSize});
        star->targetGraphic->color = engine::Color::Clear();
        star->gameObject->AddComponent<ButtonEffect>();
        engine::Image* img = ui::Image(star->gameObject, "imgArray#" + std::to_string(i),
                                       "star_silver", {0, 0}, {kStarSize, kStarSize});
        img->raycastTarget = false;
        self->btnArray.push_back(star);
        self->imgArray.push_back(img);
    }

    self->btnRate = ui::Button(b, "btnRate", "button_green", "RATE", {0, -200}, {380, 130}, 58);
    self->btnClose = ui::Button(b, "btnClose", "button_round_blue", "", {400, 230}, {120, 120});
    ui::Image(self->btnClose->gameObject, "icon", "icon_close", {0, 0}, {80, 80})->raycastTarget =
        false;
    self->reviewClient = ui::Rect(b, "reviewClient", {0, 0}, {0, 0})->AddComponent<ReviewClient>();
}

void MountRateUs(UiMount& mount) {
    mount.Popup<RateUs>(Layout);
}
