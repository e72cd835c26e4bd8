// Sounds read from files let their samples go once no source has played them for a while, and
// read them again when they next play.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Reads the samples when a voice starts, as the window's device does.
class ReadingDevice : public HeadlessAudioDevice {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offset) override {
        read += clip.samples().size();
        return HeadlessAudioDevice::Play(clip, volume, loop, offset);
    }
    size_t read = 0;
};

class ClipRelease : public ::testing::Test {
protected:
    ClipRelease() {
        auto d = std::make_unique<ReadingDevice>();
        device = d.get();
        audio.SetDevice(std::move(d));
    }
    Engine engine;
    AudioSystem& audio = engine.Get<AudioSystem>();
    ReadingDevice* device = nullptr;
    GameObject* obj = engine.CreateObject("audio");
    AudioSource* src = obj->AddComponent<AudioSource>();
    int reads = 0;
    // Half a second of mono at 8 kHz, read from its "file" on demand.
    AudioClipPtr music = AudioClip::Deferred("BG_BATTLE", 8000, 1, 4000, [this] {
        ++reads;
        return std::vector<int16_t>(4000, 7);
    });

    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) engine.StepFrame();
    }
};

constexpr double kAfter = AudioSystem::kReleaseAfterSeconds;

TEST_F(ClipRelease, AnIdleClipLetsGoAfterTheWaitAndReadsAgainWhenPlayed) {
    src->clip = music;
    src->Play();
    EXPECT_TRUE(music->samplesRead());
    EXPECT_EQ(reads, 1);
    Seconds(0.5);  // played out
    ASSERT_FALSE(src->isPlaying());
    Seconds(kAfter - 1);
    EXPECT_TRUE(music->samplesRead()) << "kept while it may play again soon";
    Seconds(1.5);
    EXPECT_FALSE(music->samplesRead());
    EXPECT_EQ(audio.heldClipCount(), 0u);

    src->Play();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(music->samples(), std::vector<int16_t>(4000, 7)) << "the same sound plays";
    EXPECT_EQ(device->read, 8000u);
}

TEST_F(ClipRelease, AClipOnAVoiceIsKeptHoweverLong) {
    struct Case {
        const char* what;
        void (*set)(AudioSource&);
    } cases[] = {
        {"looping", [](AudioSource&) {}},
        {"paused", [](AudioSource& s) { s.Pause(); }},
        {"muted", [](AudioSource& s) { s.mute = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        src->clip = music;
        src->loop = true;
        src->Play();
        c.set(*src);
        Seconds(kAfter + 5);
        EXPECT_TRUE(music->samplesRead());
        src->Stop();
        src->mute = false;
        Seconds(kAfter + 1);
        EXPECT_FALSE(music->samplesRead()) << "let go once stopped for the wait";
    }
}

TEST_F(ClipRelease, AOneShotCountsAsUseAndSamplesMadeInMemoryStay) {
    auto made = AudioClip::FromSamples("Click", 8000, 1, std::vector<int16_t>(800, 1));
    src->PlayOneShot(made);
    src->PlayOneShot(music);
    Seconds(kAfter + 1);
    EXPECT_FALSE(music->samplesRead());
    EXPECT_TRUE(made->samplesRead()) << "nothing to read it again from";
    EXPECT_EQ(made->samples().size(), 800u);
    EXPECT_FALSE(made->ReleaseSamples());
}

}  // namespace
