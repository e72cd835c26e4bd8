#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/battle/cards/BattleCardBuild.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/battle/homebattle/SlotLabel.h"
#include "game/screens/battle/homebattle/TutorialHomeBattle.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

constexpr engine::Vec2 kInventoryCard{220, 293};
constexpr engine::Vec2 kSlotArea{300, 400};
constexpr engine::Vec2 kSlotCard{280, 373};
constexpr float kSlotY = 470.f;
constexpr float kSlotX[] = {-330.f, 0.f, 330.f};
// The total and its caption above Fight, each with room to breathe between the slots and
// the inventory.
constexpr engine::Vec2 kFightPos{0, 20};
constexpr engine::Vec2 kFightSize{440, 150};
constexpr float kViewInset = 20.f;

struct Shared {
    ScreenHomeBattle* screen = nullptr;
    BattleUIItem* holding = nullptr;
};

// The card's drag handle: a see-through child over the whole card that takes the pointer, so
// the drag goes to it and a tap goes on up to the card's button.
void Handle(const Shared& s, BattleUIItem* card, engine::Vec2 size, bool inventory) {
    engine::Image* hit =
        ui::Image(card->gameObject, "handle", "", {0, 0}, size, engine::Color::Clear());
    auto* handle = hit->gameObject->AddComponent<DragableBattleUIItem>();
    handle->moveArea = s.screen->transform();
    handle->holdingItem = s.holding;
    handle->cachedData = card;
    handle->listener = s.screen;
    handle->isInventoryHandle = inventory;
}

BattleUIItem* InventoryCard(const Shared& s, engine::GameObject* parent, const std::string& name) {
    BattleUIItem* card = ui::BattleCard(parent, name, {0, 0}, kInventoryCard).card;
    // Its look, which the screen holds back for a frame or two while a screenful binds.
    card->gameObject->AddComponent<engine::CanvasGroup>();
    auto* button = card->gameObject->AddComponent<engine::Button>();
    button->targetGraphic = card->imgCreatureBG;
    ScreenHomeBattle* screen = s.screen;
    button->onClick.AddListener([screen, card] { screen->OnMyCreatureClick(card); });
    Handle(s, card, kInventoryCard, true);
    return card;
}

// The band of the background above (or below) the inventory, drawn over the scrolled cards so
// that only the panel shows them.
void Band(engine::GameObject* root, const char* name, bool top, float covered) {
    engine::Image* band = ui::Image(root, name, "bg_battle", {0, 0}, {1080, 1920});
    band->type = engine::Image::Type::Filled;
    band->fillMethod = engine::Image::FillMethod::Vertical;
    band->fillOrigin = top ? engine::Image::Top : engine::Image::Bottom;
    band->fillAmount = covered / 1920.f;
    band->raycastTarget = false;
}

// A "panel" sprite (tools/artgen) of height h leaves a see-through margin of 0.6 m above its
// frame and 1.4 m below it (m = 3.5 % of its smaller side), and its frame is 2.5 % of the inner
// height thick: as shares of the height, for panel_dark (960 x 560).
constexpr float kPanelMarginTop = 0.6f * 0.035f;
constexpr float kPanelMarginBottom = 1.4f * 0.035f;
constexpr float kPanelFrame = 0.025f * (1.f - 2 * 0.035f);

// The panel's own frame at its top (or bottom) edge, drawn again over the scrolled cards, so a
// card leaving the view slides under the frame instead of over it.
void Rim(engine::GameObject* panel, const char* name, bool top, engine::Vec2 size) {
    engine::Image* rim = ui::Image(panel, name, "panel_dark", {0, 0}, size);
    rim->type = engine::Image::Type::Filled;
    rim->fillMethod = engine::Image::FillMethod::Vertical;
    rim->fillOrigin = top ? engine::Image::Top : engine::Image::Bottom;
    rim->fillAmount = (top ? kPanelMarginTop : kPanelMarginBottom) + kPanelFrame;
    rim->raycastTarget = false;
}

void LockCover(ScreenHomeBattle* self, engine::GameObject* slot) {
    engine::Image* cover = ui::Image(slot, "goLockSlot3", "card_dim", {0, 0}, kSlotArea);
    auto* button = cover->gameObject->AddComponent<engine::Button>();
    button->targetGraphic = cover;
    button->onClick.AddListener([self] { self->OnUnlockSlot3Click(); });
    cover->gameObject->AddComponent<ButtonEffect>();
    auto part = [&](const char* name, const char* sprite, engine::Vec2 pos, engine::Vec2 size) {
        ui::Image(cover->gameObject, name, sprite, pos, size)->raycastTarget = false;
    };
    part("lock", "icon_lock", {0, 30}, {120, 120});
    part("badge", "badge_watch_ad", {0, -70}, {100, 100});
    ui::Label(cover->gameObject, "label", "UNLOCK", {0, -150}, {260, 60}, 40)->bold = true;
    self->goLockSlot3 = cover->gameObject;
}

void Slots(ScreenHomeBattle* self, const Shared& s, engine::GameObject* root) {
    self->creatureSlotList.clear();
    self->usingCreatureList.clear();
    for (int i = 0; i < ScreenHomeBattle::kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        engine::Image* area =
            ui::Image(root, "creatureSlotList#" + n, "card_back", {kSlotX[i], kSlotY}, kSlotArea,
                      engine::Color{1, 1, 1, 0.55f});
        area->raycastTarget = false;
        engine::Text* label = ui::Label(area->gameObject, "label", "SLOT " + std::to_string(i + 1),
                                        {0, 140}, {260, 80}, 44, engine::Color{1, 1, 1, 0.8f});
        label->bold = true;
        self->creatureSlotList.push_back(area->transform());
        BattleUIItem* card =
            ui::BattleCard(area->gameObject, "usingCreatureList#" + n, {0, 0}, kSlotCard).card;
        auto* button = card->gameObject->AddComponent<engine::Button>();
        button->targetGraphic = card->imgCreatureBG;
        button->onClick.AddListener([self, i] { self->OnUsingItemClick(i); });
        Handle(s, card, kSlotCard, false);
        card->gameObject->SetActive(false);
        auto* slotLabel = area->gameObject->AddComponent<SlotLabel>();
        slotLabel->card = card->gameObject;
        slotLabel->label = label->gameObject;
        slotLabel->area = area;
        slotLabel->areaAlpha = area->color.a;
        self->usingCreatureList.push_back(card);
        if (i == 2) LockCover(self, area->gameObject);
    }
}

// The floating card of a drag: its own drawing layer over the screen, never in the pointer's way.
BattleUIItem* HoldingCard(engine::GameObject* root) {
    BattleUIItem* card = ui::BattleCard(root, "holdingItem", {0, 0}, kInventoryCard).card;
    auto* layer = card->gameObject->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 5;
    for (engine::Image* img : card->allImageList) img->raycastTarget = false;
    card->gameObject->SetActive(false);
    return card;
}

void Tutorial(ScreenHomeBattle* self, engine::GameObject* root, engine::Vec2 firstCard) {
    engine::GameObject* holder = root->CreateChild("tutorialController");
    auto* demo = holder->AddComponent<TutorialHomeBattle>();
    demo->tutorialFirstPos = &ui::Rect(holder, "tutorialFirstPos", firstCard, {10, 10})->transform;
    demo->tutorialSecondPos =
        &ui::Rect(holder, "tutorialSecondPos", {kSlotX[0], kSlotY}, {10, 10})->transform;
    engine::GameObject* hand = ui::Rect(holder, "tfHand", {kSlotX[0], kSlotY}, {10, 10});
    demo->imgCard = ui::Image(hand, "imgCard", "card_bg_rare", {0, 0}, kInventoryCard);
    demo->imgCard->raycastTarget = false;
    demo->imgCard->SetAlpha(0.f);
    ui::Image(hand, "imgHand", "hand_pointer", {24, -112}, {160, 200})->raycastTarget = false;
    hand->SetActive(false);
    demo->tfHand = &hand->transform;
    demo->moveSpeed = 900.f;
    self->tutorialController = demo;
}

}  // namespace

void Layout(ScreenHomeBattle* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    ui::Image(root, "bg", "bg_battle", {0, 0}, {1080, 1920})->raycastTarget = false;

    // The inventory: a panel sized as the screen's start-up fits it, with the scroll view inside.
    const ScreenHomeBattle::Panel panel =
        ScreenHomeBattle::InventoryPanel(kFightPos.y, kFightSize.y, self->extraDecreaseHeight);
    engine::Image* panelImg =
        ui::Image(root, "bottomRect", "panel_dark", {0, panel.centerY}, {1080, panel.height});
    self->bottomRect = panelImg->transform();
    const engine::Vec2 viewSize{1080 - 2 * kViewInset, panel.height - 2 * kViewInset};
    engine::ScrollRect* scroll =
        ui::ScrollView(panelImg->gameObject, "scrollInventory", {0, 0}, viewSize);
    engine::GameObject* view = scroll->gameObject;
    engine::GameObject* content = scroll->content->gameObject;
    self->scrollInventory = scroll;
    // The cards follow the rows in view.
    scroll->onValueChanged.AddListener([self](engine::Vec2) { self->OnInventoryScroll(); });
    Rim(panelImg->gameObject, "rimTop", true, {1080, panel.height});
    Rim(panelImg->gameObject, "rimBottom", false, {1080, panel.height});
    self->gridShape = {4, kInventoryCard, {24, 24}, 24};

    const float panelTop = panel.centerY + panel.height / 2;
    const float panelBottom = panel.centerY - panel.height / 2;
    // Down to the panel's drawn edge: the sprite's see-through margin would show the cards.
    Band(root, "bandTop", true, 960.f - panelTop + kPanelMarginTop * panel.height);
    Band(root, "bandBottom", false, panelBottom + 960.f + kPanelMarginBottom * panel.height);

    BattleUIItem* holding = HoldingCard(root);
    self->rectScrollview = &view->transform;
    Shared shared{self, holding};
    self->cellItem = InventoryCard(shared, content, "cellItem");
    self->cloneCell = [shared](engine::GameObject* parent, const std::string& name) {
        return InventoryCard(shared, parent, name);
    };

    ui::Label(root, "title", "YOUR TEAM", {0, 860}, {640, 110}, 72)->bold = true;
    ui::HomeAndSettingButtons(self, root);
    ui::Label(root, "hint", "Drag your creatures into the slots", {0, 740}, {900, 70}, 42,
              engine::Color{1, 1, 1, 0.85f});

    Slots(self, shared, root);

    ui::Label(root, "labelPower", "TEAM POWER", {0, 238}, {500, 56}, 40)->bold = true;
    self->txtPowerTotal = ui::Label(root, "txtPowerTotal", "0", {0, 163}, {500, 80}, 72,
                                    engine::Color::Hex(0xffe46b));
    self->txtPowerTotal->bold = true;

    engine::Button* fight =
        ui::Button(root, "goBtnFight", "button_red", "FIGHT", kFightPos, kFightSize, 66);
    fight->onClick.AddListener([self] { self->OnBtnFightClick(); });
    fight->gameObject->AddComponent<ButtonEffect>();
    self->goBtnFight = fight->gameObject;
    self->goBtnFight->SetActive(false);

    engine::Image* cover =
        ui::Image(root, "goCreatureHolder", "", {0, 0}, {1080, 1920}, engine::Color::Clear());
    self->goCreatureHolder = cover->gameObject;
    self->goCreatureHolder->SetActive(false);

    // Where the inventory's first card stands once the screen has laid the grid out.
    const float stepX = kInventoryCard.x + self->gridShape.spacing.x;
    const engine::Vec2 firstCard{-1.5f * stepX, panel.centerY + viewSize.y / 2 -
                                                    self->gridShape.padding - kInventoryCard.y / 2};
    Tutorial(self, root, firstCard);

    // The floating card goes last, over everything, and is re-parented under each drag's handle.
    holding->transform()->SetAsLastSibling();
}

void MountScreenHomeBattle(UiMount& mount) {
    mount.Screen<ScreenHomeBattle>(Layout);
}
