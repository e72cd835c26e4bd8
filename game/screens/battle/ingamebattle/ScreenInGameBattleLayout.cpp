/*
 * Builds the fight screen's objects in code and stores pointers to them in ScreenInGameBattle's
 * fields. Row runs once per side and fills four parallel lists, in which one index means the same
 * slot; the screen's animations rely on that. The rows, banner and turn indicators hang under
 * tfShake and move with a shake, while the background, cover, damage number, header and opening
 * hang from the root and stay still. Parts that show only at certain moments are built hidden, and
 * the screen's own methods bring them up.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDissolve.h"
#include "game/screens/battle/cards/BattleCardBuild.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/cards/BattleUIItemStatus.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/screens/battle/cards/DeathCreatureEffect.h"
#include "game/screens/battle/ingamebattle/ScreenInGameBattle.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The enemy's row on top, the player's below, the turn banner and the hint between them. Each
// card is a drawing layer of its own (order 1, 2 while it strikes); the tap cover, the damage
// number, the header buttons and the opening cover are layers above the cards, in that order.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard = ui::kTeamCard;
// Row reads three entries from here, one per slot.
constexpr const float* kCardX = ui::kTeamCardX;
constexpr float kEnemyY = 440.f;
constexpr float kPlayerY = -440.f;
// These orders must stay above ScreenInGameBattle::kLiftedOrder, which is 2, or a striking card
// would be drawn over the cover and the damage number.
constexpr int kCoverOrder = 3;
constexpr int kDamageOrder = 3;
constexpr int kHeaderOrder = 4;
constexpr int kOpeningOrder = 5;

engine::Canvas* Layer(GameObject* go, int order) {
    auto* canvas = go->AddComponent<engine::Canvas>();
    // Cards sit nested under a holder, and overrideSorting lets each keep an order of its own
    // instead of the parent's.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return canvas;
}

engine::UIDissolve* Dissolve(GameObject* go) {
    auto* d = go->AddComponent<engine::UIDissolve>();
    d->duration = 1.f;
    d->edgeColor = Color::Hex(0xffb14a);
    // Added switched off, so a living card is drawn without it.
    d->SetEnabled(false);
    return d;
}

// Points at one side's lists inside the screen. Row appends to each of them once per slot, which
// keeps their indices in step.
struct Side {
    std::vector<BattleUIItem*>* cards;
    std::vector<BattleUIItemStatus*>* statuses;
    std::vector<engine::Canvas*>* canvases;
    std::vector<DeathCreatureEffect*>* deaths;
};

template <class OnTap>
void Row(GameObject* holder, const std::string& field, Side side, OnTap onTap) {
    for (int i = 0; i < 3; ++i) {
        // The card's back stays in the slot: it is what an empty slot shows.
        engine::Image* back = ui::Image(holder, "goCardBack#" + std::to_string(i), "card_back",
                                        {kCardX[i], 0}, kCard, Color{1, 1, 1, 0.45f});
        back->raycastTarget = false;
        ui::BattleCardParts parts =
            ui::BattleCard(holder, field + "#" + std::to_string(i), {kCardX[i], 0}, kCard);
        BattleUIItem* card = parts.card;
        GameObject* go = card->gameObject;
        side.canvases->push_back(Layer(go, ScreenInGameBattle::kRestingOrder));

        auto* status = go->AddComponent<BattleUIItemStatus>();
        // The glow is 44 units larger than the card, 22 on each edge, so it shows as a frame
        // around it. Like the mark below, it lets taps through to the card.
        engine::Image* glow =
            ui::Image(go, "goHighlight", "cell_select", {0, 0}, {kCard.x + 44, kCard.y + 44});
        glow->raycastTarget = false;
        glow->preserveAspect = false;
        status->goHighlight = glow->gameObject;
        engine::Image* mark = ui::Image(go, "goIsDeath", "icon_close", {0, 0}, {160, 160});
        mark->raycastTarget = false;
        status->goIsDeath = mark->gameObject;
        // Called once both of its objects are set.
        status->Setup();
        side.statuses->push_back(status);

        auto* death = go->AddComponent<DeathCreatureEffect>();
        death->effectBG = Dissolve(go);
        death->effectCreature = Dissolve(card->imgCreature->gameObject);
        death->goCardBack = back->gameObject;
        death->imgCardPower = parts.imgPowerPlate;
        // What the card dissolves into: it lies on the back, under the card's own layer.
        GameObject* dead = ui::DeadCardLook(holder, "goDeadLook#" + std::to_string(i),
                                            {kCardX[i], 0}, kCard, death);
        // The back was added before the card, so the place right after it is above the back and
        // below the card. In the first slot the back is child 0 and the dead look moves to 1.
        dead->transform.SetSiblingIndex(back->transform()->GetSiblingIndex() + 1);
        side.deaths->push_back(death);

        auto* button = go->AddComponent<engine::Button>();
        button->targetGraphic = card->imgCreatureBG;
        // The index is captured by value, so each button keeps its own slot number after the loop
        // ends.
        button->onClick.AddListener([onTap, i] { onTap(i); });
        // Slots start empty; ShowSide fills them when the screen is shown.
        card->Clear();
        side.cards->push_back(card);
    }
}

DamageUIController* Damage(GameObject* root) {
    GameObject* layer = ui::Rect(root, "damageUIController", {0, 0}, {1080, 1920});
    Layer(layer, kDamageOrder);
    auto* damage = layer->AddComponent<DamageUIController>();
    GameObject* holder = ui::Rect(layer, "tfTxtHolder", {0, 0}, {400, 160});
    damage->tfTxtHolder = &holder->transform;
    damage->txtDamage =
        ui::Label(holder, "txtDamage", "", {0, 0}, {400, 160}, 120, Color::Hex(0xff3b30));
    damage->txtDamage->bold = true;
    damage->txtDamage->gameObject->SetActive(false);
    return damage;
}

void Turns(ScreenInGameBattle* self, GameObject* shake) {
    self->imgEnemyTurn = ui::Image(shake, "imgEnemyTurn", "turn_enemy", {0, kEnemyY}, {1080, 470});
    self->imgPlayerTurn =
        ui::Image(shake, "imgPlayerTurn", "turn_player", {0, kPlayerY}, {1080, 470});
    for (engine::Image* img : {self->imgEnemyTurn, self->imgPlayerTurn}) {
        img->raycastTarget = false;
        // Dark from the start; UpdateTurnUI fades in the side to move.
        img->SetAlpha(0.f);
    }
    // Each label stands 250 beyond its row's centre, away from the middle: 440 + 250 = 690 here
    // and -690 for the player's.
    ui::Label(shake, "labelEnemy", "ENEMY", {0, kEnemyY + 250}, {500, 70}, 46,
              Color{1, 1, 1, 0.85f})
        ->bold = true;
    ui::Label(shake, "labelPlayer", "YOUR TEAM", {0, kPlayerY - 250}, {500, 70}, 46,
              Color{1, 1, 1, 0.85f})
        ->bold = true;
    self->txtTurn =
        ui::Label(shake, "txtTurn", "Start battle", {0, 70}, {1000, 130}, 92, Color::Hex(0xffe46b));
    self->txtTurn->bold = true;
    self->txtTutorial =
        ui::Label(shake, "txtTutorial", "Select your creature", {0, -60}, {1000, 80}, 50);
    self->txtTutorial->gameObject->SetActive(false);
}

void Opening(ScreenInGameBattle* self, GameObject* root) {
    GameObject* layer = ui::Rect(root, "openingCover", {0, 0}, {1080, 1920});
    Layer(layer, kOpeningOrder);
    self->imgTransition = ui::Image(layer, "imgTransition", "cover_dark", {0, 0}, {1080, 1920});
    self->imgLogo = ui::Image(layer, "imgLogo", "logo", {0, 160}, {840, 300});
    self->txtLoading = ui::Label(layer, "txtLoading", "Loading...", {0, -120}, {700, 100}, 60);
    // The opening's pictures let taps through; blocking them is left to goCover.
    self->imgTransition->raycastTarget = false;
    self->imgLogo->raycastTarget = false;
    // The opening stays invisible until OnShow, which activates the picture and starts the fades
    // from alpha 1.
    self->imgTransition->gameObject->SetActive(false);
    self->imgLogo->SetAlpha(0.f);
    self->txtLoading->SetAlpha(0.f);
}

}  // namespace

void Layout(ScreenInGameBattle* self, const SceneRefs& /*refs*/) {
    GameObject* root = self->gameObject;
    ui::Image(root, "bg", "bg_battle", {0, 0}, {1080, 1920})->raycastTarget = false;

    GameObject* shake = ui::Rect(root, "tfShake", {0, 0}, {1080, 1920});
    self->tfShake = &shake->transform;
    // Called before the rows are built, so the indicators and labels lie behind the cards.
    Turns(self, shake);

    GameObject* enemy = ui::Rect(shake, "enemyHolder", {0, kEnemyY}, {1080, 420});
    self->enemyHolder = &enemy->transform;
    Row(enemy, "enemyCreatureList",
        {&self->enemyCreatureList, &self->enemyCreatureStatusList, &self->enemyCreatureCanvasList,
         &self->enemyDeathEffect},
        [self](int i) { self->OnEnemyCreatureClick(i); });
    GameObject* player = ui::Rect(shake, "playerHolder", {0, kPlayerY}, {1080, 420});
    self->playerHolder = &player->transform;
    Row(player, "playerCreatureList",
        {&self->playerCreatureList, &self->playerCreatureStatusList,
         &self->playerCreatureCanvasList, &self->playerDeathEffect},
        [self](int i) { self->OnPlayerCreatureClick(i); });

    // Swallows every tap on the fight while it is up; the header stays above it.
    engine::Image* cover = ui::Image(root, "goCover", "", {0, 0}, {1080, 1920}, Color::Clear());
    Layer(cover->gameObject, kCoverOrder);
    self->goCover = cover->gameObject;
    self->goCover->SetActive(false);

    // Built after the cover, whose order it shares, and under the root, so the number does not
    // shake with the cards.
    self->damageUIController = Damage(root);

    GameObject* header = ui::Rect(root, "header", {0, 0}, {1080, 1920});
    Layer(header, kHeaderOrder);
    ui::HomeAndSettingButtons(self, header);
    ui::Label(header, "title", "BATTLE", {0, 860}, {640, 110}, 72)->bold = true;

    Opening(self, root);
}

void MountScreenInGameBattle(UiMount& mount) {
    mount.Screen<ScreenInGameBattle>(Layout);
}
