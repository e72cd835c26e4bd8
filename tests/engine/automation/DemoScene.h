/*
 * Builds a canvas of small interactive objects whose effects can be read back from text labels,
 * active flags and the log. BuildDemoScene creates the objects and wires them together, while the
 * components wait for engine callbacks and write a log line when something happens to them. The
 * toggle button and the timer also change what is on the canvas. Messages that depend on time
 * carry the frame number, and the drag message carries the pointer position, so a script's timing
 * and aim can be checked exactly.
 */
#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A small scene that shows each generic automation command doing something:
//   Canvas/btnToggle   a button that flips Canvas/txtStatus between "off" and "on" and
//                      shows or hides Canvas/panel
//   Canvas/btnCovered  a button under Canvas/goCover, which takes its clicks
//   Canvas/dragItem    reports its drag, dropped on Canvas/dropSlot
//   Canvas/txtTimer    reads "ready" from 2 s of game time on
//   Probe              logs the random draw at creation, the back key, pause and quit
namespace demo {

using namespace engine;

class Probe : public Component {
public:
    void Awake() override {
        // Drawn once, in Awake, so the logged number depends on the state of the engine's random
        // generator at that moment.
        engine().log().Info("rolled " + std::to_string(engine().random().Range(0, 1000000)));
    }
    void Update() override {
        if (engine().input().GetKeyDown(KeyCode::Escape))
            engine().log().Info("back key at frame " +
                                std::to_string(engine().time().frameCount()));
    }
    void OnApplicationPause(bool paused) override {
        engine().log().Info(paused ? "paused" : "resumed");
    }
    void OnApplicationQuit() override { engine().log().Info("quit notified"); }
};

class Timer : public Component {
public:
    // Must be set before game time reaches 2 s, when Update first reads through it.
    Text* label = nullptr;
    void Update() override {
        // The text doubles as the "already done" flag: once it reads "ready" the branch is
        // skipped, so the line is logged once.
        if (engine().time().time() >= 2.0 && label->text != "ready") {
            label->text = "ready";
            engine().log().Info("timer done at frame " +
                                std::to_string(engine().time().frameCount()));
        }
    }
};

class ClickLogger : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {
        engine().log().Info(gameObject->name + " clicked");
    }
};

class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    // Counts over the life of the component, so a second drag reports its own moves added to those
    // of the first.
    int drags = 0;
    void OnBeginDrag(PointerEventData&) override { engine().log().Info("drag began"); }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        // The object jumps to the pointer itself; the offset at which it was grabbed is not kept.
        transform()->SetPosition({e.position.x, e.position.y, 0});
    }
    void OnEndDrag(PointerEventData& e) override {
        // The casts cut off the fraction, so 299.7 is logged as 299.
        engine().log().Info("drag ended at " + std::to_string(int(e.position.x)) + "," +
                            std::to_string(int(e.position.y)) + " after " + std::to_string(drags) +
                            " moves");
    }
};

// Makes a child placed relative to its parent, with the size in sizeDelta. The caller adds what
// makes it visible or clickable.
inline GameObject* Box(GameObject* parent, const char* name, Vec2 at, Vec2 size) {
    GameObject* g = parent->CreateChild(name);
    g->transform.localPosition = {at.x, at.y, 0};
    g->transform.sizeDelta = size;
    return g;
}

inline void BuildDemoScene(Scene& scene) {
    GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>()->FitToScreen();

    GameObject* status = Box(root, "txtStatus", {0, 500}, {600, 100});
    Text* statusText = status->AddComponent<Text>();
    statusText->text = "off";
    // Labels and the panel opt out of raycasts, so they cannot take a click or drag meant for
    // another object.
    statusText->raycastTarget = false;
    GameObject* panel = Box(root, "panel", {0, 700}, {600, 100});
    panel->AddComponent<Image>()->raycastTarget = false;
    // Hidden to match the "off" text; the button flips both together, so they stay in step only if
    // they start in step.
    panel->SetActive(false);

    GameObject* toggle = Box(root, "btnToggle", {0, 300}, {300, 120});
    toggle->AddComponent<Image>();
    toggle->AddComponent<Button>()->onClick.AddListener([statusText, panel] {
        statusText->text = statusText->text == "off" ? "on" : "off";
        panel->SetActive(!panel->activeSelf());
    });

    GameObject* covered = Box(root, "btnCovered", {0, -300}, {300, 120});
    covered->AddComponent<Image>();
    covered->AddComponent<ClickLogger>();
    // Same centre as btnCovered but 500 x 300 against 300 x 120, so no edge of the button sticks
    // out. It is created later, as the sibling after it; keep that order, since it puts the cover
    // on top.
    GameObject* cover = Box(root, "goCover", {0, -300}, {500, 300});
    cover->AddComponent<Image>();
    cover->AddComponent<ClickLogger>();

    GameObject* item = Box(root, "dragItem", {-300, -700}, {150, 150});
    item->AddComponent<Image>();
    item->AddComponent<DragProbe>();
    Box(root, "dropSlot", {300, -600}, {200, 200})->AddComponent<Image>()->raycastTarget = false;

    GameObject* timer = Box(root, "txtTimer", {0, 0}, {400, 80});
    Text* timerText = timer->AddComponent<Text>();
    timerText->text = "waiting";
    timerText->raycastTarget = false;
    timer->AddComponent<Timer>()->label = timerText;

    scene.CreateObject("Probe")->AddComponent<Probe>();
}

}  // namespace demo
