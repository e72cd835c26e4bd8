/*
 * Builds the result popup: the board with its two outcome panels, team cards and buttons, then the
 * confetti, the fight log and the loading cover. Layout calls the helpers and stores what they
 * make in the popup's fields, which its methods later fill, show and hide. What is shown only at
 * times starts switched off or fully transparent. The board, confetti, log and cover are built in
 * that order, because later ones are drawn over earlier ones.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/battle/cards/BattleCardBuild.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/winlose/FightLogList.h"
#include "game/screens/battle/winlose/PopupWinLose.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

// The board: the outcome on the ribbon, the team (tap for a profile), then the ways on in
// three rows with the small Log button beside Home. The fight log opens over the board.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBoard{900, 1240};
constexpr Vec2 kCard{220, 293};
// Starting places for a full team, 250 apart like kCardSpacing; CentreTeam moves the cards when
// fewer went in.
constexpr float kCardX[] = {-250.f, 0.f, 250.f};
constexpr Vec2 kWide{380, 130};
constexpr Vec2 kLogPanel{940, 1500};
constexpr Vec2 kLogView{860, 1160};

engine::Button* Wide(GameObject* parent, const char* name, const char* sprite, const char* label,
                     Vec2 pos, Vec2 size = kWide, float font = 52) {
    engine::Button* b = ui::Button(parent, name, sprite, label, pos, size, font);
    b->gameObject->AddComponent<ButtonEffect>();
    return b;
}

GameObject* Outcome(GameObject* board, const char* name, const char* title, const char* star,
                    Color starTint) {
    GameObject* content = ui::Rect(board, name, {0, 0}, kBoard);
    // The ribbon's centre lies 20 below the board's top edge: 1240 / 2 - 20 = 600, with the title
    // 8 above that.
    const float ribbonY = kBoard.y / 2 - 20;
    ui::Label(content, "txtTitle", title, {0, ribbonY + 8}, {600, 110}, 70)->bold = true;
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and 20 higher. It reaches from -75 to 75 and its neighbours
        // begin at 95 either side, which leaves a gap of 20.
        const float size = i == 1 ? 150.f : 110.f;
        ui::Image(content, "star#" + std::to_string(i), star,
                  {(i - 1) * 150.f, i == 1 ? 430.f : 410.f}, {size, size}, starTint)
            ->raycastTarget = false;
    }
    return content;
}

engine::ParticleEffect* Burst(GameObject* parent) {
    GameObject* go = ui::Rect(parent, "fxResult", {0, 700}, {100, 100});
    auto* fx = go->AddComponent<engine::ParticleEffect>();
    // One burst of 80 pieces that shrink from 34 to 16 and fade out, since the end colour has an
    // alpha of 0.
    fx->sprite.name = "particle_circle";
    fx->duration = 0.6f;
    fx->burstCount = 80;
    fx->lifetimeMin = 1.4f;
    fx->lifetimeMax = 2.4f;
    fx->speedMin = 300;
    fx->speedMax = 800;
    fx->direction = 90;
    fx->spread = 160;
    fx->gravity = {0, -700};
    fx->sizeStart = 34;
    fx->sizeEnd = 16;
    fx->startColor = Color::Hex(0xffd84a);
    fx->endColor = Color{1, 0.45f, 0.7f, 0};
    // Stays off until LoadResult switches it on for a win; OnHide stops it and switches it off
    // again.
    go->SetActive(false);
    return fx;
}

// A row's band stops short of the board's inner border line (390 units either side of the
// middle), with a margin.
FightLogList::Row LogRow(GameObject* parent, const std::string& name) {
    engine::Image* band =
        ui::Image(parent, name, "cover_dark", {0, 0}, {kLogView.x - 130, FightLogList::kRowHeight},
                  Color{1, 1, 1, 0.08f});
    band->raycastTarget = false;
    GameObject* b = band->gameObject;
    FightLogList::Row row;
    row.item = b;
    row.txtRound = ui::Label(b, "txtRound", "", {-296, 26}, {160, 60}, 31);
    row.txtRound->bold = true;
    // Shares the left column with the round label and sits below it. Fill switches it on or off
    // for each blow.
    engine::Text* ko =
        ui::Label(b, "goKnockOut", "KO!", {-296, -34}, {160, 50}, 32, Color::Hex(0xd4202a));
    ko->bold = true;
    row.goKnockOut = ko->gameObject;
    // Left-aligned from x -210 to 350, which clears the round column ending at -216 and stays
    // inside the band's edge at 365.
    row.txtLine = ui::Label(b, "txtLine", "", {70, 36}, {560, 96}, 30, Color::Hex(0x2b2140),
                            engine::Text::Alignment::MiddleLeft);
    row.txtPowers = ui::Label(b, "txtPowers", "", {70, -52}, {560, 64}, 24, Color::Hex(0x8a5a3a),
                              engine::Text::Alignment::MiddleLeft);
    return row;
}

void FightLog(PopupWinLose* self, GameObject* root) {
    GameObject* panel = ui::Rect(root, "goFightLog", {0, 0}, {1080, 1920});
    ui::Image(panel, "cover", "cover_dark", {0, 0}, {1080, 1920}, Color{1, 1, 1, 0.85f});
    engine::Image* board = ui::Image(panel, "board", "panel_board", {0, 0}, kLogPanel);
    GameObject* b = board->gameObject;
    const float ribbonY = kLogPanel.y / 2 - 20;
    ui::Image(b, "ribbon", "panel_ribbon", {0, ribbonY}, {640, 140});
    ui::Label(b, "txtTitle", "FIGHT LOG", {0, ribbonY + 8}, {600, 110}, 64)->bold = true;

    engine::ScrollRect* scroll = ui::ScrollView(b, "scrollLog", {0, 10}, kLogView);
    GameObject* view = scroll->gameObject;

    // The list sits on the scroll view's own object, so the two live and die together and the
    // scroll listener below can hold a plain pointer to it.
    auto* list = view->AddComponent<FightLogList>();
    list->scrollView = scroll;
    // Fill can't make rows without this builder, so it has to be set before the log is first
    // opened.
    list->cloneRow = LogRow;
    // A child of the view and not of the scrolled content, so it stays centred whatever the
    // content's height.
    list->txtEmpty = ui::Label(view, "txtEmpty", "No blows were struck in this fight.", {0, 0},
                               {760, 120}, 46, Color::Hex(0x5a3a28));
    list->txtEmpty->gameObject->SetActive(false);
    auto more = [view](const char* name, const char* text, float y) {
        // Also fixed to the view, so the tabs stay put while rows move beneath them. They take no
        // touches, which leaves the rows below free to be dragged.
        engine::Image* tab =
            ui::Image(view, name, "panel_dark", {0, y}, {360, 56}, Color{1, 1, 1, 0.85f});
        tab->raycastTarget = false;
        ui::Label(tab->gameObject, "label", text, {0, 0}, {350, 52}, 30)->bold = true;
        tab->gameObject->SetActive(false);
        return tab->gameObject;
    };
    // The tab's centre is at -580 + 34 = -546, so at 56 tall it ends at -574, 6 inside the view's
    // lower edge. The one above mirrors it.
    list->goMoreBelow = more("goMoreBelow", "More below \u25bc", -kLogView.y / 2 + 34);
    list->goMoreAbove = more("goMoreAbove", "More above \u25b2", kLogView.y / 2 - 34);
    // Each scroll step has to recompute which rows fit, because hiding whole rows is what keeps
    // them from spilling over the view's edge.
    scroll->onValueChanged.AddListener([list](Vec2) { list->Clip(); });
    self->fightLogList = list;

    engine::Button* close =
        Wide(b, "btnCloseLog", "button_blue", "Close", {0, -kLogPanel.y / 2 + 100});
    close->onClick.AddListener([self] { self->OnBtnCloseLogClick(); });
    panel->SetActive(false);
    self->goFightLog = panel;
}

void Cover(PopupWinLose* self, GameObject* root) {
    self->imgTransition = ui::Image(root, "imgTransition", "cover_dark", {0, 0}, {1080, 1920});
    self->imgLogo = ui::Image(root, "imgLogo", "logo", {0, 160}, {840, 300});
    // The logo is a sibling of the cover image, not its child, so it stays active when the cover
    // is switched off. Only its alpha hides it, and it must not catch taps meant for the popup.
    self->imgLogo->raycastTarget = false;
    self->txtLoading = ui::Label(root, "txtLoading", "Loading...", {0, -120}, {700, 100}, 60);
    self->imgTransition->gameObject->SetActive(false);
    // Off and transparent: CoverThenBattle first switches the image on and then fades it from 0 to
    // 1.
    self->imgTransition->SetAlpha(0.f);
    self->imgLogo->SetAlpha(0.f);
    self->txtLoading->SetAlpha(0.f);
}

}  // namespace

void Layout(PopupWinLose* self, const SceneRefs& /*refs*/) {
    engine::Image* boardImg =
        ui::PopupBoard(self->canvasGroup, "panel_board", {0, 20}, kBoard, "", 70);
    self->board = boardImg->transform();
    GameObject* board = boardImg->gameObject;
    GameObject* root = self->gameObject;

    self->goWinContent = Outcome(board, "goWinContent", "YOU WIN!", "star_gold", Color::White());
    self->goLoseContent =
        Outcome(board, "goLoseContent", "YOU LOSE", "star_silver", Color{1, 1, 1, 0.6f});
    self->goLoseContent->SetActive(false);

    ui::Label(board, "labelTeam", "YOUR TEAM", {0, 290}, {600, 70}, 46, Color::Hex(0x8a5a3a))
        ->bold = true;
    // The position in this list is also the team slot and the index passed to OnCreatureClick, so
    // it must start empty and be filled in order.
    self->playerCreatureList.clear();
    for (int i = 0; i < 3; ++i) {
        BattleUIItem* card =
            ui::BattleCard(board, "playerCreatureList#" + std::to_string(i), {kCardX[i], 90}, kCard)
                .card;
        auto* button = card->gameObject->AddComponent<engine::Button>();
        button->targetGraphic = card->imgCreatureBG;
        // The index is captured by value; by reference every card would refer to a loop variable
        // that is gone by the time of the tap.
        button->onClick.AddListener([self, i] { self->OnCreatureClick(i); });
        // Cards start empty, and LoadCreature fills them each time the popup is shown.
        card->Clear();
        self->playerCreatureList.push_back(card);
    }

    engine::Button* replay = Wide(board, "btnReplay", "button_green", "Replay", {-210, -150});
    engine::Button* next = Wide(board, "btnNext", "button_orange", "Next", {210, -150});
    engine::Button* battle = Wide(board, "btnBattle", "button_red", "Battle", {-210, -300});
    engine::Button* create = Wide(board, "btnCreate", "button_purple", "Create", {210, -300});
    engine::Button* home = Wide(board, "btnHome", "button_blue", "Home", {-210, -450});
    engine::Button* log = Wide(board, "btnLog", "button_grey", "Log", {210, -450}, {240, 110}, 46);
    replay->onClick.AddListener([self] { self->OnBtnReplayClick(); });
    next->onClick.AddListener([self] { self->OnBtnNextClick(); });
    battle->onClick.AddListener([self] { self->OnBtnBattleClick(); });
    create->onClick.AddListener([self] { self->OnBtnCreateClick(); });
    home->onClick.AddListener([self] { self->OnBtnHomeClick(); });
    log->onClick.AddListener([self] { self->OnBtnLogClick(); });

    self->fxResult = Burst(root);
    // These hang from the popup's root and not from the board, so the board's scaling leaves them
    // alone. The cover comes last so that it also hides an open log.
    FightLog(self, root);
    Cover(self, root);
}

void MountPopupWinLose(UiMount& mount) {
    mount.Popup<PopupWinLose>(Layout);
}
