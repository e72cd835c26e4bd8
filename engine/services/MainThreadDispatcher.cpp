/*
 * Collects actions under a mutex and runs them from Update in the order they were queued.
 */
#include "engine/services/MainThreadDispatcher.h"

#include <exception>

#include "engine/core/Engine.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue and frees the lock before actions run, so an action can call
        // Enqueue without deadlock.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            engine_.log().Error(std::string("Queued action failed: ") + e.what());
        }
    }
}

size_t MainThreadDispatcher::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
