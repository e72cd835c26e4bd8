#include "game/shell/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"


void UIManager::Start() {
    for (ScreenBase* s : arrScreens) {
        if (!s) continue;
        std::string name = s->GetName();
        if (dicScreens.count(name)) {
            engine().log().Error("Invalid screen name " + name + " of gameObject " + s->gameObject->name);
            continue;
        }
        dicScreens[name] = s;
    }
    for (ScreenBase* s : arrScreens)
        if (s) s->OnInit();
    for (PopupBase* p : arrPopups) {
        if (!p) continue;
        dicPopups.emplace(p->GetName(), p);  // a duplicate name is skipped silently
    }
    for (PopupBase* p : arrPopups)
        if (p) p->OnInit();
    if (ScreenBase* home = FindScreen("ScreenHome")) home->OnShow();
}

void UIManager::Update() {
    if (!engine().input().GetKeyDown(engine::KeyCode::Escape)) return;
    for (auto it = arrPopups.rbegin(); it != arrPopups.rend(); ++it)
        if (*it && (*it)->OnBack()) return;
    for (auto it = arrScreens.rbegin(); it != arrScreens.rend(); ++it)
        if (*it && (*it)->OnBack()) return;
}

ScreenBase* UIManager::ShownScreen() const {
    for (ScreenBase* s : arrScreens)
        if (s && s->isShowing) return s;
    return nullptr;
}

void UIManager::DroppedHandOver(ScreenBase* from, const std::string& to) {
    engine().log().Info(from->GetName() + " is no longer on show; its hand-over to " + to +
                        " is dropped");
}
