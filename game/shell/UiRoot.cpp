/*
 * Switches a canvas group's visibility and input together; a null group is ignored.
 */
#include "game/shell/UiRoot.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void ShowUiRoot(engine::CanvasGroup* group, bool show, float fadeTime) {
    if (!group) return;
    engine::Engine& e = group->engine();
    // A fade still running would work against the new one, so it is stopped first.
    e.Get<engine::TweenManager>().Kill(group);
    engine::DoFade(group, show ? 1.f : 0.f, fadeTime);
    group->blocksRaycasts = show;
}
