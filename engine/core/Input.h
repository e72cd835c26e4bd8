#pragma once
#include <set>

namespace engine {

enum class KeyCode { Escape, F12, Space, Return };

// Keys pressed in a frame. The backend queues presses; they count for the next frame only.
class Input {
public:
    void QueueKeyDown(KeyCode key) { queued_.insert(key); }
    bool GetKeyDown(KeyCode key) const { return current_.count(key) != 0; }
    // Full-screen content outside the UI (a network's own advertisement view) covers the game:
    // while anything covers it, pointers reach no object.
    void Cover() { ++covers_; }
    void Uncover() {
        if (covers_ > 0) --covers_;
    }
    bool covered() const { return covers_ > 0; }
    void BeginFrame() {
        current_ = std::move(queued_);
        queued_.clear();
    }

private:
    std::set<KeyCode> queued_, current_;
    int covers_ = 0;
};

}  // namespace engine
