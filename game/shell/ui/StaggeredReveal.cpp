/*
 * Keeps plain pointers to the waiting groups in order of arrival and raises their alpha from 0 to
 * 1, so a group must be dropped before it is destroyed.
 */
#include "game/shell/ui/StaggeredReveal.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

void StaggeredReveal::Queue(engine::CanvasGroup* look) {
    if (!look) return;
    look->alpha = 0.f;
    if (!IsWaiting(look)) queue_.push_back(look);
}

void StaggeredReveal::ShowNow(engine::CanvasGroup* look) {
    if (!look) return;
    Drop(look);
    look->alpha = 1.f;
}

void StaggeredReveal::Drop(engine::CanvasGroup* look) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), look), queue_.end());
}

void StaggeredReveal::Step() {
    // A hold uses up one whole step, even with an empty queue.
    if (hold_) {
        hold_ = false;
        return;
    }
    // With perFrame at 4, ten waiting cells show as 4, 4 and 2.
    for (int i = 0; i < perFrame && !queue_.empty(); ++i) {
        queue_.front()->alpha = 1.f;
        queue_.pop_front();
    }
}

void StaggeredReveal::ShowAll() {
    for (engine::CanvasGroup* look : queue_) look->alpha = 1.f;
    queue_.clear();
    hold_ = false;
}

bool StaggeredReveal::IsWaiting(const engine::CanvasGroup* look) const {
    return std::find(queue_.begin(), queue_.end(), look) != queue_.end();
}
