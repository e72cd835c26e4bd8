/*
 * Builds the widgets of the collection screen in code, stores the ones it needs later in the
 * public fields of ScreenCollection and binds each button to its handler. Later siblings draw over
 * earlier ones, so the order of the build calls decides what covers what. The lambdas hold plain
 * pointers to the screen and its cells, which must outlive the buttons that call them. What
 * depends on a selection or an open dialog starts hidden, and the screen's own code switches it
 * on.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/collection/CreatureUIItem.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/GridCellBuild.h"
#include "game/shell/ui/RarityTagBuild.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The selected creature on its plate fills the upper part, the tabs and the discovery count
// sit across the middle and the grid scrolls below them; the delete confirmation covers it all.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCellSize{230, 230};
// Four cells of 230 with three gaps of 22 take 986 of the 1060 width.
constexpr Vec2 kViewSize{1060, 840};
// Positions count from the centre of a 1080 by 1920 screen, y upwards, so the view reaches from
// -60 down to -900.
constexpr float kViewY = -480.f;
// Tabs 120 high end at 10, which leaves 70 free above the top of the view.
constexpr float kTabsY = 70.f;
const Color kInk = Color::Hex(0x3a2470);

// Builds the template and every pooled cell alike, so a change here reaches them all.
CreatureUIItem* BuildCell(ScreenCollection* screen, GameObject* parent, const std::string& name) {
    auto* cell =
        ui::GridCell<CreatureUIItem>(parent, name, "cell_bg_common", kCellSize, {190, 190});
    // The listener captures its own cell, so OnItemClick reads whichever creature the cell shows
    // at the time of the tap.
    cell->button->onClick.AddListener([screen, cell] { screen->OnItemClick(cell); });
    // Its look, which the screen holds back for a frame or two while a screenful binds.
    cell->gameObject->AddComponent<engine::CanvasGroup>();
    // Stars across the top, the rarity's word on a strip at the foot.
    constexpr int kStars = 5;
    // Also the spacing: CreatureUIItem::SetData takes the step between lit stars from the star's
    // width.
    constexpr float kStar = 34.f;
    for (int i = 0; i < kStars; ++i) {
        // The five stars start at -68, -34, 0, 34 and 68; SetData moves them once it knows how
        // many are lit.
        engine::Image* star = ui::Image(cell->gameObject, "star#" + std::to_string(i), "star_gold",
                                        {(i - (kStars - 1) / 2.f) * kStar, 92}, {kStar, kStar});
        // Taps pass through the star to the cell's button; the strip below does the same.
        star->raycastTarget = false;
        star->gameObject->SetActive(false);
        // The order matters, as SetData lights the first stars of this list.
        cell->starList.push_back(star->gameObject);
    }
    engine::Image* strip = ui::Image(cell->gameObject, "rarityStrip", "panel_dark", {0, -92},
                                     {200, 42}, Color{1, 1, 1, 0.8f});
    strip->raycastTarget = false;
    cell->txtRarity = ui::Label(strip->gameObject, "txtRarity", "", {0, 0}, {196, 40}, 28);
    cell->txtRarity->bold = true;
    return cell;
}

void BuildGrid(ScreenCollection* self, GameObject* root) {
    engine::ScrollRect* scroll = ui::ScrollView(root, "scrollContent", {0, kViewY}, kViewSize);
    GameObject* view = scroll->gameObject;
    GameObject* content = scroll->content->gameObject;
    // Cells drawn once per view would be wasted: the pool follows the rows in view.
    scroll->scrollSensitivity = 120.f;
    // Without this link the pool would stay on the first rows while the content scrolls away.
    scroll->onValueChanged.AddListener([self](Vec2) { self->OnGridScroll(); });
    self->scrollContent = scroll;

    self->cellItem = BuildCell(self, content, "cellItem");
    // FillGrid calls this through GrowPool, after this function has returned, so only the screen
    // pointer is captured.
    self->cloneCell = [self](GameObject* parent, const std::string& name) {
        return BuildCell(self, parent, name);
    };
    // Four columns; rows follow each other every 230 + 22 = 252, after a padding of 24.
    self->gridShape = {4, kCellSize, {22, 22}, 24};

    // A child of the view and not of the content, so it stays in place whatever the content's
    // height or scroll position.
    self->txtEmpty = ui::Label(view, "txtEmpty", "", {0, 120}, {900, 240}, 54, kInk);
    self->txtEmpty->gameObject->SetActive(false);
}

// The bands over the grid's ends hide the cells that scroll out of view.
void BuildBands(GameObject* root) {
    // The view's edges at -60 and -900 give a header 1020 high, centred at 450, and a footer 60
    // high, centred at -930. Both follow the view's constants, so moving the view moves the bands
    // along.
    const float viewTop = kViewY + kViewSize.y / 2, viewBottom = kViewY - kViewSize.y / 2;
    const float headerHeight = 960 - viewTop;
    ui::Image(root, "header", "", {0, viewTop + headerHeight / 2}, {1080, headerHeight},
              Color::Hex(0xb9a4f5));
    ui::Image(root, "headerEdge", "", {0, viewTop}, {1080, 8}, Color::Hex(0x7a5ad8));
    const float footerHeight = viewBottom + 960;
    ui::Image(root, "footer", "", {0, -960 + footerHeight / 2}, {1080, footerHeight},
              Color::Hex(0xb9a4f5));
}

engine::Button* SmallButton(GameObject* parent, std::string name, std::string_view sprite,
                            std::string label, Vec2 pos, Vec2 size = {230, 110}) {
    engine::Button* b =
        ui::Button(parent, std::move(name), sprite, std::move(label), pos, size, 44);
    b->gameObject->AddComponent<ButtonEffect>();
    return b;
}

// A tab button with its selected look under the label.
engine::Button* Tab(GameObject* root, std::string name, std::string label, Vec2 pos, float width,
                    std::string selectedName, GameObject** selected) {
    engine::Button* b =
        ui::Button(root, std::move(name), "button_grey", std::move(label), pos, {width, 120}, 34);
    // ShowTab switches this plate on and off; the grey button beneath it stays as the unselected
    // look.
    engine::Image* look =
        ui::Image(b->gameObject, std::move(selectedName), "button_orange", {0, 0}, {width, 120});
    // The plate covers the whole button, so it must let the taps through.
    look->raycastTarget = false;
    // Moved to the first place among the children, or the plate would be drawn over the label.
    look->gameObject->SetSiblingIndex(0);
    *selected = look->gameObject;
    return b;
}

void BuildSelection(ScreenCollection* self, GameObject* root) {
    engine::Image* plate = ui::Image(root, "plate", "plate_purple", {0, 520}, {500, 500});
    plate->raycastTarget = false;
    self->imgCreature =
        ui::Image(plate->gameObject, "imgCreature", "slot_empty", {0, 0}, {420, 420});
    self->imgCreature->preserveAspect = true;
    self->imgCreature->raycastTarget = false;
    // Taken before any tap can replace the picture; ShowTab puts it back whenever the selection is
    // cleared.
    self->defaultCreatureSprite = self->imgCreature->sprite;
    self->txtName = ui::Label(root, "txtName", "", {0, 215}, {1000, 110}, 68, kInk);
    self->txtName->bold = true;
    // Shares the place of txtName. The two do not overlap, because ShowTab empties the name before
    // FillGrid shows the hint, and OnItemClick hides the hint.
    self->txtPickHint = ui::Label(root, "txtPickHint", ScreenCollection::kPickHintText, {0, 215},
                                  {1000, 110}, 50, Color::Hex(0x6a55a8));
    self->txtPickHint->gameObject->SetActive(false);

    engine::Button* del = SmallButton(root, "goBtnDelete", "button_red", "DELETE", {-395, 420});
    del->onClick.AddListener([self] { self->OnBtnDeleteClick(); });
    self->goBtnDelete = del->gameObject;
    engine::Button* info = SmallButton(root, "goBtnInfo", "button_blue", "INFO", {395, 420});
    info->onClick.AddListener([self] { self->OnBtnInfoClick(); });
    self->goBtnInfo = info->gameObject;
    // A child of Info, so it shows exactly while Info does: while a creature is selected.
    engine::Button* share =
        SmallButton(info->gameObject, "btnShare", "button_yellow", "SHARE", {0, 125});
    share->onClick.AddListener([self] { self->OnBtnShareClick(); });
    // Nothing is selected yet; OnItemClick shows both and FillGrid hides them again.
    self->goBtnDelete->SetActive(false);
    self->goBtnInfo->SetActive(false);

    engine::Button* stats =
        SmallButton(root, "btnStatistics", "button_purple", "STATS", {395, 640});
    stats->onClick.AddListener([self] { self->OnBtnStatisticsClick(); });
}

void BuildTabs(ScreenCollection* self, GameObject* root) {
    // Saved spans -520 to -270, Favourites -255 to 85 and the count 100 to 500, so 15 stays free
    // between neighbours. Widening one means moving the others.
    engine::Button* saved = Tab(root, "btnSaved", "SAVED", {-395, kTabsY}, 250, "goSavedSelected",
                                &self->goSavedSelected);
    saved->onClick.AddListener([self] { self->OnBtnSavedClick(); });
    engine::Button* favorite = Tab(root, "btnFavorite", "FAVOURITES", {-85, kTabsY}, 340,
                                   "goFavoriteSelected", &self->goFavoriteSelected);
    favorite->onClick.AddListener([self] { self->OnBtnFavoriteClick(); });
    self->txtDiscovered = ui::Label(root, "txtDiscovered", "", {300, kTabsY}, {400, 100}, 40, kInk);
    self->txtDiscovered->bold = true;
    // The count stays on one line and shrinks, down to size 26, when the numbers grow long.
    self->txtDiscovered->wrap = false;
    self->txtDiscovered->autoSize = true;
    self->txtDiscovered->fontSizeMin = 26;
    self->txtDiscovered->fontSizeMax = 42;
}

void BuildDeletePanel(ScreenCollection* self, GameObject* root) {
    // Cover and board are both children of this one panel, so switching it shows or hides the
    // whole dialog.
    GameObject* panel = ui::Rect(root, "goDeletePanel", {0, 0}, {1080, 1920});
    // The cover takes every touch outside the board.
    ui::Image(panel, "cover", "cover_dark", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.6f})
        ->raycastTarget = true;
    // Built after the cover, so it is drawn over it and its buttons get their touches first.
    engine::Image* board = ui::Image(panel, "tfDeleteBoard", "panel_small", {0, 0}, {900, 640});
    // OnBtnDeleteClick animates the board alone, while the cover stays still.
    self->tfDeleteBoard = board->transform();
    GameObject* b = board->gameObject;
    ui::Label(b, "title", "DELETE?", {0, 200}, {800, 110}, 76, Color::Hex(0x8a3b12))->bold = true;
    self->txtDeleteMessage =
        ui::Label(b, "txtDeleteMessage", "", {0, 40}, {780, 180}, 50, Color::Hex(0x5a3a28));
    // Two buttons 340 wide at -200 and 200 leave a gap of 60 between them.
    engine::Button* cancel =
        SmallButton(b, "btnCancel", "button_grey", "CANCEL", {-200, -180}, {340, 130});
    cancel->onClick.AddListener([self] { self->OnBtnCancelClick(); });
    engine::Button* confirm =
        SmallButton(b, "btnConfirm", "button_red", "DELETE", {200, -180}, {340, 130});
    confirm->onClick.AddListener([self] { self->OnBtnConfirmClick(); });
    self->goDeletePanel = panel;
    panel->SetActive(false);
}

}  // namespace

void Layout(ScreenCollection* self, const SceneRefs& /*refs*/) {
    GameObject* root = self->gameObject;
    ui::Image(root, "bg", "bg_home", {0, 0}, {1080, 1920});
    // The grid comes before the bands, which have to cover its cells. The title, buttons and tabs
    // come after the bands, which would otherwise hide them, and the delete panel comes last so
    // that it lies over everything.
    BuildGrid(self, root);
    BuildBands(root);
    ui::Label(root, "title", "COLLECTION", {0, 860}, {640, 120}, 72, kInk)->bold = true;
    ui::HomeAndSettingButtons(self, root);
    BuildSelection(self, root);
    BuildTabs(self, root);
    BuildDeletePanel(self, root);
}

// Layout has to run before OnInit, which switches off the template cell and would otherwise find
// none.
void MountScreenCollection(UiMount& mount) {
    mount.Screen<ScreenCollection>(Layout);
}
