/*
 * Registers the scene's screens and popups by name, initialises them and opens the home screen,
 * then carries out requests to show, hide, switch or hand over by id. Start fills the maps that
 * the lookups by id read. A switch hides the screen or popup being left, passes the hand-over to
 * the target and then shows it. Each frame Update reports the section on show to the frame
 * statistics and, on Escape, asks popups before screens.
 */
#include "game/shell/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void UIManager::Start() {
    for (ScreenBase* s : arrScreens) {
        if (!s) continue;
        std::string name = s->GetName();
        // The first screen with a name keeps it; a later one cannot be found by that name but is
        // still initialised below, since that loop walks the list.
        if (dicScreens.count(name)) {
            engine().log().Error("Invalid screen name " + name + " of gameObject " +
                                 s->gameObject->name);
            continue;
        }
        dicScreens[name] = s;
    }
    // A second pass, so that a screen's OnInit can already look up any registered screen. The
    // popups are not in their map yet at this point.
    for (ScreenBase* s : arrScreens)
        if (s) s->OnInit();
    for (PopupBase* p : arrPopups) {
        if (!p) continue;
        dicPopups.emplace(p->GetName(), p);  // a duplicate name is skipped silently
    }
    for (PopupBase* p : arrPopups)
        if (p) p->OnInit();
    // Home opens last, when the popups too are registered and initialised.
    if (ScreenBase* home = Screen(ScreenId::Home)) home->OnShow();
}

void UIManager::Update() {
    NoteSection();
    if (!engine().input().GetKeyDown(engine::KeyCode::Escape)) return;
    // The last entry in the list is asked first, and the first OnBack that returns true uses up
    // the key press.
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

void UIManager::NoteSection() {
    // The frame statistics tell the screens apart: a popup on show counts as its own section
    // (the win popup), else the screen on show. The map's keys outlive the statistics' views.
    std::string_view on;
    // There is no early exit, so with several popups on show the last in name order gives the
    // section. A popup counts while it is both visible and blocking input.
    for (const auto& [name, p] : dicPopups)
        if (p && p->canvasGroup && p->canvasGroup->alpha > 0.f && p->canvasGroup->blocksRaycasts)
            on = name;
    if (on.empty())
        for (const auto& [name, s] : dicScreens)
            if (s && s->isShowing) on = name;
    // With nothing on show the previous section stays in force.
    if (!on.empty() && on != sectionNoted_) {
        engine().Get<engine::FrameStats>().SetSection(on);
        sectionNoted_ = on;
    }
}

void UIManager::DroppedHandOver(ScreenBase* from, const std::string& to) {
    engine().log().Info(from->GetName() + " is no longer on show; its hand-over to " + to +
                        " is dropped");
}

bool UIManager::IsShowing(ScreenId id) {
    ScreenBase* s = Screen(id);
    return s && s->isShowing;
}

ScreenBase* UIManager::ShowScreen(ScreenId id, const HandOver& what) {
    ScreenBase* s = Screen(id);
    if (!s) return nullptr;
    if (!std::holds_alternative<std::monostate>(what)) s->Receive(what);
    s->OnShow();
    return s;
}

ScreenBase* UIManager::SwitchScreen(ScreenBase* from, ScreenId to, const HandOver& what) {
    // A null `from` passes this check, so the target is then shown with nothing to hide.
    if (from && !from->isShowing) {
        DroppedHandOver(from, std::string(ClassOf(to)));
        return nullptr;
    }
    if (from) from->OnHide();
    return ShowScreen(to, what);
}

ScreenBase* UIManager::SwitchFromShown(ScreenId to, const HandOver& what) {
    ScreenBase* from = ShownScreen();
    // The target is already on show: it is returned as it is, and `what` is not delivered to it.
    if (from && from == Screen(to)) return from;
    return SwitchScreen(from, to, what);
}

ScreenBase* UIManager::SwitchScreen(ScreenId from, ScreenId to, const HandOver& what) {
    return SwitchScreen(Screen(from), to, what);
}

ScreenBase* UIManager::SwitchScreen(PopupBase* from, ScreenId to, const HandOver& what) {
    if (from) from->OnHide();
    return ShowScreen(to, what);
}

PopupBase* UIManager::ShowPopup(PopupId id, const HandOver& what) {
    PopupBase* p = Popup(id);
    if (!p) return nullptr;
    if (!std::holds_alternative<std::monostate>(what)) p->Receive(what);
    p->OnShow();
    return p;
}

PopupBase* UIManager::HidePopup(PopupId id) {
    PopupBase* p = Popup(id);
    if (p) p->OnHide();
    return p;
}

void UIManager::HandTo(ScreenId id, const HandOver& what) {
    if (ScreenBase* s = Screen(id)) s->Receive(what);
}

void UIManager::HandTo(PopupId id, const HandOver& what) {
    if (PopupBase* p = Popup(id)) p->Receive(what);
}
