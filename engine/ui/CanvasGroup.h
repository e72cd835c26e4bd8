#pragma once
#include <cstddef>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Opacity and input switches for a subtree. Alpha multiplies down through nested groups;
// interactable and blocksRaycasts are and-ed the same way. A group with ignoreParentGroups set
// starts afresh. blocksRaycasts false lets pointer events pass through its subtree to whatever is
// behind; an alpha of 0 alone does not (an invisible blocking group still blocks).
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the group alphas from the object up (the object's own groups included).
    static float EffectiveAlpha(const GameObject* object);
    // Whether no group from the object up turns interaction off.
    static bool AllowsInteraction(const GameObject* object);
    // Whether no group from the object up lets the pointer through.
    static bool AllowsRaycasts(const GameObject* object);
    // Whether any group in existence ignores its parents (UiWalker asks before it skips what
    // lies under a group of alpha 0).
    static bool AnyIgnoresParents();

private:
    size_t live_ = 0;  // its place among the groups in existence
};

}  // namespace engine
