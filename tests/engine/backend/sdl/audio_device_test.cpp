#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "SdlTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"

using namespace engine;
using namespace engine::testing;

namespace {

AudioClipPtr Tone(const std::string& name, double seconds, int frequency = 22050, int channels = 1) {
    std::vector<int16_t> samples(size_t(seconds * frequency) * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
    return AudioClip::FromSamples(name, frequency, channels, std::move(samples));
}

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    Log log;
};

TEST_F(AudioDeviceTest, OneShotsOverlapAndLoopsKeepPlaying) {
    SdlAudioDevice device(log);
    ASSERT_TRUE(device.isOpen()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    auto click = Tone("Click", 2.0);
    auto music = Tone("Home", 1.0, 44100, 2);
    VoiceId a = device.Play(*click, 1.f, false, 0);
    VoiceId b = device.Play(*click, 0.5f, false, 0);
    VoiceId m = device.Play(*music, 0.8f, true, 0.25);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    ASSERT_NE(m, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    EXPECT_TRUE(device.IsPlaying(m));
    EXPECT_EQ(device.voiceCount(), 3);
    // The converted samples are kept on the clip for the next play.
    EXPECT_TRUE(click->deviceData);

    device.Pause(m);
    device.Update();
    EXPECT_TRUE(device.IsPlaying(m));
    device.Resume(m);
    device.SetVolume(m, 0.f);
    device.Stop(a);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    device.Stop(a);  // twice is harmless
    device.Stop(b);
    device.Stop(m);
    EXPECT_EQ(device.voiceCount(), 0);
}

TEST_F(AudioDeviceTest, ManyOverlappingOneShotsAllGetAChannel) {
    SdlAudioDevice device(log);
    ASSERT_TRUE(device.isOpen());
    auto click = Tone("Click", 3.0);
    for (int i = 0; i < 40; ++i) EXPECT_NE(device.Play(*click, 1.f, false, 0), 0u) << i;
    EXPECT_EQ(device.voiceCount(), 40);
}

TEST_F(AudioDeviceTest, ClipsWithNothingToPlayGiveNoVoice) {
    SdlAudioDevice device(log);
    ASSERT_TRUE(device.isOpen());
    auto silent = AudioClip::Generate("Silent", 1.0);
    EXPECT_EQ(device.Play(*silent, 1.f, false, 0), 0u);
    auto click = Tone("Click", 0.5);
    EXPECT_EQ(device.Play(*click, 1.f, false, 2.0), 0u);  // starts past its end
    EXPECT_NE(device.Play(*click, 1.f, true, 2.0), 0u);   // a loop wraps around
}

TEST_F(AudioDeviceTest, WithNoDeviceTheGameRunsOnSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioDevice device(log);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(log.Count("No sound"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    auto click = Tone("Click", 0.5);
    EXPECT_EQ(device.Play(*click, 1.f, false, 0), 0u);
    device.Stop(1);
    device.Pause(1);
    device.Resume(1);
    device.SetVolume(1, 0.5f);
    device.Update();
}

TEST_F(AudioDeviceTest, TheWindowRunsWithoutSoundAndHandsItsDeviceToTheEngine) {
    UseOffscreenVideo();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine e;
    auto dir = TestFolder("WindowWithoutSound");
    SdlBackend backend(OptionsFor(dir, dir));
    ASSERT_TRUE(backend.Init(e));
    ASSERT_NE(backend.audio(), nullptr);
    EXPECT_EQ(&e.Get<AudioSystem>().device(), backend.audio());
    EXPECT_FALSE(backend.audio()->isOpen());
    EXPECT_EQ(e.log().Count("No sound"), 1);
    for (int i = 0; i < 3; ++i) {
        backend.PumpEvents();
        e.Step(backend.FrameLength());
        backend.Present();
    }
    backend.Shutdown();
    EXPECT_EQ(backend.audio(), nullptr);
    EXPECT_EQ(e.log().Count("No sound"), 1);
}

}  // namespace
