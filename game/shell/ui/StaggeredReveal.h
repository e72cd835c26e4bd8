#pragma once
#include <cstddef>
#include <deque>

namespace engine {
class CanvasGroup;
}

// Shows newly bound grid cells a few a frame. A cell's first drawing decodes its pictures, and
// a screenful of new cells at once would stall that one frame; waiting cells are see-through
// but still take taps and drags, so nothing the player does waits for them.
class StaggeredReveal {
public:
    static constexpr int kPerFrame = 4;  // a row of the grids

    int perFrame = kPerFrame;

    // Hidden until its turn, after those already waiting (once only, however often asked).
    void Queue(engine::CanvasGroup* look);
    // Shown at once, out of the queue (a cell picked up).
    void ShowNow(engine::CanvasGroup* look);
    // Out of the queue, left as it is (a cell gone spare).
    void Drop(engine::CanvasGroup* look);
    // The next Step shows nothing: the frame that opens a screen draws its own pictures first.
    void HoldNextStep() { hold_ = true; }
    // Shows the next perFrame cells that wait; once a frame.
    void Step();
    // Shows every cell that waits.
    void ShowAll();

    bool IsWaiting(const engine::CanvasGroup* look) const;
    size_t waiting() const { return queue_.size(); }

private:
    std::deque<engine::CanvasGroup*> queue_;
    bool hold_ = false;
};
