#pragma once
#include "engine/core/Handle.h"
#include "engine/services/Toast.h"

namespace engine {

class Engine;
class GameObject;

// Draws the message on a strip near the bottom of the window, above everything, for two
// seconds of real time; a new message replaces the one shown.
class DesktopToast : public Toast {
public:
    static constexpr float kSeconds = 2.f;
    explicit DesktopToast(Engine& engine) : engine_(engine) {}
    ~DesktopToast() override;

    void ShowMessage(const std::string& message) override;
    // The object on screen now, or nullptr.
    GameObject* current() const { return current_.Get(); }

private:
    void Remove();
    Engine& engine_;
    Handle<GameObject> current_;
    uint64_t timer_ = 0;
};

}  // namespace engine
