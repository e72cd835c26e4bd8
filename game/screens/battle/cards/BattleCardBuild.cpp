/*
 * Builds the battle card and the look it takes on when its creature is out of the fight. Measures
 * inside a card are mostly fractions of the size passed in, so one builder serves cards of
 * different sizes. BattleCard creates the live card and fills the references of its BattleUIItem,
 * with a star row on request. DeadCardLook builds a separate, hidden object with the same picture
 * placement and hands its parts to a DeathCreatureEffect if given one.
 */
#include "game/screens/battle/cards/BattleCardBuild.h"

#include <algorithm>

#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/cards/DeathCreatureEffect.h"
#include "game/shell/ui/RarityTagBuild.h"
#include "game/shell/ui/UiBuild.h"

namespace ui {

namespace {

constexpr int kYellowStars = 5;
constexpr int kRedStars = 5;  // star values reach 10

// Decorative parts let touches through to whatever lies behind them, so they cannot block the
// card.
engine::Image* Part(engine::GameObject* parent, std::string name, std::string_view sprite,
                    engine::Vec2 pos, engine::Vec2 size) {
    engine::Image* img = Image(parent, std::move(name), sprite, pos, size);
    img->raycastTarget = false;
    return img;
}

void Stars(BattleUIItem* card, engine::Vec2 size) {
    engine::GameObject* row = Rect(card->gameObject, "battleStarController", {0, size.y * 0.36f},
                                   {size.x * 0.8f, size.x * 0.16f});
    auto* stars = row->AddComponent<BattleStarController>();
    const float star = size.x * 0.15f;
    auto place = [&](std::vector<engine::GameObject*>& list, const char* prefix,
                     std::string_view sprite, int count) {
        for (int i = 0; i < count; ++i) {
            // Centres the row on x 0. On a card 200 wide a star is 30 and the step 28.5, so five
            // stars sit at -57, -28.5, 0, 28.5 and 57.
            const float x = (float(i) - float(count - 1) / 2.f) * star * 0.95f;
            engine::Image* img =
                Part(row, std::string(prefix) + std::to_string(i), sprite, {x, 0}, {star, star});
            img->gameObject->SetActive(false);
            list.push_back(img->gameObject);
        }
    };
    // Both colours use the same five positions, so a red star covers the yellow one of the same
    // index. All of them start inactive.
    place(stars->yellowStarList, "yellowStar", "star_yellow", kYellowStars);
    place(stars->redStarList, "redStar", "star_red", kRedStars);
    // Must match the step used in place, or stars positioned from this value would shift against
    // the ones built here.
    stars->spacing = star * 0.95f;
    card->battleStarController = stars;
}

}  // namespace

BattleCardParts BattleCard(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                           engine::Vec2 size, bool withStars) {
    engine::Image* bg = Image(parent, std::move(name), "card_bg_common", pos, size);
    auto* card = bg->gameObject->AddComponent<BattleUIItem>();
    card->imgCreatureBG = bg;
    // The picture is square and limited by the tighter side: a 200 by 300 card gives min(156, 180)
    // = 156, a 200 by 220 card min(156, 132) = 132.
    const float pic = std::min(size.x * 0.78f, size.y * 0.6f);
    card->imgCreature = Part(bg->gameObject, "imgCreature", "", {0, size.y * 0.04f}, {pic, pic});
    card->imgCreature->preserveAspect = true;
    card->imgFade = Part(bg->gameObject, "imgFade", "card_fade_common", {0, 0}, size);
    if (withStars) Stars(card, size);
    engine::Image* plate = Part(bg->gameObject, "imgCardPower", "card_power_plate",
                                {0, -size.y * 0.36f}, {size.x * 0.7f, size.x * 0.25f});
    card->txtPower = Label(plate->gameObject, "txtPower", "0", {0, 2},
                           {size.x * 0.66f, size.x * 0.22f}, size.x * 0.15f);
    card->txtPower->bold = true;
    card->txtRarity =
        RarityTag(bg->gameObject, {0, -size.y * 0.2f}, {size.x * 0.74f, size.x * 0.13f});
    // Holds the card's own images only; the stars and the rarity tag are not in it.
    card->allImageList = {bg, card->imgCreature, card->imgFade, plate};
    // The plate is returned as well, since among the card's fields set here only allImageList
    // holds it.
    return {card, plate};
}

engine::GameObject* DeadCardLook(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                                 engine::Vec2 size, DeathCreatureEffect* death) {
    using engine::Color;
    engine::GameObject* look = Rect(parent, std::move(name), pos, size);
    // Grey over the rarity's colours: still the card's rarity, plainly out of the fight.
    engine::Image* bg = Part(look, "imgDeadBG", "card_bg_common", {0, 0}, size);
    bg->color = Color{0.8f, 0.8f, 0.84f, 1.f};
    const float pic = std::min(size.x * 0.78f, size.y * 0.6f);
    engine::Image* creature = Part(look, "imgDeadCreature", "", {0, size.y * 0.04f}, {pic, pic});
    creature->preserveAspect = true;
    creature->color = Color{0.62f, 0.62f, 0.68f, 1.f};
    // Created after background and creature but before cross and name plate, so it dims the first
    // two and leaves the others bright.
    Part(look, "veil", "card_dim", {0, 0}, size)->color = Color{1, 1, 1, 0.5f};
    engine::GameObject* cross = Rect(look, "cross", {0, size.y * 0.04f}, {pic, pic});
    // Slightly longer than the picture's side, yet shorter than its diagonal, so the turned bars
    // end inside the corners.
    const float bar = pic * 1.12f;
    for (int i = 0; i < 2; ++i) {
        engine::Image* b =
            Part(cross, "bar#" + std::to_string(i), "", {0, 0}, {bar, size.x * 0.075f});
        b->color = Color::Hex(0xff4a4a, 0.92f);
        b->transform()->localEulerAngles = {0, 0, i == 0 ? 45.f : -45.f};
    }
    engine::Image* plate = Part(look, "namePlate", "card_power_plate", {0, -size.y * 0.36f},
                                {size.x * 0.86f, size.x * 0.22f});
    engine::Text* label =
        Label(plate->gameObject, "txtDeadName", "", {0, 2}, {size.x * 0.8f, size.x * 0.2f},
              size.x * 0.1f, Color{1, 1, 1, 0.9f});
    label->bold = true;
    // A long name stays on one line and shrinks instead, between 20 and 12 units on a card 200
    // wide.
    label->wrap = false;
    label->autoSize = true;
    label->fontSizeMin = size.x * 0.06f;
    label->fontSizeMax = size.x * 0.1f;
    look->SetActive(false);
    // The effect is optional; without one the caller has just the returned object to switch the
    // look on.
    if (death) {
        death->goDeadLook = look;
        death->imgDeadBG = bg;
        death->imgDeadCreature = creature;
        death->txtDeadName = label;
    }
    return look;
}

}  // namespace ui
