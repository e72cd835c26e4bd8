/*
 * Lays out UI objects from code. Rect makes the placed child that the group, image, label and
 * scroll helpers start from, and Button and PopupBoard are put together from those in turn. A root
 * canvas has no parent, so it comes from the scene and is fitted to the screen instead. Each
 * helper returns what it made, and the caller goes on setting it up.
 */
#include "game/shell/ui/UiBuild.h"

#include "engine/core/Scene.h"

namespace ui {

engine::GameObject* Rect(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                         engine::Vec2 size) {
    engine::GameObject* g = parent->CreateChild(std::move(name));
    g->transform.localPosition = {pos.x, pos.y, 0};
    g->transform.sizeDelta = size;
    return g;
}

engine::Canvas* RootCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject* g = scene.CreateObject(std::move(name));
    auto* c = g->AddComponent<engine::Canvas>();
    c->FitToScreen();
    c->sortingOrder = sortingOrder;
    return c;
}

engine::CanvasGroup* Group(engine::GameObject* parent, std::string name) {
    engine::GameObject* g =
        Rect(parent, std::move(name), {0, 0}, {engine::Canvas::kWidth, engine::Canvas::kHeight});
    return g->AddComponent<engine::CanvasGroup>();
}

engine::Image* Image(engine::GameObject* parent, std::string name, std::string_view sprite,
                     engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
    engine::GameObject* g = Rect(parent, std::move(name), pos, size);
    auto* img = g->AddComponent<engine::Image>();
    // An empty name skips the sprite, which leaves an image of the plain colour.
    if (!sprite.empty()) img->SetSprite(sprite);
    img->color = color;
    return img;
}

engine::Text* Label(engine::GameObject* parent, std::string name, std::string text,
                    engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color,
                    engine::Text::Alignment align) {
    engine::GameObject* g = Rect(parent, std::move(name), pos, size);
    auto* t = g->AddComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    // Words let presses through, so a tap on a button's label reaches the image under it.
    t->raycastTarget = false;
    return t;
}

engine::Button* Button(engine::GameObject* parent, std::string name, std::string_view sprite,
                       std::string label, engine::Vec2 pos, engine::Vec2 size, float fontSize) {
    engine::Image* img = Image(parent, std::move(name), sprite, pos, size);
    auto* b = img->gameObject->AddComponent<engine::Button>();
    b->targetGraphic = img;
    if (!label.empty()) {
        auto* t = Label(img->gameObject, "label", std::move(label), {0, 6}, size, fontSize);
        t->bold = true;
    }
    return b;
}

engine::ScrollRect* ScrollView(engine::GameObject* parent, std::string name, engine::Vec2 pos,
                               engine::Vec2 size) {
    engine::GameObject* view = Rect(parent, std::move(name), pos, size);
    // The clear image fills the whole view, so a drag begun in a gap between items still lands on
    // something.
    Image(view, "viewHit", "", {0, 0}, size, engine::Color::Clear());
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // In a view 800 high the content stands at y 400, the top edge. With its pivot there too, a
    // greater height grows it downwards only.
    engine::GameObject* content = Rect(view, "content", {0, size.y / 2}, size);
    content->transform.pivot = {0.5f, 1.f};
    scroll->content = &content->transform;
    return scroll;
}

engine::Image* PopupBoard(engine::CanvasGroup* group, std::string_view boardSprite,
                          engine::Vec2 pos, engine::Vec2 size, std::string title, float titleSize,
                          engine::Vec2 ribbonSize) {
    // Both are needed: at alpha 0 alone the unseen cover would still take the taps meant for the
    // screen below.
    group->alpha = 0.f;
    group->blocksRaycasts = false;
    engine::GameObject* root = group->gameObject;
    Image(root, "cover", "cover_dark", {0, 0}, {engine::Canvas::kWidth, engine::Canvas::kHeight},
          engine::Color{1, 1, 1, 0.75f});
    engine::Image* board = Image(root, "board", boardSprite, pos, size);
    // Measured from the board's centre: on a board 1000 high the ribbon stands at y 480 and the
    // title at 488.
    float ribbonY = size.y / 2 - 20;
    Image(board->gameObject, "ribbon", "panel_ribbon", {0, ribbonY}, ribbonSize);
    Label(board->gameObject, "txtTitle", std::move(title), {0, ribbonY + 8},
          {ribbonSize.x - 40, 110}, titleSize)
        ->bold = true;
    return board;
}

}  // namespace ui
