/*
 * Plays clips as voices that SDL's audio callback mixes, whether the device opens at once, on a
 * thread or later on. Until the outcome is known, calls act on waiting_; Take then moves those
 * entries into voices_ under the ids already handed out. Start has Convert bring a clip to the
 * device's format, then adds the voice that MixInto reads on the device's thread. Update, which
 * Play also calls, notices a finished opening, while Settle waits for one. While the device is
 * open, voices_ changes only under Lock.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// More voices than this at once and new ones stay silent: the mixer's work stays bounded.
constexpr size_t kMaxVoices = 256;
// Out-of-range volumes are clamped, not refused: 1.7 plays at kFullVolume and -1 is silent.
int ToVolume(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * SdlAudioDevice::kFullVolume));
}
}  // namespace

// Touches nothing of `self` but its address, so it can run on the opening thread. A nonzero device
// in the result means the audio subsystem is still held and must be quit after closing the device;
// on failure it has already been released.
SdlAudioDevice::Outcome SdlAudioDevice::OpenDevice(SdlAudioDevice* self) {
    Outcome out;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        out.error = std::string("the audio system cannot start (") + SDL_GetError() + ")";
        return out;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::MixInto;
    want.userdata = self;
    // No changes allowed: SDL converts to whatever the hardware takes, the mixer sees this.
    out.device = SDL_OpenAudioDevice(nullptr, 0, &want, &out.spec, 0);
    if (out.device == 0) {
        out.error = std::string("no audio device can be opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return out;
    }
    // It stays paused, so the mixer never runs before Take has set the device up.
    return out;
}

SdlAudioDevice::SdlAudioDevice(Log& log) : log_(log) {
    Take(OpenDevice(this));
}

SdlAudioDevice::SdlAudioDevice(Log& log, Background) : log_(log) {}

namespace {
// Handed to the opening thread, which deletes it. The device it points to outlives the thread
// because the destructor joins first.
struct OpenJob {
    SdlAudioDevice* device;
    SdlAudioDevice::BeforeOpen before;
};
}  // namespace

int SdlAudioDevice::RunOpener(void* p) {
    std::unique_ptr<OpenJob> job(static_cast<OpenJob*>(p));
    if (job->before) job->before();
    SdlAudioDevice* d = job->device;
    d->outcome_ = OpenDevice(d);
    // The release store pairs with the acquire load in Update: whoever sees true also sees the
    // finished outcome_. It must stay after the write.
    d->opened_.store(true, std::memory_order_release);
    return 0;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenInBackground(Log& log, Clock clock,
                                                                 BeforeOpen beforeOpen) {
    std::unique_ptr<SdlAudioDevice> device = OpenLater(log, std::move(clock), std::move(beforeOpen));
    device->BeginOpening();
    return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenLater(Log& log, Clock clock,
                                                          BeforeOpen beforeOpen) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(log, Background{}));
    device->clock_ = std::move(clock);
    device->beforeOpen_ = std::move(beforeOpen);
    device->held_ = true;
    return device;
}

void SdlAudioDevice::BeginOpening() {
    if (!held_) return;
    // Cleared first, so a second call does nothing; from here opening() depends on opener_ alone.
    held_ = false;
    auto job = std::make_unique<OpenJob>(OpenJob{this, std::move(beforeOpen_)});
    opener_ = SDL_CreateThread(&SdlAudioDevice::RunOpener, "sound device", job.get());
    if (opener_) {
        // The thread may have deleted the job already; release only forgets the pointer and does
        // not touch it.
        job.release();  // the thread owns it now
    } else {
        // No thread to be had: open it here, as the plain constructor does.
        if (job->before) job->before();
        Take(OpenDevice(this));
    }
}

// Blocks until the thread ends, after which outcome_ can be read without checking opened_.
void SdlAudioDevice::JoinOpener() {
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Held back and never started: nothing was opened, and the waiting voices go unheard.
    if (held_) return;
    if (opening()) {
        // The waiting voices' clips may be gone by now: none of them starts.
        JoinOpener();
        waiting_.clear();
        // Adopted without Take, so that the device is closed below but never unpaused. It is 0
        // when opening failed, and then nothing is left to release.
        device_ = outcome_.device;
    }
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    // Needs no lock: once the device is closed, the callback no longer runs.
    voices_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Settle() {
    BeginOpening();
    // Also ends here when no thread could be made, as BeginOpening has then taken the outcome
    // itself.
    if (!opener_) return;
    JoinOpener();
    Take(outcome_);
}

void SdlAudioDevice::Take(const Outcome& outcome) {
    if (!outcome.device) {
        log_.Warning("No sound: " + outcome.error + "; the game runs silent");
        waiting_.clear();
        return;
    }
    // The format must be stored before any voice starts, because Convert and Start work from these
    // fields.
    device_ = outcome.device;
    frequency_ = outcome.spec.freq;
    format_ = outcome.spec.format;
    channels_ = outcome.spec.channels;
    open_ = true;
    std::map<VoiceId, Waiting> waiting;
    // Emptied before the loop because Pause looks in waiting_ first: an id still listed there
    // would be paused as a waiting voice and would sound in the mixer.
    waiting.swap(waiting_);
    Ticks now = Now();
    for (auto& [id, w] : waiting) {
        // Each starts where it would be had the device been open when it was asked for.
        Ticks ran = w.played + (w.paused ? 0 : now - w.since);
        // A voice asked to start at 1.5 s that ran 2 s, was paused, and resumed 0.5 s ago starts
        // at 4 s. A one-shot whose end has passed by then is refused by Start and dropped.
        if (!Start(id, *w.clip, w.volume, w.loop,
                   w.offset + TicksToSeconds(std::max<Ticks>(ran, 0))))
            continue;
        if (w.paused) Pause(id);
    }
    // Only now: a voice that waited paused never sounds a frame.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::MixInto(void* self, Uint8* stream, int bytes) {
    // On the device's thread, under its lock.
    auto* d = static_cast<SdlAudioDevice*>(self);
    // The mixer counts single samples, not frames or bytes: 1024 stereo frames arrive as 4096
    // bytes and make 2048 samples.
    SdlVoiceMixer::Mix(d->voices_, d->channels_, reinterpret_cast<int16_t*>(stream),
                       size_t(bytes) / sizeof(int16_t), kMixLevel);
}

// Returns the clip's samples in the device's format, or null when it has none or cannot be
// converted. The result is cached on the clip and reused only if rate, channels and format all
// match; failures are not cached, so the next start tries again.
std::shared_ptr<SdlAudioDevice::Converted> SdlAudioDevice::Convert(const AudioClip& clip) {
    if (auto cached = std::static_pointer_cast<Converted>(clip.deviceData))
        if (cached->frequency == frequency_ && cached->channels == channels_ &&
            cached->format == format_)
            return cached;
    const std::vector<int16_t>& in = clip.samples();
    if (in.empty() || clip.channels() <= 0 || clip.frequency() <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels()), clip.frequency(), format_,
                          Uint8(channels_), frequency_) < 0) {
        log_.Warning("Cannot convert the sound \"" + clip.name() + "\": " + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_shared<Converted>();
    out->frequency = frequency_;
    out->channels = channels_;
    out->format = format_;
    size_t inBytes = in.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // the input. Mono at 22050 Hz grows about fourfold on its way to stereo at 44100 Hz.
    size_t room = inBytes * size_t(std::max(cvt.len_mult, 1));
    out->samples.resize((room + 1) / sizeof(int16_t));
    std::memcpy(out->samples.data(), in.data(), inBytes);
    cvt.buf = reinterpret_cast<Uint8*>(out->samples.data());
    cvt.len = int(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_.Warning("Cannot convert the sound \"" + clip.name() + "\": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so when none was needed the input's length stands.
    out->samples.resize((cvt.needed ? size_t(cvt.len_cvt) : inBytes) / sizeof(int16_t));
    out->samples.shrink_to_fit();
    clip.deviceData = out;
    return out;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) {
    // Takes an outcome that has just arrived before choosing between waiting and starting, and
    // drops ended voices so they do not count towards kMaxVoices.
    Update();
    if (opening()) {
        if (clip.samples().empty()) return 0;
        // Ids count up from 1, so 0 can mean no voice, and the map's order is the order of asking.
        VoiceId id = ++next_;
        waiting_.emplace(id, Waiting{&clip, volume, loop, offsetSeconds, 0, Now(), false});
        return id;
    }
    if (!open_) return 0;
    return Start(++next_, clip, volume, loop, offsetSeconds);
}

VoiceId SdlAudioDevice::Start(VoiceId id, const AudioClip& clip, float volume, bool loop,
                              double offsetSeconds) {
    if (voices_.size() >= kMaxVoices) return 0;
    auto data = Convert(clip);
    size_t frames = data && channels_ > 0 ? data->samples.size() / size_t(channels_) : 0;
    if (frames == 0) return 0;
    size_t offset = offsetSeconds > 0 ? size_t(offsetSeconds * frequency_) : 0;
    // At 44100 Hz an offset of 2.5 s is frame 110250. In a clip of 88200 frames a loop wraps to
    // frame 22050, while a one-shot would already be over and gets no voice.
    if (offset >= frames) {
        if (!loop) return 0;
        offset %= frames;
    }
    SdlVoiceMixer::Voice v;
    // Points at the samples but shares ownership of the whole Converted, so they stay alive while
    // the voice does, even if the clip's cache is replaced.
    v.samples = std::shared_ptr<const std::vector<int16_t>>(data, &data->samples);
    v.frame = offset;
    v.volume = ToVolume(volume);
    v.loop = loop;
    // Taken only now, so that converting a long clip does not hold up the mixer.
    Lock lock(device_);
    voices_.emplace(id, std::move(v));
    return id;
}

// Null for a voice that never started, was stopped or has been forgotten. Callers take the lock
// before touching what the pointer leads to.
SdlVoiceMixer::Voice* SdlAudioDevice::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (waiting_.erase(voice)) return;
    if (!Find(voice)) return;
    Lock lock(device_);
    voices_.erase(voice);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        // Paused at 13 after starting at 10, a voice has played 3; resumed at 20, it has played 4
        // by 21. A second Pause must add nothing, or the silent time would count as played.
        if (!w->second.paused) w->second.played += Now() - w->second.since;
        w->second.paused = true;
        return;
    }
    if (SdlVoiceMixer::Voice* v = Find(voice)) {
        Lock lock(device_);
        v->paused = true;
    }
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        // Only a paused voice restarts its count; resetting a running one would lose the time
        // since it last started.
        if (w->second.paused) w->second.since = Now();
        w->second.paused = false;
        return;
    }
    if (SdlVoiceMixer::Voice* v = Find(voice)) {
        Lock lock(device_);
        v->paused = false;
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        // Kept as given; Start clamps and scales it when the device opens.
        w->second.volume = volume;
        return;
    }
    if (SdlVoiceMixer::Voice* v = Find(voice)) {
        Lock lock(device_);
        v->volume = ToVolume(volume);
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (waiting_.count(voice)) return true;
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    Lock lock(device_);
    // Matches what Update keeps: a paused voice counts as playing even if it has ended. The lock
    // is needed because the mixer runs on another thread.
    return it->second.paused || !it->second.ended;
}

SdlAudioDevice::Mixing SdlAudioDevice::MixingOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return {};
    Lock lock(device_);
    return {true, it->second.paused, it->second.volume};
}

void SdlAudioDevice::Update() {
    // Polls without blocking; the join in Settle then waits only for the thread's last steps.
    if (opener_ && opened_.load(std::memory_order_acquire)) Settle();
    if (!open_) return;
    Lock lock(device_);
    for (auto it = voices_.begin(); it != voices_.end();)
        it = it->second.ended && !it->second.paused ? voices_.erase(it) : std::next(it);
}

}  // namespace engine
