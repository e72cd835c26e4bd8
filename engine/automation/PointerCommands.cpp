#include "engine/automation/PointerCommands.h"

#include <memory>

#include "engine/automation/AutomationRunner.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void AddTextCondition(AutomationRunner& r) {
    r.AddExpectation(
        "text",
        [&r](const ScriptArgs& a) {
            GameObject* g = r.engine().FindObject(a[0]);
            if (!g) return CheckResult::NotHeld(r.DescribeMissing(a[0]));
            Text* t = g->GetComponent<Text>();
            if (!t)
                return CheckResult::NotHeld("no text label on " + AutomationRunner::Quote(a[0]));
            std::string actual = AutomationRunner::Quote(t->text, true);
            return t->text == a[1] ? CheckResult::Held(actual) : CheckResult::NotHeld(actual);
        },
        2, 2);
    r.AddDescriber([](const GameObject& g) -> std::string {
        Text* t = g.GetComponent<Text>();
        if (!t) return "";
        return "text " + AutomationRunner::Quote(t->text, true);
    });
}

// Pointer moves of a drag, one a frame, so drag handlers see a gesture and not a jump.
constexpr int kDragSteps = 10;

// The object a pointer command aims at, or the failure to report.
GameObject* Target(AutomationRunner& r, const std::string& path, CommandResult& failure) {
    GameObject* g = r.engine().FindObject(path);
    if (!g) {
        failure = CommandResult::Failed("expected object " + AutomationRunner::Quote(path) +
                                        ", got " + r.DescribeMissing(path));
        return nullptr;
    }
    if (!g->activeInHierarchy()) {
        failure = CommandResult::Failed("expected active " + AutomationRunner::Quote(path) +
                                        ", got inactive");
        return nullptr;
    }
    return g;
}

// A short path that finds `hit`, for a failure message: its nearest ancestor holding a canvas
// group (a screen or a popup) that, joined with its name, finds it; else its whole path.
std::string ShortPath(const Engine& engine, GameObject* hit) {
    for (GameObject* a = hit->parent(); a; a = a->parent()) {
        if (!a->GetComponent<CanvasGroup>() && !a->GetComponent<Canvas>()) continue;
        std::string path = a->name + "/" + hit->name;
        if (engine.FindObject(path) == hit) return path;
    }
    std::string path = hit->name;
    for (GameObject* a = hit->parent(); a; a = a->parent()) path = a->name + "/" + path;
    return path;
}

bool IsSelfOrInside(const GameObject* g, const GameObject* target) {
    for (; g; g = g->parent())
        if (g == target) return true;
    return false;
}

// Presses at the first object's centre and moves in steps to the second's, a frame each,
// leaving the pointer down at `end`; false with the failure when either is missing or inactive.
bool PressAndMove(AutomationRunner& r, const ScriptArgs& a, Vec2& end, CommandResult& failure) {
    GameObject* from = Target(r, a[0], failure);
    if (!from) return false;
    GameObject* to = Target(r, a[1], failure);
    if (!to) return false;
    Vec2 start = from->transform.WorldCenter();
    end = to->transform.WorldCenter();
    auto& events = r.engine().Get<EventSystem>();
    events.PointerDown(start);
    r.StepFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        float t = float(i) / float(kDragSteps);
        events.PointerMove(i == kDragSteps ? end : start + (end - start) * t);
        r.StepFrame();
    }
    return true;
}

// A press and release at the object's centre, then one frame. With `strict` the press must
// reach the object or one inside it: a cover over it fails the command and nothing is pressed.
CommandResult Press(AutomationRunner& r, const std::string& path, bool strict) {
    CommandResult failure;
    GameObject* g = Target(r, path, failure);
    if (!g) return failure;
    Vec2 p = g->transform.WorldCenter();
    auto& events = r.engine().Get<EventSystem>();
    if (strict) {
        GameObject* hit = events.Raycast(p);
        if (!IsSelfOrInside(hit, g)) {
            std::string got = hit                            ? ShortPath(r.engine(), hit)
                              : r.engine().input().covered() ? "the advertisement covering the game"
                                                             : "nothing";
            return CommandResult::Failed("expected " + path + " to take the click, got " + got);
        }
    }
    events.PointerDown(p);
    events.PointerUp(p);
    r.StepFrame();
    return CommandResult::Ok();
}

void AddPointer(AutomationRunner& r) {
    r.AddCommand("click", [&r](const ScriptArgs& a) { return Press(r, a[0], true); },
                 {1, 1, true, {}});
    // Aimed at the point, not the object: whatever covers it takes the press.
    r.AddCommand("tap", [&r](const ScriptArgs& a) { return Press(r, a[0], false); },
                 {1, 1, true, {}});

    r.AddCommand("drag",
                 [&r](const ScriptArgs& a) {
                     CommandResult failure;
                     Vec2 end;
                     if (!PressAndMove(r, a, end, failure)) return failure;
                     r.engine().Get<EventSystem>().PointerUp(end);
                     r.StepFrame();
                     return CommandResult::Ok();
                 },
                 {2, 2, true, {}});

    // A drag that stays pressed (for a look at it in progress), and its release.
    auto held = std::make_shared<Vec2>();
    r.AddCommand("drag-hold",
                 [&r, held](const ScriptArgs& a) {
                     CommandResult failure;
                     if (!PressAndMove(r, a, *held, failure)) return failure;
                     return CommandResult::Ok();
                 },
                 {2, 2, true, {}});
    r.AddCommand("release",
                 [&r, held](const ScriptArgs&) {
                     r.engine().Get<EventSystem>().PointerUp(*held);
                     r.StepFrame();
                     return CommandResult::Ok();
                 },
                 {0, 0, true, {}});
}

}  // namespace

void AddPointerCommands(AutomationRunner& runner) {
    AddTextCondition(runner);
    AddPointer(runner);
}

}  // namespace engine
