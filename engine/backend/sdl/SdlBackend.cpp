#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlPictureMaker.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#if !defined(__EMSCRIPTEN__)
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#endif
#include "engine/core/DroppedFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Scene.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Whole seconds and the remainder are converted apart, because multiplying the full counter by
// kTicksPerSecond could overflow after a long uptime. With a frequency of 1000, a count of 2500
// gives 2 seconds plus 500/1000 of one.
Ticks Now() {
    static const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 c = SDL_GetPerformanceCounter();
    return Ticks(c / freq) * kTicksPerSecond + Ticks((c % freq) * Uint64(kTicksPerSecond) / freq);
}

// Buttons other than right and middle, the extra side buttons included, act as the left one.
PointerButton ButtonOf(Uint8 b) {
    return b == SDL_BUTTON_RIGHT    ? PointerButton::Right
           : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                    : PointerButton::Left;
}

}  // namespace

SdlBackend::SdlBackend() : SdlBackend(SdlOptions{}) {}
SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {}
SdlBackend::~SdlBackend() {
    Shutdown();
}

bool SdlBackend::Init(Engine& engine) {
    engine_ = &engine;
    options_ = options_.Resolved();
    Log& log = engine.log();
    // Without this the offscreen driver hands every frame to software OpenGL for nothing.
    if (const char* d = SDL_getenv("SDL_VIDEODRIVER");
        d && (SDL_strcmp(d, "offscreen") == 0 || SDL_strcmp(d, "dummy") == 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    if (TTF_Init() != 0)
        log.Error(std::string("Cannot start the text renderer: ") + TTF_GetError());

    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                                   options_.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        log.Error(std::string("Cannot open the window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), SdlOptions::kMinWindowWidth,
                             SdlOptions::kMinWindowHeight);
#if defined(__EMSCRIPTEN__)
    // The browser draws through WebGL; the software renderer's paths are not in this build.
    SdlRendererChoice::Result made;
    made.renderer = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED);
    made.reason = "WebGL";
#else
    SdlRendererChoice::Result made = SdlRendererChoice::Create(
        window_.get(),
        options_.softwareRenderer ? SdlOptions::Renderer::Software : options_.renderer);
#endif
    renderer_.reset(made.renderer);
    if (!renderer_) {
        log.Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    software_ = made.software;
    log.Info(std::string("Window renderer: ") + (info.name ? info.name : "?") + " (" + made.reason +
             ")");

    canvas_ = std::make_unique<SdlCanvasRenderer>(renderer_.get(), options_, log);
    changed_ = std::make_unique<SdlChangedRegions>(*canvas_, !options_.drawFullFrames);
    engine.Get<FrameStats>().SetDetail([this] { return canvas_ ? canvas_->CacheDetail() : ""; });
    if (options_.audio) {
        // Opening the sound device takes as long as drawing the first frame, and the sound
        // servers it loads take memory: it opens on a thread of its own once that frame is up,
        // and voices asked for meanwhile wait on the engine's real clock.
        auto device = SdlAudioDevice::OpenLater(
            log, [&engine] { return engine.time().realTicks(); }, options_.beforeAudioOpens);
        audio_ = device.get();
        engine.Get<AudioSystem>().SetDevice(std::move(device));
    }
    UpdateLetterbox();
    ApplyVSync();
    InstallSdlPictureMaker(engine, options_);
    engine.Get<Clipboard>().SetWriter(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    paused_ = false;
    presented_ = false;
    lateStarted_ = false;
    pacer_.Restart(Now());
    return true;
}

void SdlBackend::StartAfterFirstFrame() {
    lateStarted_ = true;
    if (audio_) audio_->BeginOpening();
    pads_.Start(engine_->log());
}

void SdlBackend::Shutdown() {
    if (audio_ && engine_) {
        // The sound device goes with the window; whatever still plays goes quiet.
        engine_->Get<AudioSystem>().SetDevice(std::make_unique<HeadlessAudioDevice>());
    }
    audio_ = nullptr;
    if (engine_) engine_->Get<Clipboard>().SetWriter(nullptr);
    if (engine_) engine_->Get<FrameStats>().SetDetail(nullptr);
#if !defined(__EMSCRIPTEN__)
    shots_.reset();
#endif
    changed_.reset();
    canvas_.reset();
    renderer_.reset();
    window_.reset();
    pads_.Stop();
    if (videoStarted_) {
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
    engine_ = nullptr;
}

// When the size cannot be read, the previous box stays in use.
void SdlBackend::UpdateLetterbox() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_.get(), &w, &h) == 0)
        box_ = Letterbox::Fit(w, h);
}

Vec2 SdlBackend::WindowToCanvas(int x, int y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    // On high-density screens the output has more pixels than the window has points.
    float sx = ww > 0 && ow > 0 ? float(ow) / float(ww) : 1.f;
    float sy = wh > 0 && oh > 0 ? float(oh) / float(wh) : 1.f;
    // Adding a half aims at the middle of the window point. With a 540-point window on a
    // 1080-pixel output, x = 10 becomes 10.5 * 2 = 21 pixels.
    return box_.ToCanvas({(float(x) + 0.5f) * sx, (float(y) + 0.5f) * sy});
}

// Several events can report one change, such as losing the focus and being minimised; only the
// first reaches the engine. The pacer restarts after the engine has been told, so neither the
// pause nor that work is measured as a frame.
void SdlBackend::SetPaused(bool paused) {
    if (!engine_ || paused == paused_) return;
    paused_ = paused;
    engine_->SendApplicationPause(paused);
    if (!paused) pacer_.Restart(Now());
}

void SdlBackend::PumpEvents() {
    if (!window_) return;
    Ticks now = Now();
    if (frameStart_ > 0) lastInterval_ = now - frameStart_;
    frameStart_ = now;
    if (presented_ && !lateStarted_) StartAfterFirstFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (audio_) audio_->Update();
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    if (!engine_) return;
    auto& events = engine_->Get<EventSystem>();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine_->RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (changed_) changed_->Invalidate();
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateLetterbox();
                    if (changed_) changed_->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (changed_) changed_->Invalidate();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    engine_->RequestQuit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                engine_->Get<DroppedFiles>().Queue(e.drop.file);
                SDL_free(e.drop.file);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            lastPointer_ = WindowToCanvas(e.button.x, e.button.y);
            events.PointerDown(lastPointer_, 0, ButtonOf(e.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            lastPointer_ = WindowToCanvas(e.button.x, e.button.y);
            events.PointerUp(lastPointer_, 0);
            break;
        case SDL_MOUSEMOTION:
            lastPointer_ = WindowToCanvas(e.motion.x, e.motion.y);
            events.PointerMove(lastPointer_, 0);
            break;
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY != 0 ? e.wheel.preciseY : float(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            if (dy != 0) events.Scroll(lastPointer_, dy);
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat) KeyDown(e.key);
            break;
        default:
            pads_.Handle(e, engine_->input());
            break;
    }
}

void SdlBackend::KeyDown(const SDL_KeyboardEvent& key) {
    Input& input = engine_->input();
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool chord = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            input.QueueKeyDown(KeyCode::Cancel);
            break;
        case SDLK_AC_BACK:
            input.QueueKeyDown(KeyCode::Escape);
            break;
        case SDLK_F12:
            input.QueueKeyDown(KeyCode::F12);
            SaveKeyScreenshot();
            break;
        case SDLK_F11:
            input.QueueKeyDown(KeyCode::F11);
            break;
        case SDLK_F3:
            overlay_ = !overlay_;
            overlayText_.clear();
            if (changed_) changed_->Invalidate();
            break;
        case SDLK_SPACE:
            input.QueueKeyDown(KeyCode::Space);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.QueueKeyDown(KeyCode::Return);
            break;
        case SDLK_TAB:
            input.QueueKeyDown(shift ? KeyCode::ShiftTab : KeyCode::Tab);
            break;
        case SDLK_UP:
            input.QueueKeyDown(KeyCode::Up);
            break;
        case SDLK_DOWN:
            input.QueueKeyDown(KeyCode::Down);
            break;
        case SDLK_LEFT:
            input.QueueKeyDown(KeyCode::Left);
            break;
        case SDLK_RIGHT:
            input.QueueKeyDown(KeyCode::Right);
            break;
        case SDLK_m:
            if (!chord) input.QueueKeyDown(KeyCode::M);
            break;
        default:
            break;
    }
}

void SdlBackend::ApplyFullscreen() {
    if (!engine_ || !window_) return;
    bool want = engine_->input().fullscreen();
    if (want == fullscreen_) return;
    fullscreen_ = want;
    if (SDL_SetWindowFullscreen(window_.get(), want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine_->log().Info(std::string("Cannot change to full screen: ") + SDL_GetError());
    UpdateLetterbox();
    if (changed_) changed_->Invalidate();
}

Ticks SdlBackend::FrameLength() {
    return pacer_.FrameLength(Now());
}

void SdlBackend::ApplyVSync() {
    if (!engine_ || !renderer_) return;
#if defined(__EMSCRIPTEN__)
    // The browser's animation frames pace the loop; a swap interval of 0 would turn them into
    // a busy loop of timeouts.
    return;
#endif
    int want = engine_->time().vSyncCount > 0 ? 1 : 0;
    if (want == vsync_) return;
    vsync_ = want;
    // Software renderers cannot wait for the display; the pacer sleeps instead.
    vsyncWorks_ = SDL_RenderSetVSync(renderer_.get(), want) == 0 && want == 1 && !software_;
}

unsigned SdlBackend::blendCases() const {
    return canvas_ ? canvas_->blendCases() : 0;
}

void SdlBackend::DrawFrame() {
    list_.Build(*engine_);
    canvas_->Prepare(list_.commands(), box_);
    FrameDiff::Outcome outcome = changed_->Compare(regions_);
    if (overlay_ && UpdateOverlayText()) {
        // The overlay's box is drawn again with whatever lies under it.
        if (outcome == FrameDiff::Outcome::Unchanged) outcome = FrameDiff::Outcome::Regions;
        if (outcome == FrameDiff::Outcome::Regions) regions_.push_back(overlayBox_);
    }
    // Only the software renderer keeps the last frame's pixels for a partial redraw; the
    // accelerated ones swap buffers whose content is undefined.
    if (outcome == FrameDiff::Outcome::Regions && !software_) outcome = FrameDiff::Outcome::Full;
    switch (outcome) {
        case FrameDiff::Outcome::Unchanged:
            break;
        case FrameDiff::Outcome::Regions:
            if (overlay_) AddOverlayRegion();
            changed_->DrawRegions(list_.commands(), regions_);
            DrawOverlay();
            PresentRegions();
            break;
        case FrameDiff::Outcome::Full:
            canvas_->DrawPrepared(list_.commands());
            DrawOverlay();
            SDL_RenderPresent(renderer_.get());
            break;
    }
    ++stats_.drawn[int(outcome)];
}

void SdlBackend::Present() {
    if (!engine_ || !renderer_) return;
    presented_ = true;  // drawn or not: a hidden window's frames count too
    ApplyVSync();
    ApplyFullscreen();
    UpdateLetterbox();
    if (Uint32 flags = SDL_GetWindowFlags(window_.get());
        flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) {
        // Nothing to see: draw nothing, and draw everything when it shows again.
        if (changed_) changed_->Invalidate();
        Pace();
        return;
    }
    Ticks drawStart = Now();
    // The frame a new scene activates on draws every screen it holds at once, before its
    // first Start hides all but one: nothing the player is meant to see, and decoding it all
    // would push out the pictures the next frame shows. The last frame stays up instead.
    const Scene* active = engine_->scenes().GetActiveScene();
    const bool switched = shownScene_ && active != shownScene_;
    shownScene_ = active;
    if (!switched)
        DrawFrame();
    else if (changed_)
        changed_->Invalidate();  // the next frame is drawn whole, whatever went with the scene
    prefetch_.Frame(engine_->scenes().pendingScene(), canvas_->sprites(), box_.scale);
    Ticks end = Now();
    auto ms = [](Ticks t) { return double(t) * 1000.0 / double(kTicksPerSecond); };
    FrameStats& frameStats = engine_->Get<FrameStats>();
    if (heapTrim_.Frame(frameStats.section(), canvas_->TakeLetGoBytes())) end = Now();
    frameStats.AddFrame(ms(lastInterval_), ms(end - frameStart_), ms(end - drawStart));
    Pace();
}

// Returns true only when the text was rebuilt, which is the caller's sign to redraw the box.
// Refreshing at most every quarter second keeps the figures readable and lets an unchanged picture
// go undrawn in between.
bool SdlBackend::UpdateOverlayText() {
    Ticks now = Now();
    if (!overlayText_.empty() && now - overlayUpdated_ < kTicksPerSecond / 4) return false;
    overlayUpdated_ = now;
    const FrameStats& st = engine_->Get<FrameStats>();
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.0f fps  %.1f ms  work %.1f ms  draw %.1f ms  %.0f MiB",
                  st.fps(), st.lastIntervalMs(), st.lastWorkMs(), st.lastDrawMs(),
                  double(FrameStats::ResidentBytes()) / 1048576.0);
    overlayText_.assign(buf);
    return true;
}

void SdlBackend::AddOverlayRegion() {
    // Any redraw that touches the overlay redraws all of it, so its translucent box is laid
    // over fresh pixels only.
    for (const FrameDiff::Box& b : regions_)
        if (!FrameDiff::Intersect(b, overlayBox_).empty()) {
            // One copy of the box is enough, so the loop ends here; it also must, since the push
            // may move the elements it is walking over.
            regions_.push_back(overlayBox_);
            return;
        }
}

void SdlBackend::DrawOverlay() {
    if (!overlay_ || overlayText_.empty()) return;
    SdlTextCache::Request req;
    req.text = overlayText_;
    req.style.fontSize = 13;
    req.style.wrap = false;
    req.style.alignment = TextStyle::Alignment::TopLeft;
    req.pixelScale = 1.f;
    req.boxWidth = 1000;
    req.boxHeight = 40;
    const SdlTextCache::Rendered* t = canvas_->texts().Get(req);
    FrameDiff::Box canvas = canvas_->CanvasBox();
    // A fixed box, so a longer text never spills over pixels that were not redrawn.
    int w = 380, h = t ? t->height + 8 : 24;
    // Cut to the canvas, so on a narrow one the overlay does not reach onto the bars. The box is
    // kept because Present and AddOverlayRegion use it for the next frame's regions.
    overlayBox_ = FrameDiff::Intersect(
        {canvas.x0 + 6, canvas.y0 + 6, canvas.x0 + 6 + w, canvas.y0 + 6 + h}, canvas);
    SDL_Rect back{overlayBox_.x0, overlayBox_.y0, overlayBox_.x1 - overlayBox_.x0,
                  overlayBox_.y1 - overlayBox_.y0};
    SDL_RenderSetClipRect(renderer_.get(), &back);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 170);
    SDL_RenderFillRect(renderer_.get(), &back);
    if (t && t->texture) {
        SDL_SetTextureColorMod(t->texture.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(t->texture.get(), 255);
        // Source and target share one width, so a text that is too long is cut off and not
        // squeezed. With the full 380-pixel box, at most 374 pixels of text show.
        SDL_Rect dst{back.x + 6, back.y + 4, std::min(t->width, back.w - 6), t->height};
        SDL_Rect src{0, 0, dst.w, t->height};
        SDL_RenderCopy(renderer_.get(), t->texture.get(), &src, &dst);
    }
    // The clip stays set on the renderer until it is removed, and would cut off whatever is drawn
    // next.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlBackend::PresentRegions() {
    // SDL may still hold the draw calls in a batch; they have to reach the surface before its
    // rectangles are handed to the window.
    SDL_RenderFlush(renderer_.get());
    // The software renderer draws straight into the window's surface: hand over the rectangles
    // that changed rather than the whole window.
    rects_.clear();
    for (const FrameDiff::Box& b : regions_)
        rects_.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    // If the window refuses the rectangles, the whole picture is presented instead.
    if (SDL_UpdateWindowSurfaceRects(window_.get(), rects_.data(), int(rects_.size())) != 0)
        SDL_RenderPresent(renderer_.get());
}

void SdlBackend::Pace() {
#if defined(__EMSCRIPTEN__)
    // The browser calls each frame when it is due; a wait here would stall the page.
    return;
#endif
    // Vertical sync does not wait while the window is hidden or minimised.
    bool vsyncPaces = vsyncWorks_ && !paused_ && engine_->time().targetFrameRate <= 0;
    int fps = paused_ ? 20 : engine_->time().targetFrameRate;
    Ticks wait = pacer_.WaitAfterPresent(Now(), fps, vsyncPaces);
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(wait * 1000000 / kTicksPerSecond));
}

bool SdlBackend::Screenshot(const std::filesystem::path& png, std::string& error) {
    if (!engine_) {
        error = "the window is not open";
        return false;
    }
#if defined(__EMSCRIPTEN__)
    // The offscreen copy draws with the software renderer, which this build leaves out; the
    // browser takes pictures of the page itself.
    (void)png;
    error = "screenshots are taken by the browser";
    return false;
#else
    if (!shots_) shots_ = std::make_unique<SdlOffscreenRenderer>(options_, engine_->log());
    if (!shots_->ok()) {
        error = "no offscreen renderer";
        return false;
    }
    shots_->Render(*engine_);
    return shots_->SavePng(png, error);
#endif
}

void SdlBackend::SaveKeyScreenshot() {
    std::time_t t = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
    // A name already taken, even by a link that points nowhere, is left alone.
    auto taken = [](const std::filesystem::path& p) {
        std::error_code ec;
        return std::filesystem::symlink_status(p, ec).type() !=
               std::filesystem::file_type::not_found;
    };
    std::filesystem::path file = options_.dataDir / (std::string("screenshot-") + stamp + ".png");
    for (int n = 2; taken(file); ++n)
        file = options_.dataDir /
               (std::string("screenshot-") + stamp + "-" + std::to_string(n) + ".png");
    std::string error;
    Toast& toast = engine_->Get<Services>().toast();
    if (Screenshot(file, error)) {
        lastShot_ = file;
        engine_->log().Info("Screenshot saved to " + file.string());
        toast.ShowMessage("Screenshot saved: " + file.filename().string());
    } else {
        engine_->log().Warning("Screenshot not saved: " + error);
        toast.ShowMessage("Could not save the screenshot");
    }
}

}  // namespace engine
