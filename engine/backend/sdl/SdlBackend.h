#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/HeapTrim.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/ScenePrefetch.h"
#include "engine/backend/sdl/SdlChangedRegions.h"
#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Scene;
class SdlAudioDevice;
class SdlCanvasRenderer;
class SdlOffscreenRenderer;

// The backend a player uses: a resizable portrait window with the canvas letterboxed in it, the
// renderer the options pick (SdlRendererChoice), mouse and touch as pointer
// events, the wheel as scrolling, Escape as the back key, F3 as the frame statistics overlay, F12
// as a screenshot into the data folder, focus loss and minimising as the pause notification,
// closing as quit, and sound through SdlAudioDevice. Frames are paced to the target frame rate, or
// by vertical sync.
class SdlBackend : public Backend {
public:
    SdlBackend();
    explicit SdlBackend(SdlOptions options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "sdl"; }
    bool Init(Engine& engine) override;
    void PumpEvents() override;
    Ticks FrameLength() override;
    void Present() override;
    bool CanScreenshot() const override { return window_ != nullptr; }
    // Draws the frame in memory at the full canvas size (whatever the window's size) and writes it.
    bool Screenshot(const std::filesystem::path& png, std::string& error) override;
    void Shutdown() override;

    // Hands one platform event to the engine (PumpEvents calls it for each pending one).
    void HandleEvent(const SDL_Event& event);

    // The sound device, handed to the engine's audio system at Init and opened in the
    // background from the frame after the first present (silent when none could be opened);
    // null before Init, after Shutdown, or with audio turned off in the options.
    SdlAudioDevice* audio() const { return audio_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Whether the F3 overlay is showing.
    bool overlayShown() const { return overlay_; }
    // Whether the renderer is the software one.
    bool softwareRendering() const { return software_; }
    // The canvas's place in the window's output pixels.
    const Letterbox& letterbox() const { return box_; }
    // Game controllers start on the frame after the first present too.
    const SdlGamepads& gamepads() const { return pads_; }
    bool fullscreen() const { return fullscreen_; }
    // The window point (in window coordinates) on the canvas.
    Vec2 WindowToCanvas(int x, int y) const;
    // The file F12 last wrote, empty before.
    const std::filesystem::path& lastScreenshot() const { return lastShot_; }

    // How many frames were skipped (nothing changed), drawn in regions, and drawn whole.
    struct DrawCounts {
        long long drawn[3] = {0, 0, 0};  // indexed by FrameDiff::Outcome
    };
    const DrawCounts& drawCounts() const { return stats_; }
    // The SdlBlend cases the window blends itself (0 with sdlBlits, or on an accelerated one).
    unsigned blendCases() const;

private:
    // Draws the frame's list and shows it (or leaves the window as it is when nothing changed).
    void DrawFrame();
    void PresentRegions();
    // The F3 overlay: frames per second, frame, work and draw time, memory.
    bool UpdateOverlayText();
    void AddOverlayRegion();
    void DrawOverlay();
    void UpdateLetterbox();
    void ApplyVSync();
    void SetPaused(bool paused);
    void SaveKeyScreenshot();
    void Pace();
    void ApplyFullscreen();
    void KeyDown(const SDL_KeyboardEvent& key);
    // What the first frame does not need, started once it is up: the sound device's opening
    // and the game controllers.
    void StartAfterFirstFrame();

    SdlOptions options_;
    Engine* engine_ = nullptr;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlCanvasRenderer> canvas_;
#if !defined(__EMSCRIPTEN__)
    std::unique_ptr<SdlOffscreenRenderer> shots_;
#endif
    SdlAudioDevice* audio_ = nullptr;  // owned by the engine's AudioSystem
    DrawList list_;
    std::unique_ptr<SdlChangedRegions> changed_;
    std::vector<FrameDiff::Box> regions_;
    std::vector<SDL_Rect> rects_;
    DrawCounts stats_;
    Ticks frameStart_ = 0;
    Ticks lastInterval_ = kTicksPerSecond / 60;
    bool overlay_ = false;
    std::string overlayText_;
    Ticks overlayUpdated_ = 0;
    FrameDiff::Box overlayBox_;
    Letterbox box_;
    bool software_ = false;
    bool videoStarted_ = false;
    bool paused_ = false;
    int vsync_ = -1;  // what the renderer was last told
    bool vsyncWorks_ = false;
    FramePacer pacer_;
    HeapTrim heapTrim_;
    ScenePrefetch prefetch_;
    const Scene* shownScene_ = nullptr;  // the active scene of the last frame drawn
    Vec2 lastPointer_{};
    SdlGamepads pads_;
    bool presented_ = false;     // a frame went through Present since Init
    bool lateStarted_ = false;  // StartAfterFirstFrame ran
    bool fullscreen_ = false;  // what the window was last told
    std::filesystem::path lastShot_;
};

}  // namespace engine
