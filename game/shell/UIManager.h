#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/MonoSingleton.h"
#include "game/shell/HandOver.h"
#include "game/shell/PopupBase.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/ScreenId.h"

// Holds every screen and popup of the game scene, registered by class name, and lets any
// part show, hide or fetch one by its id (the game) or its class (tests).
class UIManager : public MonoSingleton<UIManager> {
public:
    std::vector<ScreenBase*> arrScreens;
    std::map<std::string, ScreenBase*> dicScreens;
    std::vector<PopupBase*> arrPopups;
    std::map<std::string, PopupBase*> dicPopups;

    void Start() override;
    void Update() override;

    // By id: what the screens use, so none needs another's class. A hand-over reaches the
    // screen or popup (Receive) before it shows.
    ScreenBase* Screen(ScreenId id) { return FindScreen(std::string(ClassOf(id))); }
    PopupBase* Popup(PopupId id) { return FindPopup(std::string(ClassOf(id))); }
    bool IsShowing(ScreenId id);
    ScreenBase* ShowScreen(ScreenId id, const HandOver& what = {});
    // The one way between screens: leaves `from` and shows `to`. A hand-over started by a
    // screen the player has already left (during an advertisement, a tween or a wait) is
    // dropped, so only one screen is ever on show.
    ScreenBase* SwitchScreen(ScreenBase* from, ScreenId to, const HandOver& what = {});
    ScreenBase* SwitchScreen(ScreenId from, ScreenId to, const HandOver& what = {});
    // From a popup that stands in for a screen (the win/lose popup): closes it and shows `to`.
    ScreenBase* SwitchScreen(PopupBase* from, ScreenId to, const HandOver& what = {});
    PopupBase* ShowPopup(PopupId id, const HandOver& what = {});
    PopupBase* HidePopup(PopupId id);
    // Hands a value to a screen without showing it.
    void HandTo(ScreenId id, const HandOver& what);
    // Hands a value to a popup without showing it.
    void HandTo(PopupId id, const HandOver& what);

    template <class T>
    T* ShowScreen() {
        ScreenBase* s = Lookup(dicScreens, NameOf<T>());
        if (!s) return nullptr;
        s->OnShow();
        return dynamic_cast<T*>(s);
    }
    template <class T>
    T* HideScreen() {
        ScreenBase* s = Lookup(dicScreens, NameOf<T>());
        if (!s) return nullptr;
        s->OnHide();
        return dynamic_cast<T*>(s);
    }
    // The one way between screens: leaves `from` and shows T. A hand-over started by a screen
    // the player has already left (during an advertisement, a tween or a wait) is dropped, so
    // only one screen is ever on show.
    template <class T>
    T* SwitchScreen(ScreenBase* from) {
        if (from && !from->isShowing) {
            DroppedHandOver(from, NameOf<T>());
            return nullptr;
        }
        if (from) from->OnHide();
        return ShowScreen<T>();
    }
    // From a popup that stands in for a screen (the win/lose popup): closes it and shows T.
    template <class T>
    T* SwitchScreen(PopupBase* from) {
        if (from) from->OnHide();
        return ShowScreen<T>();
    }
    template <class T>
    T* GetScreen() {
        return dynamic_cast<T*>(Lookup(dicScreens, NameOf<T>()));
    }
    template <class T>
    T* ShowPopup() {
        PopupBase* p = Lookup(dicPopups, NameOf<T>());
        if (!p) return nullptr;
        p->OnShow();
        return dynamic_cast<T*>(p);
    }
    template <class T>
    T* HidePopup() {
        PopupBase* p = Lookup(dicPopups, NameOf<T>());
        if (!p) return nullptr;
        p->OnHide();
        return dynamic_cast<T*>(p);
    }
    template <class T>
    T* GetPopup() {
        return dynamic_cast<T*>(Lookup(dicPopups, NameOf<T>()));
    }

    // By registered name, for the automation runner.
    ScreenBase* FindScreen(const std::string& name) { return Lookup(dicScreens, name); }
    PopupBase* FindPopup(const std::string& name) { return Lookup(dicPopups, name); }

private:
    void DroppedHandOver(ScreenBase* from, const std::string& to);
    void NoteSection();
    std::string_view sectionNoted_;

    template <class T>
    static std::string NameOf() {
        return engine::TypeNameOf(typeid(T));
    }
    template <class V>
    static V* Lookup(const std::map<std::string, V*>& dic, const std::string& name) {
        auto it = dic.find(name);
        return it == dic.end() ? nullptr : it->second;
    }
};
