#pragma once
namespace engine {
class CanvasGroup;
}

// Shows or hides the root of a screen, popup or tab: its running fades stop (without
// completing), it fades to 1 or 0 over the fade time (0 here: at its end value by the next
// tween update) and its input blocking follows.
void ShowUiRoot(engine::CanvasGroup* group, bool show, float fadeTime = 0.f);
