/*
 * Turns SDL game controller events into key presses queued on Input. Handle sorts the events:
 * plugging and unplugging go to Open and Close, while buttons and stick moves pass through Drives
 * first, so one controller at a time moves the focus. Start must succeed before Open accepts a
 * device, and Stop closes what Open kept. The driving controller's id and the stick's last
 * direction are carried from event to event.
 */
#include "engine/backend/sdl/SdlGamepads.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlGamepads::~SdlGamepads() {
    Stop();
}

// A second call only swaps the log. When SDL refuses the subsystem, started_ stays false, so Open
// does nothing and a later Start may try again.
void SdlGamepads::Start(Log& log) {
    log_ = &log;
    if (started_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log.Info(std::string("No game controllers: ") + SDL_GetError());
        return;
    }
    // Set before the loop, since Open turns every device away while this is false.
    started_ = true;
    // Those plugged in before start arrive as added events too; Open skips repeats.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void SdlGamepads::Stop() {
    // Controllers are closed while their subsystem still runs; it is quit only if Start brought it
    // up, because SDL counts each init against a quit.
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
    open_.clear();
    driver_ = -1;
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void SdlGamepads::Open(int deviceIndex) {
    if (!started_ || !SDL_IsGameController(deviceIndex)) return;
    // The device index shifts as controllers come and go; the instance id stays with one
    // connection, so repeats and the driver are recognised by it.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* c : open_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    open_.push_back(c);
    if (driver_ < 0) driver_ = id;
    if (log_) {
        const char* name = SDL_GameControllerName(c);
        log_->Info(std::string("Game controller: ") + (name ? name : "unnamed"));
    }
}

void SdlGamepads::Close(SDL_JoystickID id) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (it != open_.end()) {
        SDL_GameControllerClose(*it);
        open_.erase(it);
    }
    // Losing a controller that was not driving changes nothing further. When the driver goes, the
    // longest open one left takes over, or -1 marks the place as free.
    if (driver_ != id) return;
    // The next one plugged in takes over.
    driver_ = open_.empty() ? -1 : SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open_[0]));
    // A direction left over from the old driver would swallow the new one's first push.
    stickX_ = stickY_ = 0;
}

// Not a pure question: with no driver, the asking controller becomes it.
bool SdlGamepads::Drives(SDL_JoystickID id) {
    if (driver_ < 0) driver_ = id;
    return id == driver_;
}

// `key` is written only when the answer is true.
bool SdlGamepads::KeyForButton(Uint8 button, KeyCode& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_START:
            key = KeyCode::Return;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            key = KeyCode::Cancel;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = KeyCode::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = KeyCode::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = KeyCode::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = KeyCode::Right;
            return true;
        default:
            return false;
    }
}

// Queues one key per push, with a gap between the two thresholds so a trembling stick does not
// repeat. On the x axis 17000 queues Right, 12000 keeps the state at 1, 7000 sets it back to 0,
// and only then can 17000 queue Right again.
void SdlGamepads::Axis(Uint8 axis, Sint16 value, Input& input) {
    bool x = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!x && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& state = x ? stickX_ : stickY_;
    int v = value;
    if (state == 0) {
        if (v >= kPress)
            state = 1;
        else if (v <= -kPress)
            state = -1;
        else
            return;
        // SDL's y axis grows downwards.
        if (x)
            input.QueueKeyDown(state > 0 ? KeyCode::Right : KeyCode::Left);
        else
            input.QueueKeyDown(state > 0 ? KeyCode::Down : KeyCode::Up);
    } else if (v < kRelease && v > -kRelease) {
        state = 0;
    }
}

bool SdlGamepads::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, for a removed one an instance id,
            // hence the different parameters of Open and Close.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            KeyCode key{};
            if (Drives(e.cbutton.which) && KeyForButton(e.cbutton.button, key))
                input.QueueKeyDown(key);
            // Controller events are claimed even when they queue nothing, as with a second
            // controller or a button without a key.
            return true;
        }
        case SDL_CONTROLLERBUTTONUP:
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (Drives(e.caxis.which)) Axis(e.caxis.axis, e.caxis.value, input);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
