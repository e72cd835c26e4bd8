#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// What a suspended routine waits for. Checked once per frame, after the updates.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition, Child };
    Kind kind = Kind::None;
    double seconds = 0;  // for the time waits, turned into a deadline when the wait begins
    Ticks deadline = 0;
    std::function<bool()> condition;
    int frame = 0;  // the frame the wait began in; nothing resumes in that same frame
};

// Awaitables. `co_await WaitForSeconds(0.25f)` waits in game time, `WaitForSecondsRealtime` in
// real time, `WaitUntil(pred)` until pred holds (first tested in the next frame), `WaitWhile`
// while it holds, `NextFrame()` one frame.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
};
struct NextFrame {};

// A routine that runs across frames: a C++20 coroutine returning Routine. It runs when started
// (Component::StartRoutine) up to its first wait. `co_await otherRoutine()` runs a nested routine
// to its end before going on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept { h.promise().wait = std::move(wait); }
        void await_resume() const noexcept {}
    };
    // Owns the nested routine's frame while the parent waits for it.
    struct ChildAwaiter {
        Handle child;
        explicit ChildAwaiter(Handle c) : child(c) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle h) noexcept {
            h.promise().wait.kind = RoutineWait::Kind::Child;
            h.promise().child = child;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle child;  // the nested routine being awaited, owned by the awaiter
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds w) {
            return {{RoutineWait::Kind::GameTime, w.seconds, 0, {}, 0}};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {{RoutineWait::Kind::RealTime, w.seconds, 0, {}, 0}};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            return {{RoutineWait::Kind::Condition, 0, 0, std::move(w.pred), 0}};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            auto p = std::move(w.pred);
            return {{RoutineWait::Kind::Condition, 0, 0, [p] { return !p(); }, 0}};
        }
        WaitAwaiter await_transform(NextFrame) {
            return {{RoutineWait::Kind::NextFrame, 0, 0, {}, 0}};
        }
        ChildAwaiter await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
    return ChildAwaiter(r.Release());
}

}  // namespace engine
