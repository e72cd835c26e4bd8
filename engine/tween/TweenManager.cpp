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
    pending_.reserve(64);
    finished_.reserve(256);
}

TweenManager::~TweenManager() {
    // Handles see their tweens gone from here on; the tweens end in the order they were made.
    life_.reset();
    for (auto* list : {&active_, &pending_})
        for (TweenCore* t : *list)
            if (t) ReleaseTween(t);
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
    call->ease = Ease::Linear;
    call->onComplete = std::move(fn);
    Tween t = Add(call);
    t.SetUpdate(realTime);
    return t;
}

void TweenManager::Index(TweenCore* t) {
    if (t->indexed_ || !t->target_ || t->nested_ || t->killed_) return;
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
    if (!t || t->killed_) return;
    if (complete) {
        // Marked first so that a callback killing its own target does not come back here.
        t->killed_ = true;
        sweep_ = true;
        Unindex(t);
        try {
            t->RunToEnd();
        } catch (const std::exception& ex) {
            engine_.log().Error(std::string("Exception in tween: ") + ex.what());
        }
        t->Fire(t->onComplete, "OnComplete");
    } else {
        t->killed_ = true;
        sweep_ = true;
        Unindex(t);
    }
    t->Fire(t->onKill, "OnKill");
}

void TweenManager::Finish(TweenCore* t) {
    t->killed_ = true;
    sweep_ = true;
    Unindex(t);
    t->Fire(t->onComplete, "OnComplete");
    t->Fire(t->onKill, "OnKill");
}

TweenCore* TweenManager::Detach(TweenCore* t) {
    if (!t || t->manager_ != this || t->nested_ || t->killed_) return nullptr;
    Unindex(t);
    for (auto* list : {&pending_, &active_}) {
        auto it = std::find(list->begin(), list->end(), t);
        if (it == list->end()) continue;
        // The place in the active list stays (empty) so that an update in progress keeps its
        // indices.
        if (list == &pending_)
            pending_.erase(it);
        else
            *it = nullptr;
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
        if (!t->killed_) {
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
            if (p && !p->killed_) all.push_back(p);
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
            if (p && !p->killed_) ++n;
    return n;
}

[[gnu::always_inline]] inline void TweenManager::StepOne(TweenCore* t, Ticks game, Ticks real) {
    Ticks now = t->realTime_ ? real : game;
    Ticks delta = now - t->lastClock_;
    t->lastClock_ = now;
    if (t->paused_) return;
    if (!t->TargetAlive()) {
        // The target is gone: end without a word, and without calling back into it.
        t->killed_ = true;
        sweep_ = true;
        Unindex(t);
        return;
    }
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
        engine_.log().Error(std::string("Exception in tween: ") + ex.what());
        t->killed_ = true;
        sweep_ = true;
        Unindex(t);
        return;
    }
    if (finished && !t->killed_) Finish(t);
}

void TweenManager::Update() {
    const Ticks game = engine_.time().gameTicks();
    const Ticks real = engine_.time().realTicks();
    for (TweenCore* p : pending_)
        if (p) active_.push_back(p);
    pending_.clear();

    updating_ = true;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // The tweens live apart on the heap: ask for one a few places ahead while this one steps.
        if (i + 4 < n)
            if (const TweenCore* ahead = active_[i + 4]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 128);
            }
        TweenCore* t = active_[i];
        if (t && !t->killed_) StepOne(t, game, real);
    }
    updating_ = false;

    if (!sweep_) return;
    sweep_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    // Taken out first and given back after: a tween's destructor may run code (the captures of
    // its callbacks) that kills or makes tweens.
    finished_.clear();
    std::erase_if(active_, [this](TweenCore* p) {
        if (p && !p->killed_) return false;
        if (p) finished_.push_back(p);
        return true;
    });
    for (TweenCore* t : finished_) ReleaseTween(t);
    finished_.clear();
}

}  // namespace engine
