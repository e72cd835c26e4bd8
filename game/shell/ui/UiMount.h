#pragma once
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shell/UIManager.h"
#include "game/shell/ui/UiBuild.h"

// What a layout may reach besides its own object: the manager and its screens and popups.
struct SceneRefs {
    UIManager* manager = nullptr;

    ScreenBase* Screen(ScreenId id) const;
    PopupBase* Popup(PopupId id) const;
    // The first screen or popup of class T, for a layout in the same screen area.
    template <class T>
    T* Find() const {
        if (!manager) return nullptr;
        for (ScreenBase* s : manager->arrScreens)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        for (PopupBase* p : manager->arrPopups)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
};

// Builds the game scene from the table of screens (game/shell/ScreenTable.inl): each line's
// Mount<Class> function, in the screen's own folder, adds its object here with its layout. The
// layouts run in table order once every object exists, so one may wire references to another.
class UiMount {
public:
    UiMount(engine::Scene& scene, UIManager* manager, engine::GameObject* screens,
            engine::GameObject* popups)
        : scene_(scene), manager_(manager), screens_(screens), popups_(popups) {}

    template <class T>
    void Screen(void (*layout)(T*, const SceneRefs&)) {
        engine::CanvasGroup* group = ui::Group(screens_, engine::TypeNameOf(typeid(T)));
        T* screen = group->gameObject->template AddComponent<T>();
        screen->cvGroup = group;
        manager_->arrScreens.push_back(screen);
        layouts_.push_back([screen, layout](const SceneRefs& refs) { layout(screen, refs); });
    }
    template <class T>
    void Popup(void (*layout)(T*, const SceneRefs&)) {
        engine::CanvasGroup* group = ui::Group(popups_, engine::TypeNameOf(typeid(T)));
        T* popup = group->gameObject->template AddComponent<T>();
        popup->canvasGroup = group;
        manager_->arrPopups.push_back(popup);
        layouts_.push_back([popup, layout](const SceneRefs& refs) { layout(popup, refs); });
    }
    // A game-play object of its own, laid out after the screens and popups.
    template <class T>
    void Part(void (*layout)(T*, const SceneRefs&)) {
        T* obj = scene_.CreateObject(engine::TypeNameOf(typeid(T)))->template AddComponent<T>();
        parts_.push_back([obj, layout](const SceneRefs& refs) { layout(obj, refs); });
    }
    void LayoutAll() {
        SceneRefs refs{manager_};
        for (auto& layout : layouts_) layout(refs);
        for (auto& layout : parts_) layout(refs);
    }

private:
    engine::Scene& scene_;
    UIManager* manager_;
    engine::GameObject* screens_;
    engine::GameObject* popups_;
    std::vector<std::function<void(const SceneRefs&)>> layouts_, parts_;
};
