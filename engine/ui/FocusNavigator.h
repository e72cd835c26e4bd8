#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/DrawCommand.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWalker.h"

namespace engine {

class Engine;
class FocusScope;
class GameObject;
class ScrollRect;

// Keyboard and gamepad focus over the UI. Every usable button, toggle or cell that the pointer
// could reach at its centre (not covered, not hidden, not scrolled out of its view) can take
// focus. Arrows move to the nearest one in that direction, Tab and Shift+Tab walk them in
// reading order, Enter and Space press the focused one with a tap at its centre through the
// event system, so it runs exactly what a tap runs. The desktop Escape presses the Close or
// Cancel of the scope on top. The ring around the focused object shows from the first
// navigation key until the pointer moves.
class FocusNavigator : public Subsystem {
public:
    explicit FocusNavigator(Engine& engine);

    void Register(Handle<FocusScope> scope);
    void EarlyUpdate() override;

    GameObject* focused() const { return focused_.Get(); }
    // Moves focus (and scrolls it into view); the scope's onFocus is told.
    void SetFocus(GameObject* object);
    bool ringVisible() const { return ring_ && valid_ && focused() != nullptr; }

    // Whether the object can take focus now.
    bool CanFocus(GameObject* object);
    // What can take focus now, in reading order (rows from the top, each from the left).
    std::vector<GameObject*> Candidates();
    // The open scope drawn on top, or null.
    FocusScope* TopScope();
    static FocusScope* ScopeOf(const GameObject* object);

    // Appends the ring's rectangles, in canvas units, over everything else.
    void AppendRing(std::vector<DrawCommand>& commands) const;
    // How far the ring stands out from the focused object's edges, and its thickness.
    static constexpr float kRingGap = 3.f;
    static constexpr float kRingWidth = 8.f;

private:
    struct Candidate {
        GameObject* object;
        Vec2 point;  // where a tap on it lands
    };
    void Collect(std::vector<Candidate>& out);
    bool Accepts(GameObject* object, Vec2& point);
    bool VisiblePoint(const GameObject* object, Vec2& point) const;
    GameObject* TopHit(Vec2 point) const;
    void TrackScopes();
    bool IsOpen(const FocusScope* scope) const;
    GameObject* MainActionOf(FocusScope* scope);
    GameObject* Fallback();
    static const Candidate* Nearest(const std::vector<Candidate>& all, const GameObject* current,
                                    const Rect& from, Vec2 dir);
    void Move(KeyCode key);
    void Submit(KeyCode key);
    void Cancel();
    void Press(GameObject* object);
    void EnsureVisible(GameObject* object);
    static ScrollRect* ScrollOf(const GameObject* object);

    Engine& engine_;
    std::vector<Handle<FocusScope>> scopes_;
    std::vector<FocusScope*> open_;
    Handle<FocusScope> top_;
    // A scope just opened waits here for its main action to become reachable.
    Handle<FocusScope> pending_;
    Handle<GameObject> pendingPreferred_;
    int pendingFrames_ = 0;
    Handle<GameObject> focused_;
    bool ring_ = false;
    bool valid_ = false;  // the focused object could take focus at the last check
    uint64_t seenPointer_ = 0;
    UiWalker walker_;
    std::vector<UiElement> hits_;
    bool hitsFresh_ = false;
};

}  // namespace engine
