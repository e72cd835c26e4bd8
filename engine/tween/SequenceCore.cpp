/*
 * Plays a timeline by moving one position from boundary to boundary and driving the child tweens
 * by the distance moved. Items are recorded with an anchor, and ResolveStarts turns anchors into
 * start times once the lengths before them are known. Step spends the given time through Forward,
 * which lets Settle begin and end what is due before each move, while Drive advances a single
 * child. Step also counts the loops and puts off the rewind between two of them until there is
 * time left to play.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

// The base duration is 0 because the length comes from the items, through LoopTicks.
SequenceCore::SequenceCore(Engine& engine) : TweenCore(engine, 0) {
    ease_ = Ease::Linear;
}

SequenceCore::~SequenceCore() {
    ReleaseItems();
}

void SequenceCore::ReleaseItems() {
    for (Item& it : items_)
        if (it.tween) ReleaseTween(std::exchange(it.tween, nullptr));
    items_.clear();
}

std::vector<SequenceCore::Item> SequenceCore::TakeSpare() {
    ReleaseItems();
    std::vector<Item> spare = std::move(items_);
    items_.clear();
    return spare;
}

void SequenceCore::Add(Item item) {
    if (item.tween) {
        item.tween->nested_ = true;
        // An endless loop inside a timeline would never let it end.
        if (item.tween->loops_ < 0) item.tween->SetLoops(1, item.tween->loopType_);
    }
    items_.push_back(std::move(item));
    resolved_ = false;
}

void SequenceCore::Append(TweenCore* tween) {
    Item it;
    it.kind = Kind::Tween;
    it.tween = tween;
    Add(std::move(it));
}

void SequenceCore::Join(TweenCore* tween) {
    Item it;
    it.kind = Kind::Tween;
    it.tween = tween;
    // In an empty sequence there is nothing to join, so the tween stays AfterAll and starts at 0.
    // Otherwise `with` points at a lower index, which lets ResolveStarts place everything in one
    // front-to-back pass.
    if (!items_.empty()) {
        it.anchor = Anchor::With;
        it.with = items_.size() - 1;
    }
    Add(std::move(it));
}

void SequenceCore::Insert(Ticks at, TweenCore* tween) {
    Item it;
    it.kind = Kind::Tween;
    it.anchor = Anchor::Absolute;
    it.offset = std::max<Ticks>(at, 0);
    it.tween = tween;
    Add(std::move(it));
}

void SequenceCore::AppendInterval(Ticks length) {
    Item it;
    it.length = std::max<Ticks>(length, 0);
    Add(std::move(it));
}

// The gap goes in at index 0, so `with` indices move up by one and absolute offsets grow by its
// length: an item inserted at 200 starts at 300 after a gap of 100. Starts already worked out are
// dropped and resolved again.
void SequenceCore::PrependInterval(Ticks length) {
    length = std::max<Ticks>(length, 0);
    for (Item& i : items_) {
        if (i.anchor == Anchor::Absolute) i.offset += length;
        if (i.anchor == Anchor::With) ++i.with;
        i.start = kUnknownTicks;
    }
    Item gap;
    gap.length = length;
    gap.anchor = Anchor::Absolute;
    // The gap holds the place at 0; appended items follow its end like any other.
    items_.insert(items_.begin(), std::move(gap));
    resolved_ = false;
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
    Item it;
    it.kind = Kind::Callback;
    it.callback = std::move(fn);
    Add(std::move(it));
}

void SequenceCore::InsertCallback(Ticks at, std::function<void()> fn) {
    Item it;
    it.kind = Kind::Callback;
    it.anchor = Anchor::Absolute;
    it.offset = std::max<Ticks>(at, 0);
    it.callback = std::move(fn);
    Add(std::move(it));
}

Ticks SequenceCore::LengthOf(const Item& item) const {
    switch (item.kind) {
        case Kind::Callback:
            return 0;
        case Kind::Interval:
            return item.length;
        case Kind::Tween:
            return item.tween->TotalTicks();
    }
    return 0;
}

Ticks SequenceCore::EndOf(const Item& item) const {
    if (item.start == kUnknownTicks) return kUnknownTicks;
    Ticks len = LengthOf(item);
    return len == kUnknownTicks ? kUnknownTicks : item.start + len;
}

// Keeps the latest end seen so far as the place for the next appended item. With A of 100
// appended, B of 300 joined to it and C appended, A and B start at 0 and C at 300. After an item
// of unknown length, appended items stay unplaced until a later call, while absolute ones are
// placed at once.
void SequenceCore::ResolveStarts() {
    if (resolved_) return;
    bool all = true;
    bool prefixKnown = true;
    Ticks prefixEnd = 0;
    for (Item& it : items_) {
        if (it.start == kUnknownTicks) {
            switch (it.anchor) {
                case Anchor::Absolute:
                    it.start = it.offset;
                    break;
                case Anchor::With:
                    it.start = items_[it.with].start;
                    break;
                case Anchor::AfterAll:
                    if (prefixKnown) it.start = prefixEnd;
                    break;
            }
        }
        Ticks end = EndOf(it);
        if (end == kUnknownTicks) {
            prefixKnown = false;
            all = false;
        } else {
            prefixEnd = std::max(prefixEnd, end);
        }
    }
    resolved_ = all;
}

// Unknown until each item has a known end; an empty sequence has length 0.
Ticks SequenceCore::LoopTicks() const {
    const_cast<SequenceCore*>(this)->ResolveStarts();
    if (!resolved_) return kUnknownTicks;
    Ticks len = 0;
    for (const Item& it : items_) len = std::max(len, EndOf(it));
    return len;
}

void SequenceCore::Drive(Item& item, Ticks delta) {
    TweenCore* child = item.tween;
    // A child that is killed or has lost its target is only marked done; its item stays in the
    // list, so the items after it keep their places.
    if (child->killed() || !child->TargetAlive()) {
        item.state = State::Done;
        return;
    }
    bool finished = false;
    try {
        Ticks r = delta;
        finished = child->Step(r);
    } catch (const std::exception& ex) {
        engine_.log().Error(std::string("Exception in tween: ") + ex.what());
        item.state = State::Done;
        return;
    }
    if (finished) {
        item.state = State::Done;
        child->Fire(child->onComplete, "OnComplete");
    }
}

// Begins and ends whatever is due at the current position, until nothing more is.
void SequenceCore::Settle() {
    bool changed = true;
    while (changed) {
        changed = false;
        ResolveStarts();
        // Passes repeat because beginning a tween can reveal its length, which places the items
        // after it, and some of those may be due at this same position.
        for (size_t k = 0; k < items_.size(); ++k) {
            Item& it = items_[k];
            if (it.state == State::Waiting && it.start != kUnknownTicks && it.start <= pos_) {
                changed = true;
                it.state = State::Running;
                if (it.kind == Kind::Callback) {
                    it.state = State::Done;
                    Fire(it.callback, "callback");
                } else if (it.kind == Kind::Tween) {
                    // The child gets the time since its start: 0 when begun on its boundary, more
                    // when its start became known late.
                    Drive(it, pos_ - it.start);
                }
            }
            if (it.state == State::Running && it.kind == Kind::Interval &&
                it.start + it.length <= pos_) {
                it.state = State::Done;
                changed = true;
            }
        }
    }
}

// Stops at each known start or end on the way. With A over 0 to 100, a callback at 100 and B over
// 100 to 300, moving to 250 first drives A by 100, then runs the callback and begins B, then
// drives B by 150.
void SequenceCore::Forward(Ticks to) {
    for (;;) {
        Settle();
        Ticks len = LoopTicks();
        // Time past the end of the loop is not consumed here; Step sees it from how far pos_
        // moved.
        if (len != kUnknownTicks && to > len) to = len;
        if (pos_ >= to) return;
        Ticks next = to;
        for (const Item& it : items_) {
            if (it.state == State::Waiting && it.start != kUnknownTicks && it.start > pos_)
                next = std::min(next, it.start);
            if (it.state != State::Running) continue;
            Ticks end = EndOf(it);
            // A speed-based child learns its length when its delay is over.
            if (end == kUnknownTicks) end = it.start + it.tween->delay_;
            if (end > pos_) next = std::min(next, end);
        }
        Ticks delta = next - pos_;
        pos_ = next;
        for (size_t k = 0; k < items_.size(); ++k)
            if (items_[k].state == State::Running && items_[k].kind == Kind::Tween)
                Drive(items_[k], delta);
    }
}

void SequenceCore::RewindItems() {
    // Goes from last to first, undoing the items in the reverse of their order in the list. Start
    // times are kept for the next loop.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& it = items_[k];
        if (it.kind == Kind::Tween && it.state != State::Waiting && !it.tween->killed() &&
            it.tween->TargetAlive())
            it.tween->Rewind();
        it.state = State::Waiting;
    }
    pos_ = 0;
}

// Takes what it uses out of `remaining` and leaves the rest to the caller. A loop of 100 played
// twice with 250 to spend uses 100, rewinds, uses 100 more and returns true with 50 left.
bool SequenceCore::Step(Ticks& remaining) {
    if (!StepDelay(remaining)) return false;
    for (;;) {
        if (rewindPending_) {
            // At the exact boundary the last loop's end stays on show.
            if (remaining == 0) break;
            rewindPending_ = false;
            RewindItems();
        }
        Ticks before = pos_;
        Forward(pos_ + remaining);
        remaining -= pos_ - before;
        hot_->elapsed += pos_ - before;
        Ticks len = LoopTicks();
        if (len == kUnknownTicks || pos_ < len) break;
        ++loopsDone_;
        // A negative loop count never finishes, and 0 plays once like 1.
        if (loops_ >= 0 && loopsDone_ >= std::max(loops_, 1)) {
            Fire(onUpdate_, "OnUpdate");
            return true;
        }
        rewindPending_ = true;
        // An empty loop takes no time: count one per step rather than spin.
        if (len == 0) break;
    }
    Fire(onUpdate_, "OnUpdate");
    return false;
}

// Unlike the rewind between loops, this also clears the loop count, the elapsed time and any
// rewind still pending.
void SequenceCore::Rewind() {
    RewindItems();
    hot_->elapsed = 0;
    begun_ = false;
    loopsDone_ = 0;
    rewindPending_ = false;
}

}  // namespace engine
