#pragma once
#include <set>

namespace engine {

// Escape is the device's back key (the phone's, or what a script sends as `key back`); Cancel is
// the desktop's Escape key, which closes the popup on top when the focus navigator can and is
// the back key otherwise.
enum class KeyCode {
    Escape,
    F12,
    Space,
    Return,
    Tab,
    ShiftTab,
    Up,
    Down,
    Left,
    Right,
    Cancel,
    M,
    F11
};

// Keys pressed in a frame. The backend queues presses; they count for the next frame only.
class Input {
public:
    void QueueKeyDown(KeyCode key) { queued_.insert(key); }
    // A Cancel nobody took this frame reads as the back key.
    bool GetKeyDown(KeyCode key) const {
        if (current_.count(key)) return true;
        return key == KeyCode::Escape && current_.count(KeyCode::Cancel) && !cancelTaken_;
    }
    // Takes this frame's Cancel: it no longer counts as the back key.
    void TakeCancel() { cancelTaken_ = true; }
    bool anyKeyDown() const { return !current_.empty(); }
    // Full-screen content outside the UI (a network's own advertisement view) covers the game:
    // while anything covers it, pointers reach no object.
    void Cover() { ++covers_; }
    void Uncover() {
        if (covers_ > 0) --covers_;
    }
    bool covered() const { return covers_ > 0; }
    // Whether the window should fill the screen; F11 flips it and the window backend follows.
    bool fullscreen() const { return fullscreen_; }
    void BeginFrame() {
        current_ = std::move(queued_);
        queued_.clear();
        cancelTaken_ = false;
        if (current_.count(KeyCode::F11)) fullscreen_ = !fullscreen_;
    }

private:
    std::set<KeyCode> queued_, current_;
    int covers_ = 0;
    bool cancelTaken_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
