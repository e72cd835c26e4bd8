#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
int ToMixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::Outcome SdlAudioDevice::OpenMixer() {
    Outcome out;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        out.error = std::string("the audio system cannot start (") + SDL_GetError() + ")";
        return out;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        out.error = std::string("no audio device can be opened (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return out;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    out.frequency = freq;
    out.format = format;
    out.channels = channels;
    Mix_AllocateChannels(kFirstChannels);
    out.open = true;
    return out;
}

SdlAudioDevice::SdlAudioDevice(Log& log) : log_(log) {
    Take(OpenMixer());
}

SdlAudioDevice::SdlAudioDevice(Log& log, Background) : log_(log) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenInBackground(Log& log, Clock clock,
                                                                 BeforeOpen beforeOpen) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(log, Background{}));
    SdlAudioDevice* d = device.get();
    d->clock_ = std::move(clock);
    try {
        d->opener_ = std::thread([d, before = std::move(beforeOpen)] {
            if (before) before();
            d->outcome_ = OpenMixer();
            d->opened_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: open it here, as the plain constructor does.
        d->Take(OpenMixer());
    }
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_.joinable()) {
        // The waiting voices' clips may be gone by now: none of them starts.
        opener_.join();
        waiting_.clear();
        if (!outcome_.open) return;
        open_ = true;
    }
    if (!open_) return;
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Settle() {
    if (!opener_.joinable()) return;
    opener_.join();
    Take(outcome_);
}

void SdlAudioDevice::Take(const Outcome& outcome) {
    if (!outcome.open) {
        log_.Warning("No sound: " + outcome.error + "; the game runs silent");
        waiting_.clear();
        return;
    }
    frequency_ = outcome.frequency;
    format_ = outcome.format;
    channels_ = outcome.channels;
    channelOwner_.assign(kFirstChannels, 0);
    open_ = true;
    std::map<VoiceId, Waiting> waiting;
    waiting.swap(waiting_);
    Ticks now = Now();
    for (auto& [id, w] : waiting) {
        // Each starts where it would be had the device been open when it was asked for.
        Ticks ran = w.played + (w.paused ? 0 : now - w.since);
        if (!Start(id, *w.clip, w.volume, w.loop,
                   w.offset + TicksToSeconds(std::max<Ticks>(ran, 0))))
            continue;
        if (w.paused) Pause(id);
    }
}

std::shared_ptr<SdlAudioDevice::Converted> SdlAudioDevice::Convert(const AudioClip& clip) {
    if (auto cached = std::static_pointer_cast<Converted>(clip.deviceData))
        if (cached->frequency == frequency_ && cached->channels == channels_ &&
            cached->format == format_)
            return cached;
    if (clip.samples().empty() || clip.channels() <= 0 || clip.frequency() <= 0) return nullptr;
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
    size_t inBytes = clip.samples().size() * sizeof(int16_t);
    out->bytes.resize(inBytes * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(out->bytes.data(), clip.samples().data(), inBytes);
    cvt.buf = out->bytes.data();
    cvt.len = int(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_.Warning("Cannot convert the sound \"" + clip.name() + "\": " + SDL_GetError());
        return nullptr;
    }
    out->bytes.resize(cvt.needed ? size_t(cvt.len_cvt) : inBytes);
    // The chunk points into our own buffer (allocated = 0), so the mixer never frees it.
    out->chunk.allocated = 0;
    out->chunk.abuf = out->bytes.data();
    out->chunk.alen = Uint32(out->bytes.size());
    out->chunk.volume = MIX_MAX_VOLUME;
    clip.deviceData = out;
    return out;
}

int SdlAudioDevice::StartChannel(Mix_Chunk* chunk, int loops) {
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0 && int(channelOwner_.size()) < kMaxChannels) {
        // Every channel is busy: more one-shots overlap than expected, so grow.
        int more = std::min(kMaxChannels, int(channelOwner_.size()) * 2);
        Mix_AllocateChannels(more);
        channelOwner_.resize(size_t(more), 0);
        ch = Mix_PlayChannel(-1, chunk, loops);
    }
    return ch;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) {
    Update();
    if (opening()) {
        if (clip.samples().empty()) return 0;
        VoiceId id = ++next_;
        waiting_.emplace(id, Waiting{&clip, volume, loop, offsetSeconds, 0, Now(), false});
        return id;
    }
    if (!open_) return 0;
    return Start(++next_, clip, volume, loop, offsetSeconds);
}

VoiceId SdlAudioDevice::Start(VoiceId id, const AudioClip& clip, float volume, bool loop,
                              double offsetSeconds) {
    auto data = Convert(clip);
    if (!data || data->bytes.empty()) return 0;
    int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    size_t frames = data->bytes.size() / size_t(frameBytes);
    size_t offset = offsetSeconds > 0 ? size_t(offsetSeconds * frequency_) : 0;
    if (offset >= frames) {
        if (!loop) return 0;
        offset %= frames;
    }
    Voice v;
    v.data = data;
    v.volume = volume;
    Mix_Chunk* chunk = &data->chunk;
    int loops = loop ? -1 : 0;
    if (offset > 0) {
        v.tail = std::make_unique<Mix_Chunk>(data->chunk);
        v.tail->abuf = data->bytes.data() + offset * size_t(frameBytes);
        v.tail->alen = Uint32((frames - offset) * size_t(frameBytes));
        chunk = v.tail.get();
        v.loopAfterTail = loop;
        loops = 0;
    }
    int ch = StartChannel(chunk, loops);
    if (ch < 0) return 0;
    Mix_Volume(ch, ToMixVolume(volume));
    v.channel = ch;
    if (VoiceId old = channelOwner_[size_t(ch)]) voices_.erase(old);
    channelOwner_[size_t(ch)] = id;
    voices_.emplace(id, std::move(v));
    return id;
}

SdlAudioDevice::Voice* SdlAudioDevice::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (waiting_.erase(voice)) return;
    Voice* v = Find(voice);
    if (!v) return;
    Mix_HaltChannel(v->channel);
    channelOwner_[size_t(v->channel)] = 0;
    voices_.erase(voice);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        if (!w->second.paused) w->second.played += Now() - w->second.since;
        w->second.paused = true;
        return;
    }
    if (Voice* v = Find(voice)) {
        Mix_Pause(v->channel);
        v->paused = true;
    }
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        if (w->second.paused) w->second.since = Now();
        w->second.paused = false;
        return;
    }
    if (Voice* v = Find(voice)) {
        Mix_Resume(v->channel);
        v->paused = false;
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        w->second.volume = volume;
        return;
    }
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        Mix_Volume(v->channel, ToMixVolume(volume));
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (waiting_.count(voice)) return true;
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.paused || Mix_Playing(it->second.channel));
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.channel;
}

void SdlAudioDevice::Update() {
    if (opening() && opened_.load(std::memory_order_acquire)) Settle();
    if (!open_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused || Mix_Playing(v.channel)) {
            ++it;
            continue;
        }
        if (v.loopAfterTail) {
            // The part after the offset has played; from here the whole clip loops.
            v.loopAfterTail = false;
            if (Mix_PlayChannel(v.channel, &v.data->chunk, -1) >= 0) {
                Mix_Volume(v.channel, ToMixVolume(v.volume));
                ++it;
                continue;
            }
        }
        channelOwner_[size_t(v.channel)] = 0;
        it = voices_.erase(it);
    }
}

}  // namespace engine
