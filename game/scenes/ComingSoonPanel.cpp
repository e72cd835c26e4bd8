/*
 * Fills a screen's root with a fixed background, board and two labels, then a Home button that
 * runs the caller's callback.
 */
#include "game/scenes/ComingSoonPanel.h"

#include "game/scenes/UiBuild.h"

void BuildComingSoonPanel(engine::GameObject* root, const std::string& title, std::function<void()> onHome) {
    ui::Image(root, "background", "bg_home", {0, 0}, {1080, 1920});
    ui::Image(root, "board", "panel_small", {0, 120}, {900, 640});
    ui::Label(root, "txtTitle", title, {0, 300}, {820, 120}, 76, engine::Color::Hex(0x8a3b12))->bold = true;
    ui::Label(root, "txtSoon", "Coming soon! Keep mixing and saving creatures meanwhile.", {0, 110},
              {760, 200}, 48, engine::Color::Hex(0x5a3a28));
    engine::Button* home = ui::Button(root, "btnHome", "button_orange", "Home", {0, -420}, {420, 150});
    // The listener outlives this call, so whatever the callback captures must stay valid as long
    // as the button can be pressed.
    home->onClick.AddListener(std::move(onHome));
}
