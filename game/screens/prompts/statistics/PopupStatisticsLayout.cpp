/*
 * Builds the statistics popup: a table of discoveries, a dividing line, seven counter rows and an
 * OK button. Cell makes one text and Row pairs a fixed name with a figure, while Layout moves a
 * single y cursor downwards and stores the figure texts in PopupStatistics. The texts hold
 * placeholders here; PopupStatistics::Refresh writes the real values on each show.
 */
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/screens/prompts/statistics/PopupStatistics.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// A table of the discoveries (a row per rarity, a column per mode) above the counters of
// creations and fights, each a name on the left and its figure on the right.
namespace {

using engine::Color;
using engine::Text;

// kInk colours the names and headers, kFigure the values that Refresh rewrites.
const Color kInk = Color::Hex(0x5a3a28);
const Color kFigure = Color::Hex(0x2f1c6b);
constexpr float kNameX = -110.f, kValueX = 300.f;
// The table's columns: rarity names, then one per mode.
constexpr float kRarityX = -230.f, kMix2X = 90.f, kMix3X = 280.f;

// Every text of the table and the counters comes from here with the same height of 62; rows are 66
// or 70 apart, so neighbours do not overlap.
Text* Cell(engine::GameObject* b, std::string name, std::string text, float x, float y, float width,
           float size, Color color, bool bold = false,
           Text::Alignment align = Text::Alignment::MiddleCenter) {
    Text* t =
        ui::Label(b, std::move(name), std::move(text), {x, y}, {width, 62}, size, color, align);
    t->bold = bold;
    return t;
}

// A counter's row: its name and its figure.
Text* Row(engine::GameObject* b, const char* field, const char* label, float y) {
    // The name's object takes the prefix "label_", which keeps it distinct from the figure, whose
    // object carries the field's own name.
    Cell(b, std::string("label_") + field, label, kNameX, y, 560, 42, kInk, false,
         Text::Alignment::MiddleLeft);
    // Only the figure is returned, since the name never changes after this.
    return Cell(b, field, "0", kValueX, y, 180, 46, kFigure, true, Text::Alignment::MiddleRight);
}

}  // namespace

void Layout(PopupStatistics* self, const SceneRefs& /*refs*/) {
    engine::GameObject* root = self->gameObject;
    // Its own layer over the settings popup it opens from.
    root->AddComponent<engine::Canvas>()->sortingOrder = 12;
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Image* board =
        ui::PopupBoard(self->canvasGroup, "panel_board", {0, 0}, {960, 1400}, "STATISTICS", 64);
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;

    // y is the running height of the current row: the header sits at 500 and the five rarities at
    // 430, 360, 290, 220 and 150.
    float y = 500;
    Cell(b, "headerFound", "FOUND", kRarityX, y, 320, 44, kInk, true, Text::Alignment::MiddleLeft);
    Cell(b, "headerMix2", "MIX 2", kMix2X, y, 180, 42, kInk, true);
    Cell(b, "headerMix3", "MIX 3", kMix3X, y, 180, 42, kInk, true);
    // The order is a contract with Refresh, which fills the lists by index: the name at position i
    // must describe entry i of the rarity counts. A new rarity needs a name here and a higher loop
    // bound.
    const char* rarities[] = {"Common", "Rare", "Very Rare", "Epic", "Legendary"};
    for (int i = 0; i < 5; ++i) {
        y -= 70;
        Cell(b, std::string("rarity#") + std::to_string(i), rarities[i], kRarityX, y, 320, 42, kInk,
             false, Text::Alignment::MiddleLeft);
        // Texts are appended, so the index in the list equals the row. Running Layout twice on one
        // popup would add a second set that the counts never reach.
        self->txtMix2List.push_back(Cell(b, "txtMix2List#" + std::to_string(i), "0 / 0", kMix2X, y,
                                         180, 42, kFigure, true));
        self->txtMix3List.push_back(Cell(b, "txtMix3List#" + std::to_string(i), "0 / 0", kMix3X, y,
                                         180, 42, kFigure, true));
    }
    // The line lands at 90 and the first counter at 30.
    y -= 60;
    ui::Image(b, "rule", "", {0, y}, {740, 4}, Color{0.35f, 0.23f, 0.16f, 0.35f})->raycastTarget =
        false;
    y -= 60;
    self->txtCreations = Row(b, "txtCreations", "Creations made", y);
    // Each call lowers y before using it, so the order of these statements is the order on screen:
    // from -36 for fights won down to -366 for the strongest team. An added row pushes the later
    // ones 66 closer to the OK button at -560.
    self->txtWon = Row(b, "txtWon", "Fights won", y -= 66);
    self->txtLost = Row(b, "txtLost", "Fights lost", y -= 66);
    self->txtLeft = Row(b, "txtLeft", "Fights left", y -= 66);
    self->txtStreak = Row(b, "txtStreak", "Win streak", y -= 66);
    self->txtBestStreak = Row(b, "txtBestStreak", "Best win streak", y -= 66);
    self->txtBestPower = Row(b, "txtBestPower", "Strongest team power", y -= 66);

    engine::Button* close =
        ui::Button(b, "btnClose", "button_green", "OK", {0, -560}, {360, 130}, 60);
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}

void MountPopupStatistics(UiMount& mount) {
    mount.Popup<PopupStatistics>(Layout);
}
