#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Log;

// Game controllers through SDL's game controller API, plugged in before or during play. The
// first one drives focus: its D-pad and left stick are the arrows, A is Enter, B the desktop
// Escape, Start Enter, Back Escape. The others are opened but ignored until the first goes.
class SdlGamepads {
public:
    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    // Starts SDL's controller subsystem and opens those already plugged in.
    void Start(Log& log);
    void Stop();
    // Takes controller events; true when the event was one.
    bool Handle(const SDL_Event& e, Input& input);

    // The key a controller button stands for, or false for none.
    static bool KeyForButton(Uint8 button, KeyCode& key);
    // The stick leaves its rest when pushed past kPress and comes back below kRelease.
    static constexpr int kPress = 16000;
    static constexpr int kRelease = 8000;
    SDL_JoystickID driver() const { return driver_; }
    // Whether SDL's controller subsystem is started (Start succeeded, Stop not since).
    bool started() const { return started_; }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    // Whether events of this controller count; the first to speak drives when none was opened.
    bool Drives(SDL_JoystickID id);
    void Axis(Uint8 axis, Sint16 value, Input& input);

    Log* log_ = nullptr;
    bool started_ = false;
    std::vector<SDL_GameController*> open_;
    SDL_JoystickID driver_ = -1;
    // Where the stick was pushed: -1, 0 or 1 on each axis.
    int stickX_ = 0, stickY_ = 0;
};

}  // namespace engine
