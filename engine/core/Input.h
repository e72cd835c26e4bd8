#pragma once
#include <set>

namespace engine {

enum class KeyCode { Escape, F12, Space, Return };

// Keys pressed in a frame. The backend queues presses; they count for the next frame only.
class Input {
public:
    void QueueKeyDown(KeyCode key) { queued_.insert(key); }
    bool GetKeyDown(KeyCode key) const { return current_.count(key) != 0; }
    void BeginFrame() {
        current_ = std::move(queued_);
        queued_.clear();
    }

private:
    std::set<KeyCode> queued_, current_;
};

}  // namespace engine
