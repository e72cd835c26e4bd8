#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// Small helpers the scene builders use to lay out objects in canvas units (origin at the
// parent's pivot, x right, y up).
namespace ui {

// The header buttons' names, which the tutorial and the scripts find them by.
inline constexpr const char* kBtnHome = "btnHome";
inline constexpr const char* kBtnSetting = "btnSetting";

engine::GameObject* Rect(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                         engine::Vec2 size);
// A full-screen root canvas.
engine::Canvas* RootCanvas(engine::Scene& scene, std::string name, int sortingOrder);
// A full-size child with a canvas group (a screen's or popup's root).
engine::CanvasGroup* Group(engine::GameObject* parent, std::string name);
engine::Image* Image(engine::GameObject* parent, std::string name, std::string_view sprite,
                     engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color = engine::Color::White());
engine::Text* Label(engine::GameObject* parent, std::string name, std::string text,
                    engine::Vec2 pos, engine::Vec2 size, float fontSize,
                    engine::Color color = engine::Color::White(),
                    engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter);
// An image with a button and, when given, a centred label child named "label".
engine::Button* Button(engine::GameObject* parent, std::string name, std::string_view sprite,
                       std::string label, engine::Vec2 pos, engine::Vec2 size,
                       float fontSize = 52.f);

// A vertical scroll view named as given: a clear "viewHit" behind that takes the drags, and a
// "content" child of the view's size, pivoted at its top and standing at the view's top edge.
engine::ScrollRect* ScrollView(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                               engine::Vec2 size);

// The header's Home and Setting buttons, bound to the screen's OnBtnHomeClick and
// OnBtnSettingClick.
template <class Screen>
void HomeAndSettingButtons(Screen* self, engine::GameObject* parent) {
    engine::Button* home = Button(parent, kBtnHome, "icon_home", "", {-440, 860}, {140, 140});
    home->onClick.AddListener([self] { self->OnBtnHomeClick(); });
    engine::Button* setting =
        Button(parent, kBtnSetting, "icon_settings", "", {440, 860}, {140, 140});
    setting->onClick.AddListener([self] { self->OnBtnSettingClick(); });
}

// A popup's frame under its root: the popup starts hidden (the start-up hide only finishes after
// its pop-out), with a dim cover, the board, and a ribbon title across the board's top edge.
// Returns the board, which pops in and out.
engine::Image* PopupBoard(engine::CanvasGroup* group, std::string_view boardSprite,
                          engine::Vec2 pos, engine::Vec2 size, std::string title, float titleSize,
                          engine::Vec2 ribbonSize = {640, 140});

}  // namespace ui
