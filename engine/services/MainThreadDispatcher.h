#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Engine;

// Runs queued actions on the main thread, during the next frame update. Safe to enqueue from
// any thread; an action queued while the queue runs waits for the next frame.
class MainThreadDispatcher : public Subsystem {
public:
    explicit MainThreadDispatcher(Engine& engine) : engine_(engine) {}

    void Enqueue(std::function<void()> action);
    void Update() override;
    size_t pendingCount() const;

private:
    Engine& engine_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
