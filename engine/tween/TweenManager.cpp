#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    active_.reserve(256);
    records_.reserve(256);
    setters_.reserve(256);
    pending_.reserve(64);
    finished_.reserve(256);
}

TweenManager::~TweenManager() {
    // Handles see their tweens gone from here on; the tweens end in the order they were made.
    life_.reset();
    for (auto* list : {&active_, &pending_})
        for (TweenCore* t : *list)
            if (t) {
                MoveHome(t);
                ReleaseTween(t);
            }
    active_.clear();
    pending_.clear();
}

Tween TweenManager::Add(TweenCore* tween) {
    if (!tween) return {};
    tween->manager_ = this;
    tween->SetRealTime(tween->realTime());
    Index(tween);
    pending_.push_back(tween);
    return Tween(tween);
}

Sequence TweenManager::CreateSequence() {
    Tween t = Add(Make<SequenceCore>(engine_));
    return Sequence(t.core());
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    TweenCore* call = Make<TweenCore>(engine_, seconds);
    call->SetEase(Ease::Linear);
    call->onComplete = std::move(fn);
    Tween t = Add(call);
    t.SetUpdate(realTime);
    return t;
}

void TweenManager::Index(TweenCore* t) {
    if (t->indexed_ || !t->target_ || t->nested_ || t->killed()) return;
    TweenCore*& head = byTarget_.At(t->target_);
    if (head) {
        // Appended at the head: the order within a target does not matter to any caller.
        t->targetNext_ = head;
        head->targetPrev_ = t;
    }
    head = t;
    t->indexed_ = true;
}

void TweenManager::Unindex(TweenCore* t) {
    if (!t->indexed_) return;
    if (t->targetPrev_) {
        t->targetPrev_->targetNext_ = t->targetNext_;
    } else {
        if (byTarget_.Find(t->target_) == t) {
            if (t->targetNext_)
                byTarget_.At(t->target_) = t->targetNext_;
            else
                byTarget_.Erase(t->target_);
        }
    }
    if (t->targetNext_) t->targetNext_->targetPrev_ = t->targetPrev_;
    t->targetPrev_ = t->targetNext_ = nullptr;
    t->indexed_ = false;
}

void TweenManager::KillTween(TweenCore* t, bool complete) {
    if (!t || t->killed()) return;
    if (complete) {
        // Marked first so that a callback killing its own target does not come back here.
        t->hot_->killed = true;
        sweep_ = true;
        Unindex(t);
        try {
            t->RunToEnd();
        } catch (const std::exception& ex) {
            engine_.log().Error(std::string("Exception in tween: ") + ex.what());
        }
        t->Fire(t->onComplete, "OnComplete");
    } else {
        t->hot_->killed = true;
        sweep_ = true;
        Unindex(t);
    }
    t->Fire(t->onKill, "OnKill");
}

void TweenManager::Finish(TweenCore* t) {
    t->hot_->killed = true;
    sweep_ = true;
    Unindex(t);
    t->Fire(t->onComplete, "OnComplete");
    t->Fire(t->onKill, "OnKill");
}

TweenCore* TweenManager::Detach(TweenCore* t) {
    if (!t || t->manager_ != this || t->nested_ || t->killed()) return nullptr;
    Unindex(t);
    for (auto* list : {&pending_, &active_}) {
        auto it = std::find(list->begin(), list->end(), t);
        if (it == list->end()) continue;
        // The place in the active list stays (empty) so that an update in progress keeps its
        // indices.
        if (list == &pending_) {
            pending_.erase(it);
        } else {
            const size_t i = size_t(it - active_.begin());
            MoveHome(t);
            // The place stays in the pass as a killed one.
            records_[i].killed = true;
            *it = nullptr;
        }
        t->manager_ = nullptr;
        sweep_ = true;
        return t;
    }
    return nullptr;
}

int TweenManager::Kill(const void* target, bool complete) {
    TweenCore* head = target ? byTarget_.Find(target) : nullptr;
    if (!head) return 0;
    // Unlink the whole list first: callbacks may add tweens to the target (those live on) or
    // kill others of this list (those are then skipped).
    byTarget_.Erase(target);
    for (TweenCore* t = head; t; t = t->killNext_) {
        t->killNext_ = t->targetNext_;
        t->targetPrev_ = t->targetNext_ = nullptr;
        t->indexed_ = false;
    }
    int n = 0;
    for (TweenCore* t = head; t;) {
        TweenCore* next = t->killNext_;
        t->killNext_ = nullptr;
        if (!t->killed()) {
            KillTween(t, complete);
            ++n;
        }
        t = next;
    }
    return n;
}

int TweenManager::Pause(const void* target) {
    int n = 0;
    ForEachOf(target, [&n](TweenCore& t) {
        t.SetPaused(true);
        ++n;
    });
    return n;
}

int TweenManager::Play(const void* target) {
    int n = 0;
    ForEachOf(target, [&n](TweenCore& t) {
        if (t.paused()) ++n;
        t.SetPaused(false);
    });
    return n;
}

void TweenManager::KillAll(bool complete) {
    // Callbacks may add tweens; those survive, as they were made after the call.
    std::vector<TweenCore*> all;
    all.reserve(active_.size() + pending_.size());
    for (auto* list : {&active_, &pending_})
        for (TweenCore* p : *list)
            if (p && !p->killed()) all.push_back(p);
    for (TweenCore* t : all) KillTween(t, complete);
}

int TweenManager::CountOf(const void* target) const {
    int n = 0;
    ForEachOf(target, [&n](TweenCore&) { ++n; });
    return n;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (auto* list : {&active_, &pending_})
        for (TweenCore* p : *list)
            if (p && !p->killed()) ++n;
    return n;
}

void TweenManager::Fail(TweenCore* t, const char* what) {
    engine_.log().Error(std::string("Exception in tween: ") + what);
    t->hot_->killed = true;
    sweep_ = true;
    Unindex(t);
}

void TweenManager::StepOne(TweenCore* t, Ticks delta) {
    bool finished = false;
    try {
        // The value tweens (nearly all of them) by their concrete kind: a direct call with
        // everything inlined, not a virtual one.
        switch (t->kind_) {
            case TweenCore::Kind::Float: {
                auto* v = static_cast<ValueTween<float>*>(t);
                if (!v->PlainStep(delta)) finished = v->ValueTween<float>::Step(delta);
                break;
            }
            case TweenCore::Kind::Vec3: {
                auto* v = static_cast<ValueTween<Vec3>*>(t);
                if (!v->PlainStep(delta)) finished = v->ValueTween<Vec3>::Step(delta);
                break;
            }
            default:
                finished = t->Step(delta);
                break;
        }
    } catch (const std::exception& ex) {
        Fail(t, ex.what());
        return;
    }
    if (finished && !t->killed()) Finish(t);
}

void TweenManager::MoveIn(TweenCore* t, size_t i) {
    t->hot_ = &records_[i];
    t->setFloat_ = &setters_[i];
}

void TweenManager::MoveHome(TweenCore* t) {
    if (t->hot_ == &t->home_) return;
    t->home_ = *t->hot_;
    t->setFloatHome_ = std::move(*t->setFloat_);
    *t->setFloat_ = nullptr;
    t->hot_ = &t->home_;
    t->setFloat_ = &t->setFloatHome_;
}

void TweenManager::Admit() {
    if (pending_.empty()) return;
    const size_t n = active_.size() + pending_.size();
    if (n > std::min(records_.capacity(), setters_.capacity())) {
        // The arrays move: every tween in them is pointed at its new place.
        const size_t capacity = std::max(n, records_.capacity() * 2);
        records_.reserve(capacity);
        setters_.reserve(capacity);
        for (size_t i = 0; i < active_.size(); ++i)
            if (active_[i]) MoveIn(active_[i], i);
    }
    for (TweenCore* p : pending_) {
        if (!p) continue;
        active_.push_back(p);
        records_.push_back(p->home_);
        setters_.push_back(std::move(p->setFloatHome_));
        p->setFloatHome_ = nullptr;
        MoveIn(p, active_.size() - 1);
    }
    pending_.clear();
}

void TweenManager::Update() {
    const Ticks game = engine_.time().gameTicks();
    const Ticks real = engine_.time().realTicks();
    Admit();

    updating_ = true;
    // Nothing moves the arrays during the pass: tweens made in callbacks wait in pending_.
    const size_t n = active_.size();
    TweenHot* const hot = records_.data();
    std::function<void(float)>* const setters = setters_.data();
    for (size_t i = 0; i < n; ++i) {
        TweenHot& h = hot[i];
        if (h.killed) continue;
        const Ticks now = h.realTime ? real : game;
        const Ticks delta = now - h.lastClock;
        h.lastClock = now;
        if (h.paused) continue;
        if (h.checksTarget && !active_[i]->TargetAlive()) {
            // The target is gone: end without a word, and without calling back into it.
            TweenCore* t = active_[i];
            t->hot_->killed = true;
            sweep_ = true;
            Unindex(t);
            continue;
        }
        // A float tween on its plain run, stepped here from the array alone: what
        // ValueTween<float>'s own plain step does, to the bit.
        if (h.isFloat && !h.hasOnUpdate) {
            const Ticks next = h.elapsed + delta;
            if (h.OnPlainRun(next)) {
                h.elapsed = next;
                const float v = h.FloatAt(h.PlainEased(next));
                try {
                    setters[i](v);
                } catch (const std::exception& ex) {
                    Fail(active_[i], ex.what());
                }
                continue;
            }
        }
        StepOne(active_[i], delta);
    }
    updating_ = false;

    if (!sweep_) return;
    sweep_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    // Taken out first and given back after: a tween's destructor may run code (the captures of
    // its callbacks) that kills or makes tweens. The ones that stay close up, in order.
    finished_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore* p = active_[i];
        if (p && !p->killed()) {
            if (kept != i) {
                active_[kept] = p;
                records_[kept] = records_[i];
                setters_[kept] = std::move(setters_[i]);
                setters_[i] = nullptr;
                MoveIn(p, kept);
            }
            ++kept;
            continue;
        }
        if (p) {
            MoveHome(p);
            finished_.push_back(p);
        }
    }
    active_.resize(kept);
    records_.resize(kept);
    setters_.resize(kept);
    for (TweenCore* t : finished_) ReleaseTween(t);
    finished_.clear();
}

}  // namespace engine
