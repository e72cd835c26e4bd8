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
    // Twenty seconds of mono at 8 kHz (over the size that is let go), read from its "file" on
    // demand.
    static constexpr int kFrames = 160000;
    AudioClipPtr music = AudioClip::Deferred("BG_BATTLE", 8000, 1, kFrames, [this] {
        ++reads;
        return std::vector<int16_t>(kFrames, 7);
    });
    // A short effect read from a file: kept.
    AudioClipPtr hit = AudioClip::Deferred("Hit", 8000, 1, 800, [] {
        return std::vector<int16_t>(800, 3);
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
    Seconds(20);  // played out
    ASSERT_FALSE(src->isPlaying());
    Seconds(kAfter - 1);
    EXPECT_TRUE(music->samplesRead()) << "kept while it may play again soon";
    Seconds(1.5);
    EXPECT_FALSE(music->samplesRead());
    EXPECT_EQ(audio.heldClipCount(), 0u);

    src->Play();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(music->samples(), std::vector<int16_t>(kFrames, 7)) << "the same sound plays";
    EXPECT_EQ(device->read, 2u * kFrames);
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

TEST_F(ClipRelease, AOneShotCountsAsUseAndShortOrMadeSoundsStay) {
    auto made = AudioClip::FromSamples("Click", 8000, 1, std::vector<int16_t>(200000, 1));
    src->PlayOneShot(made);
    src->PlayOneShot(music);
    src->PlayOneShot(hit);
    Seconds(kAfter);
    EXPECT_TRUE(music->samplesRead()) << "still playing";
    Seconds(20);
    EXPECT_FALSE(music->samplesRead());
    EXPECT_TRUE(hit->samplesRead()) << "short: kept";
    EXPECT_TRUE(made->samplesRead()) << "nothing to read it again from";
    EXPECT_EQ(made->samples().size(), 200000u);
    EXPECT_FALSE(made->ReleaseSamples());
}

}  // namespace
