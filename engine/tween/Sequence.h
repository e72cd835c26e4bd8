#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// Handle to a sequence: a timeline that owns the tweens put into it. Fill it in the frame it
// is made; a sequence that has started takes no more items. The tweens put in stop being
// top-level ones: the sequence's own target is the one kill / pause / resume go by.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenCore* core);

    // After everything already in the sequence.
    Sequence& Append(Tween tween);
    // At the same time as the item added last.
    Sequence& Join(Tween tween);
    // At the given second of the sequence.
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by the given time.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    // The Tween settings, returning the sequence for chaining.
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(count, type));
    }
    Sequence& SetUpdate(bool realTime) { return Self(Tween::SetUpdate(realTime)); }
    Sequence& OnStart(std::function<void()> fn) { return Self(Tween::OnStart(std::move(fn))); }
    Sequence& OnUpdate(std::function<void()> fn) { return Self(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnComplete(std::function<void()> fn) {
        return Self(Tween::OnComplete(std::move(fn)));
    }
    Sequence& OnKill(std::function<void()> fn) { return Self(Tween::OnKill(std::move(fn))); }
    Sequence& SetTarget(const void* target, const LifeToken& life = {}) {
        return Self(Tween::SetTarget(target, life));
    }
    Sequence& SetId(int id) { return Self(Tween::SetId(id)); }

private:
    Sequence& Self(Tween&) { return *this; }
    // The sequence while it can still take items, else nullptr (with a log line).
    SequenceCore* Open(const char* what) const;
    TweenCore* Take(Tween& tween, SequenceCore* seq) const;
};

}  // namespace engine
