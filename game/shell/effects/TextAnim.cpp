/*
 * Cycles a label through its texts in an endless routine, started only when there is both a label
 * and a text.
 */
#include "game/shell/effects/TextAnim.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void TextAnim::Awake() {
    _tmp = gameObject->GetComponent<engine::Text>();
}

void TextAnim::Start() {
    if (_contents.empty() || !_tmp) {
        engine().log().Warning("TextAnim on " + gameObject->name + " has no texts or no label");
        return;
    }
    StartRoutine(Cycle());
}

engine::Routine TextAnim::Cycle() {
    while (true) {
        _tmp->text = _contents[size_t(_id)];
        // Wraps after the last text: with three, index 2 is followed by 0.
        if (++_id >= int(_contents.size())) _id = 0;
        co_await engine::WaitForSeconds(_timeInterval);
    }
}
