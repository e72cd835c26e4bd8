#pragma once
#include <functional>
#include <optional>

#include "engine/core/Time.h"

namespace engine {

class Backend;
class Engine;

// The one frame loop of every run: the window, the headless run and the script runner. One
// frame is one call to Step, so a host that owns the loop (a browser's animation callback)
// calls Step once per callback and stops when it returns false.
class FrameLoop {
public:
    // The backend, when given, pumps and presents every frame.
    FrameLoop(Engine& engine, Backend* backend);

    // Steps the engine's fixed frame whatever the backend measures (the virtual clock of
    // scripts and tests); otherwise each frame lasts what the backend says.
    void SetFixedFrames(bool fixed) { fixedFrames_ = fixed; }
    // Asked before every frame whether the platform wants the run stopped (a signal); a yes
    // counts as a quit request, like a closed window.
    void SetInterruptCheck(std::function<bool()> check) { interrupt_ = std::move(check); }
    // Ends the loop after this many frames, as a quit request would.
    void SetFrameBudget(std::optional<long long> frames) { budget_ = frames; }

    // Whether the loop is to end: a quit was asked for (from the game, a closed window or an
    // interrupt) and its notification is not sent yet, or the frame budget is spent.
    bool StopRequested();
    // One frame: the platform's events, the engine stepped, the frame shown. Steps nothing and
    // returns false when the loop is to end, also when the events just pumped asked to quit.
    // The caller then sends the quit notification (SendQuit) when it is done.
    bool Step();
    // Steps until Step returns false, then sends the quit notification. Paced, it sleeps so
    // frames keep their length in real time; afterFrame runs after each shown frame.
    void Run(bool pacedToRealTime, const std::function<void()>& afterFrame = {});
    // Sends the application's quit notification unless it was sent already.
    void SendQuit();

    bool quitSent() const { return quitSent_; }
    long long framesStepped() const { return frames_; }
    Backend* backend() const { return backend_; }

private:
    Engine& engine_;
    Backend* backend_;
    std::function<bool()> interrupt_;
    std::optional<long long> budget_;
    Ticks lastLength_ = 0;
    long long frames_ = 0;
    bool fixedFrames_ = false;
    bool quitSent_ = false;
};

}  // namespace engine
