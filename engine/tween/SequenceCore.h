#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, owning the tweens put into it. Items are
// placed after everything before them (append), with the item before (join) or at a time
// (insert). A speed-based tween learns its length when it starts, so the items after it are
// placed then. The timeline plays forward in sub-steps that stop at every item's start and
// end, so callbacks run in time order and each item begins exactly on its boundary.
// Sequences loop by restarting (a yoyo loop plays as a restart). The tweens put in go back to
// their pools with the sequence.
class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(Engine& engine);
    ~SequenceCore() override;

    void Append(TweenCore* tween);
    void Join(TweenCore* tween);
    void Insert(Ticks at, TweenCore* tween);
    void AppendInterval(Ticks length);
    void PrependInterval(Ticks length);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(Ticks at, std::function<void()> fn);

    bool Step(Ticks& remaining) override;
    void Rewind() override;
    Ticks LoopTicks() const override;
    int LoopsThroughCurrent() const override { return loopsDone_ + 1; }

private:
    struct Item;

public:
    // For the pool: the items' array is kept for the next sequence made in this place (the
    // tweens in it given back first).
    std::vector<Item> TakeSpare();
    void UseSpare(std::vector<Item>&& items) { items_ = std::move(items); }

private:
    enum class Kind { Tween, Callback, Interval };
    enum class Anchor { Absolute, AfterAll, With };
    enum class State { Waiting, Running, Done };
    struct Item {
        Kind kind = Kind::Interval;
        Anchor anchor = Anchor::AfterAll;
        Ticks offset = 0;            // Absolute: the start
        Ticks length = 0;            // Interval: the length
        size_t with = 0;             // With: the item it starts with
        TweenCore* tween = nullptr;  // owned: given back with the sequence
        std::function<void()> callback;
        Ticks start = kUnknownTicks;
        State state = State::Waiting;
    };

    void Add(Item item);
    Ticks LengthOf(const Item& item) const;
    Ticks EndOf(const Item& item) const;
    void ResolveStarts();
    void Settle();
    void Forward(Ticks to);
    void Drive(Item& item, Ticks delta);
    void RewindItems();
    void ReleaseItems();

    std::vector<Item> items_;
    Ticks pos_ = 0;  // within the current loop
    int loopsDone_ = 0;
    bool rewindPending_ = false;
    bool resolved_ = true;  // every start known
};

}  // namespace engine
