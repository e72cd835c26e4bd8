/*
 * Drives the engine frame by frame: Step pumps events, steps and presents unless a stop is due,
 * and Run repeats it, then sends the quit notification.
 */
#include "engine/backend/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

FrameLoop::FrameLoop(Engine& engine, Backend* backend) : engine_(engine), backend_(backend) {}

bool FrameLoop::StopRequested() {
    if (interrupt_ && interrupt_()) engine_.RequestQuit();
    if (budget_ && frames_ >= *budget_) return true;
    // After the notification is sent, an old quit request no longer stops Step; a spent budget
    // still does.
    return engine_.quitRequested() && !quitSent_;
}

bool FrameLoop::Step() {
    if (StopRequested()) return false;
    if (backend_) backend_->PumpEvents();
    // A window closed in the events just pumped ends the loop before another frame.
    if (StopRequested()) return false;
    lastLength_ = fixedFrames_ || !backend_ ? engine_.fixedDelta : backend_->FrameLength();
    engine_.Step(lastLength_);
    if (backend_) backend_->Present();
    ++frames_;
    return true;
}

void FrameLoop::Run(bool pacedToRealTime, const std::function<void()>& afterFrame) {
    auto next = std::chrono::steady_clock::now();
    while (Step()) {
        if (afterFrame) afterFrame();
        if (pacedToRealTime) {
            // Deadlines build on the previous deadline, not on the wake-up time, so one late frame
            // shortens the next sleep.
            next += std::chrono::microseconds(lastLength_ * 1000000 / kTicksPerSecond);
            std::this_thread::sleep_until(next);
        }
    }
    SendQuit();
}

void FrameLoop::SendQuit() {
    if (quitSent_) return;
    // Set before the call, so a SendQuit made during the notification returns at once.
    quitSent_ = true;
    engine_.SendApplicationQuit();
}

}  // namespace engine
