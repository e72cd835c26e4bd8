#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"

namespace engine {

class GameObject;

// Marks the root of a screen or popup for keyboard focus. The navigator gives focus to the
// first of mainActions that can take it when the scope opens, remembers where focus was while
// another scope covers it, and presses cancelAction for the desktop Escape. The hooks let a
// screen take over keys its taps cannot express (carrying a card, choosing in turns).
class FocusScope : public Component {
public:
    // In order of preference: the first that can take focus gets it when the scope opens.
    std::vector<GameObject*> mainActions;
    // More of them, asked for when needed (cells cloned as the screen fills), after mainActions.
    std::function<void(std::vector<GameObject*>&)> mainActionsFrom;
    // The buttons the desktop Escape presses while this scope is on top (its Close or Cancel):
    // the first that can take focus.
    std::vector<GameObject*> cancelActions;

    // Enter or Space on the focused object; true when the screen handled it (no tap follows).
    std::function<bool(GameObject* focused, KeyCode key)> onSubmit;
    // After the focused object was pressed like a tap.
    std::function<void(GameObject* pressed)> afterPress;
    // The desktop Escape; true when the screen handled it.
    std::function<bool()> onCancel;
    // Whether an object of this scope may take focus now (beyond being visible and usable).
    std::function<bool(GameObject*)> filter;
    // When set and it fills the list, focus moves only among these objects (drop targets).
    std::function<void(std::vector<GameObject*>&)> targets;
    // Focus moved to this object of the scope.
    std::function<void(GameObject*)> onFocus;
    // Asked every frame while keys drive focus: true sends focus back to the main action (a
    // new turn of the player's).
    std::function<bool()> refocus;

    void Awake() override;

    // Where focus was in this scope the last time it held it.
    Handle<GameObject> lastFocus;
};

}  // namespace engine
