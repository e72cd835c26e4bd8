#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::testing {

// A world with helpers to lay out canvases and rectangles in canvas units.
class UiFixture : public ::testing::Test {
protected:
    Engine e;

    EventSystem& events() { return e.Get<EventSystem>(); }

    // A full-screen root canvas (or a nested one when a parent is given).
    Canvas* MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr,
                       bool overrideSorting = false) {
        GameObject* go = parent ? parent->CreateChild(name) : e.CreateObject(name);
        auto* c = go->AddComponent<Canvas>();
        c->FitToScreen();
        c->sortingOrder = order;
        c->overrideSorting = overrideSorting;
        return c;
    }
    // A rectangle of the given size with its centre at pos in the parent's space.
    GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* go = parent->CreateChild(name);
        go->transform.localPosition = {pos.x, pos.y, 0};
        go->transform.sizeDelta = size;
        return go;
    }
    Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        return MakeRect(parent, name, pos, size)->AddComponent<Image>();
    }
    void Click(Vec2 p) {
        events().PointerDown(p);
        events().PointerUp(p);
        events().Dispatch();
    }
    std::string HitName(Vec2 p) {
        GameObject* g = events().Raycast(p);
        return g ? g->name : "(none)";
    }
};

}  // namespace engine::testing
