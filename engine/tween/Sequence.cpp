/*
 * The handle side of a sequence: it checks that the sequence can still be filled, takes tweens
 * over from the TweenManager and converts seconds to ticks. The filling methods call Open first
 * and, when they are given a tween, Take next. If either gives nullptr, nothing is added, yet the
 * handle is returned so that a chain of calls goes on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A core of another kind casts to nullptr and leaves the handle empty; the static_cast in Open
// relies on this.
Sequence::Sequence(TweenCore* core) : Tween(dynamic_cast<SequenceCore*>(core)) {}

SequenceCore* Sequence::Open(const char* what) const {
    auto* seq = static_cast<SequenceCore*>(core());
    if (!seq) return nullptr;
    if (seq->hasStarted()) {
        seq->engine().log().Warning(std::string("Sequence.") + what +
                                    " ignored: the sequence has already started");
        return nullptr;
    }
    return seq;
}

TweenCore* Sequence::Take(Tween& tween, SequenceCore* seq) const {
    TweenCore* t = tween.core();
    // Gone tweens are skipped without a log line, and so is the sequence itself, which would
    // otherwise end up owning itself.
    if (!t || t == seq) return nullptr;
    // From here the sequence has to take the tween, since the manager has let go of it. A null
    // result is read as a tween that already sits in a sequence.
    auto owned = seq->engine().Get<TweenManager>().Detach(t);
    if (!owned) seq->engine().log().Warning("Sequence: a tween can be put into one sequence only");
    return owned;
}

Sequence& Sequence::Append(Tween tween) {
    if (SequenceCore* seq = Open("Append"))
        if (auto t = Take(tween, seq)) seq->Append(t);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (SequenceCore* seq = Open("Join"))
        if (auto t = Take(tween, seq)) seq->Join(t);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (SequenceCore* seq = Open("Insert"))
        if (auto t = Take(tween, seq)) seq->Insert(SecondsToTicks(atSeconds), t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = Open("AppendInterval")) seq->AppendInterval(SecondsToTicks(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = Open("PrependInterval")) seq->PrependInterval(SecondsToTicks(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceCore* seq = Open("AppendCallback")) seq->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (SequenceCore* seq = Open("InsertCallback"))
        seq->InsertCallback(SecondsToTicks(atSeconds), std::move(fn));
    return *this;
}

}  // namespace engine
