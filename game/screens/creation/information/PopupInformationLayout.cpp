/*
 * Builds the information popup: a titled board, a scroll view with two headed paragraphs, and a
 * close button. The paragraphs start empty and are filled later by PopupInformation.
 */
#include "engine/ui/ScrollRect.h"
#include "game/screens/creation/information/PopupInformation.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

constexpr float kTextWidth = 720;

engine::Text* Paragraph(engine::GameObject* parent, const char* name, engine::Vec2 pos,
                        engine::Vec2 size) {
    engine::Text* t = ui::Label(parent, name, "", pos, size, 46, engine::Color::Hex(0x5a3a28),
                                engine::Text::Alignment::TopLeft);
    // Text shrinks from 46 to no less than 28 to fit its box, which is what allows content of a
    // fixed size.
    t->autoSize = true;
    t->fontSizeMin = 28;
    t->fontSizeMax = 46;
    return t;
}

}  // namespace

void Layout(PopupInformation* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_board", {0, 40}, {900, 1200},
                                          "INFORMATION", 60, {680, 140});
    // The popup's show and hide animations move this transform.
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;

    // The texts fit their boxes (best fit), so the content is the size of the view; they keep
    // inside the board's inner border line.
    self->scroll = ui::ScrollView(b, "scroll", {0, 40}, {780, 900});
    engine::GameObject* content = self->scroll->content->gameObject;
    engine::Color heading = engine::Color::Hex(0xc8541e);
    // The blocks stack downwards without overlap: this heading spans -5 to -75, the description
    // -80 to -480, the skill heading -495 to -565 and the skill text -570 to -870, inside the 900
    // high view.
    ui::Label(content, "titleDescription", "Description", {0, -40}, {kTextWidth, 70}, 54, heading,
              engine::Text::Alignment::MiddleLeft)
        ->bold = true;
    self->txtDescription = Paragraph(content, "txtDescription", {0, -280}, {kTextWidth, 400});
    ui::Label(content, "titleSkill", "Skill", {0, -530}, {kTextWidth, 70}, 54, heading,
              engine::Text::Alignment::MiddleLeft)
        ->bold = true;
    self->txtSkill = Paragraph(content, "txtSkill", {0, -720}, {kTextWidth, 300});

    // Its top edge is at -430, 20 below the scroll view's bottom edge at -410.
    engine::Button* close =
        ui::Button(b, "btnClose", "button_green", "CLOSE", {0, -500}, {380, 140}, 60);
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}

void MountPopupInformation(UiMount& mount) {
    mount.Popup<PopupInformation>(Layout);
}
