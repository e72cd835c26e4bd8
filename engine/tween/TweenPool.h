#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class TweenCore;
class TweenPoolBase;

// The place a pooled tween lives in. It outlasts every tween made in it: the generation goes up
// each time its tween is given back, so a handle taken earlier sees that it is gone.
struct TweenSlot {
    std::uint32_t generation = 1;
    bool live = false;
    TweenPoolBase* pool = nullptr;
};

// The pools of one manager, one per concrete kind of tween, as seen by the tweens themselves.
class TweenPoolBase {
public:
    explicit TweenPoolBase(const LifeToken& life) : life_(life) {}
    TweenPoolBase(const TweenPoolBase&) = delete;
    TweenPoolBase& operator=(const TweenPoolBase&) = delete;
    virtual ~TweenPoolBase() = default;

    // Ends the tween in the slot (its destructor runs now) and keeps the place for the next.
    virtual void Release(TweenSlot* slot) = 0;
    // Expires when the manager, and so every slot, goes.
    const LifeToken& life() const { return life_; }

private:
    const LifeToken& life_;
};

// Gives a tween back to the pool it was made in.
void ReleaseTween(TweenCore* tween);

// A reference to a pooled tween that reports when the tween is gone: given back (its slot's
// generation moved on, whoever uses the slot now) or its manager destroyed.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenCore* core, TweenSlot* slot)
        : core_(core), slot_(slot), generation_(slot->generation), life_(slot->pool->life()) {}
    TweenCore* Get() const {
        // The manager's token first: the slot itself is gone with the manager.
        if (!core_ || life_.expired() || slot_->generation != generation_) return nullptr;
        return core_;
    }

private:
    TweenCore* core_ = nullptr;
    TweenSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
    std::weak_ptr<char> life_;
};

// Finished tweens of one kind, kept for reuse. The places only grow; a place taken again holds
// a tween built anew by its constructor, so nothing of the last user's state is left but the
// buffers a kind chooses to hand over (T::Spare, taken by TakeSpare and given by UseSpare).
template <class T>
struct TweenSpareOf {
    struct None {};
    using type = None;
};
template <class T>
requires requires(T& t) {
    t.TakeSpare();
}
struct TweenSpareOf<T> {
    using type = decltype(std::declval<T&>().TakeSpare());
};

template <class T>
class TweenPool final : public TweenPoolBase {
    static constexpr bool kHasSpare = requires(T & t) { t.TakeSpare(); };
    using Spare = typename TweenSpareOf<T>::type;

    struct Slot : TweenSlot {
        alignas(T) unsigned char bytes[sizeof(T)];
        Spare spare{};
        T* object() { return std::launder(reinterpret_cast<T*>(bytes)); }
    };

public:
    using TweenPoolBase::TweenPoolBase;
    ~TweenPool() override {
        // The manager gives every tween back first; this only ends what was left out.
        for (auto& s : slots_)
            if (s->live) s->object()->~T();
    }

    template <class... Args>
    T* Make(Args&&... args) {
        Slot* s;
        if (free_.empty()) {
            slots_.push_back(std::make_unique<Slot>());
            // Room for every place, so that giving one back never allocates.
            free_.reserve(slots_.capacity());
            s = slots_.back().get();
        } else {
            s = free_.back();
            free_.pop_back();
        }
        T* t = new (s->bytes) T(std::forward<Args>(args)...);
        s->live = true;
        s->pool = this;
        t->slot_ = s;
        if constexpr (kHasSpare) t->UseSpare(std::move(s->spare));
        return t;
    }

    void Release(TweenSlot* base) override {
        auto* s = static_cast<Slot*>(base);
        if (!s->live) return;
        ++s->generation;
        s->live = false;
        T* t = s->object();
        if constexpr (kHasSpare) s->spare = t->TakeSpare();
        t->~T();
        free_.push_back(s);
    }

    // Places made so far.
    size_t size() const { return slots_.size(); }

private:
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> free_;
};

}  // namespace engine
