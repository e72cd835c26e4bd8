#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Time.h"

namespace engine {

class Engine;

// The seam between the engine and the machine. One backend drives one engine: the frame loop
// calls PumpEvents, steps the engine by FrameLength, then calls Present, until the engine asks
// to quit. A backend hands the platform's events to the engine: pointer and wheel events to the
// event system, keys to the engine's input, focus loss and restore as the application's pause
// notification (SendApplicationPause), and a closed window as engine.RequestQuit() (the loop
// sends the quit notification once when it ends, whatever asked for the quit).
class Backend {
public:
    virtual ~Backend() = default;

    // A short name for logs ("headless", "sdl").
    virtual const char* name() const = 0;
    // Opens whatever the backend needs; false, with a log line, when it cannot.
    virtual bool Init(Engine& engine) = 0;
    // Hands the platform's pending events to the engine.
    virtual void PumpEvents() = 0;
    // The real length of the frame about to be stepped (headless: the engine's fixed frame).
    virtual Ticks FrameLength() = 0;
    // Shows the frame that was just stepped.
    virtual void Present() = 0;
    // Whether Screenshot can work at all in this backend.
    virtual bool CanScreenshot() const = 0;
    // Writes the current frame to a PNG file; false with the reason in error when it cannot.
    virtual bool Screenshot(const std::filesystem::path& png, std::string& error) = 0;
    // Closes what Init opened; safe to call twice.
    virtual void Shutdown() = 0;
};

}  // namespace engine
