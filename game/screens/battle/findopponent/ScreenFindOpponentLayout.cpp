/*
 * Builds the widget tree of the opponent search screen in code and hands the pieces that change
 * later to the screen's fields. The mount receives Layout, which adds the background and title,
 * both rows with their totals, the search indicator, the ready badge, the buttons and the cover.
 * The order of creation matters: the cover comes last so that it lies over the rest. Both effects
 * start inactive and the cover starts at zero alpha, so the tree begins as a still picture that
 * the screen then brings to life.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIShiny.h"
#include "game/screens/battle/cards/BattleCardBuild.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/findopponent/CentredRow.h"
#include "game/screens/battle/findopponent/MatchReadyController.h"
#include "game/screens/battle/findopponent/MatchingEffectController.h"
#include "game/screens/battle/findopponent/ScreenFindOpponent.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The enemy row waits at the top; the player's row starts in the middle and slides down to
// the bottom; the indicator and the badge take the space between.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard = ui::kTeamCard;
constexpr const float* kCardX = ui::kTeamCardX;
// Heights count upwards from the centre of the 1080 by 1920 root, so the title at 860 is near the
// top edge and -500 lies in the lower half.
constexpr float kEnemyY = 470.f;
constexpr float kPlayerHighY = 120.f;
constexpr float kPlayerLowY = -500.f;

// Slot i of the returned list is the card built at kCardX[i], and the same order goes into the
// CentredRow, so indexes agree between the two.
std::vector<BattleUIItem*> Row(GameObject* holder, const char* field) {
    std::vector<BattleUIItem*> cards;
    for (int i = 0; i < 3; ++i) {
        BattleUIItem* card = ui::BattleCard(holder, std::string(field) + "#" + std::to_string(i),
                                            {kCardX[i], 0}, kCard)
                                 .card;
        // These cards are only looked at: with raycastTarget off, their images do not take the
        // pointer.
        for (engine::Image* img : card->allImageList) img->raycastTarget = false;
        // A card starts without a creature and stays empty until the screen gives it data.
        card->Clear();
        cards.push_back(card);
    }
    auto* row = holder->AddComponent<CentredRow>();
    for (BattleUIItem* c : cards) row->items.push_back(c->gameObject);
    // Only the gap between the first two positions is passed on, so kCardX has to be evenly spaced
    // for the third card to fit the same step.
    row->step = kCardX[1] - kCardX[0];
    return cards;
}

// The caption sits above the number and goes with it.
engine::Text* Total(GameObject* parent, const char* field, const char* caption, float y) {
    // The returned number is the parent of the band, and the band is the parent of the caption, so
    // moving or hiding the number's object takes all three along.
    engine::Text* total =
        ui::Label(parent, field, "0", {0, y}, {400, 90}, 68, Color::Hex(0xffe46b));
    total->bold = true;
    // On a dark band of its own: plain white on the salmon half of the background reads
    // poorly.
    engine::Image* band = ui::Image(total->gameObject, "captionBand", "panel_dark", {0, 64},
                                    {380, 62}, Color{1, 1, 1, 0.75f});
    band->raycastTarget = false;
    ui::Label(band->gameObject, "caption", caption, {0, 0}, {370, 56}, 40)->bold = true;
    return total;
}

// Leaves the whole group inactive once it is wired; the controller gets the ring's transform and
// the text, while the screen gets only the controller.
void Matching(ScreenFindOpponent* self, GameObject* root) {
    GameObject* go = ui::Rect(root, "matchingEffectController", {0, 0}, {600, 480});
    auto* fx = go->AddComponent<MatchingEffectController>();
    engine::Image* ring = ui::Image(go, "tfImage", "matching_ring", {0, 40}, {300, 300});
    ring->raycastTarget = false;
    fx->tfImage = ring->transform();
    fx->txtMatching = ui::Label(go, "txtMatching", "Matching", {0, -160}, {600, 90}, 62);
    fx->txtMatching->bold = true;
    fx->txtMatching->alignment = engine::Text::Alignment::MiddleCenter;
    go->SetActive(false);
    self->matchingEffectController = fx;
}

// The badge shares the centre of the screen with the search indicator, so it too must start
// inactive or both would show at once.
void Ready(ScreenFindOpponent* self, GameObject* root) {
    GameObject* go = ui::Rect(root, "readyEffectController", {0, 0}, {600, 300});
    auto* fx = go->AddComponent<MatchReadyController>();
    engine::Image* badge = ui::Image(go, "tfImage", "badge_ready", {0, 0}, {480, 187});
    badge->raycastTarget = false;
    auto* shiny = badge->gameObject->AddComponent<engine::UIShiny>();
    shiny->duration = 0.8f;
    // The shine is off even when the group is activated; whoever holds uiShiny has to enable it.
    shiny->SetEnabled(false);
    fx->tfImage = badge->transform();
    fx->uiShiny = shiny;
    go->SetActive(false);
    self->readyEffectController = fx;
}

void Cover(ScreenFindOpponent* self, GameObject* root) {
    // Drawn over everything but never in the pointer's way: Home still works while it fades in.
    self->imgTransition = ui::Image(root, "imgTransition", "cover_dark", {0, 0}, {1080, 1920});
    self->imgTransition->raycastTarget = false;
    self->imgLogo = ui::Image(root, "imgLogo", "logo", {0, 160}, {840, 300});
    self->imgLogo->raycastTarget = false;
    // Text, logo and cover are siblings under the root, each with an alpha of its own, and are
    // created back to front: cover, logo, text.
    self->txtLoading = ui::Label(root, "txtLoading", "Loading...", {0, -120}, {700, 100}, 60);
    // The casts give the braced list a single element type; three different pointer types would
    // not compile here.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(self->imgTransition),
                               static_cast<engine::Graphic*>(self->imgLogo),
                               static_cast<engine::Graphic*>(self->txtLoading)})
        g->SetAlpha(0.f);
}

}  // namespace

void Layout(ScreenFindOpponent* self, const SceneRefs& /*refs*/) {
    GameObject* root = self->gameObject;
    ui::Image(root, "bg", "bg_battle", {0, 0}, {1080, 1920})->raycastTarget = false;
    ui::Label(root, "title", "FIND OPPONENT", {0, 860}, {640, 110}, 68)->bold = true;

    GameObject* enemy = ui::Rect(root, "enemyHolder", {0, kEnemyY}, {1080, 420});
    self->enemyHolder = &enemy->transform;
    self->enemyCreatureList = Row(enemy, "enemyCreatureList");
    // This total hangs on the root, so its height is absolute: 470 - 290 = 180. It does not follow
    // the enemy holder if that moves.
    self->txtEnemyPowerTotal = Total(root, "txtEnemyPowerTotal", "ENEMY POWER", kEnemyY - 290);
    // Switching off the number's object hides its band and caption as well.
    self->txtEnemyPowerTotal->gameObject->SetActive(false);

    // The two markers have no image; they only hold the heights between which the player's row
    // travels.
    self->playerHighPos = &ui::Rect(root, "playerHighPos", {0, kPlayerHighY}, {10, 10})->transform;
    self->playerLowPos = &ui::Rect(root, "playerLowPos", {0, kPlayerLowY}, {10, 10})->transform;
    // The holder starts at the same height as playerHighPos, so the slide begins without a jump.
    GameObject* player = ui::Rect(root, "playerHolder", {0, kPlayerHighY}, {1080, 560});
    self->playerHolder = &player->transform;
    self->playerCreatureList = Row(player, "playerCreatureList");
    // Unlike the enemy total this one is a child of the row's holder and travels with it: at 120 -
    // 270 = -150 in the high position and at -500 - 270 = -770 in the low one.
    self->txtPowerTotal = Total(player, "txtPowerTotal", "YOUR POWER", -270);

    Matching(self, root);
    Ready(self, root);

    ui::HomeAndSettingButtons(self, root);

    // Has to stay the last call: anything added to the root after it would be drawn over the
    // cover.
    Cover(self, root);
}

void MountScreenFindOpponent(UiMount& mount) {
    mount.Screen<ScreenFindOpponent>(Layout);
}
