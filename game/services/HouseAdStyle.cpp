/*
 * Fills one style record with image names, ink colours and label weight and returns it by value,
 * so each caller gets a copy of its own to change.
 */
#include "game/services/HouseAdStyle.h"

engine::DesktopPanelStyle HouseAdStyle() {
    engine::DesktopPanelStyle style;
    style.cover = "cover_dark";
    style.board = "panel_board";
    style.dialogBoard = "panel_small";
    style.ribbon = "panel_ribbon";
    style.primaryButton = "button_green";
    style.secondaryButton = "button_grey";
    style.badge = "panel_dark";
    style.strip = "loading_bar_bg";
    style.titleInk = engine::Color::Hex(0x8a3b12);
    style.textInk = engine::Color::Hex(0x5a3a28);
    style.buttonInk = engine::Color::White();
    style.boldLabels = true;
    return style;
}
