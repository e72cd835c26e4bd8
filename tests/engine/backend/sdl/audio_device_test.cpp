/*
 * Runs the SDL audio device against SDL's dummy driver, or a driver name that cannot open, and
 * checks the voices it hands out before, during and after opening. Tests that need the opening
 * state pass a Gate's hook, ask for voices or run frames, then release the gate and let Settle,
 * Update or Shutdown take the outcome. Clocks passed in by the tests decide where a waiting voice
 * should be, so no test has to wait in real time for that. The window tests go through SdlBackend
 * and the engine, where frames drive the opening.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Holds the opening thread back until the test lets it go.
class Gate {
public:
    // The shared future makes the lambda copyable, so it fits a copyable function type. A promise
    // gives its future out once, so call this once per Gate; a second call throws.
    SdlAudioDevice::BeforeOpen Hold() {
        return [f = open_.get_future().share()] { f.wait(); };
    }
    // Works before or after the hook starts waiting, since a future that is already set returns at
    // once. Setting the promise twice throws.
    void Open() { open_.set_value(); }

private:
    std::promise<void> open_;
};

// Makes a sine clip without reading a file. The length sets whether a one-shot is still sounding
// when a test looks at it.
AudioClipPtr Tone(const std::string& name, double seconds, int frequency = 22050,
                  int channels = 1) {
    // Counts samples across all channels: 1 s at 44100 Hz in stereo is 88200 values.
    std::vector<int16_t> samples(size_t(seconds * frequency) * size_t(channels));
    // One wave runs through the interleaved samples, and its peak of 8000 stays well inside
    // int16_t.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
    return AudioClip::FromSamples(name, frequency, channels, std::move(samples));
}

class AudioDeviceTest : public ::testing::Test {
protected:
    // Has to be in place before a device opens. Tests that want a failure overwrite the value in
    // their body, and TearDown removes whichever is set.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    // gtest builds a new fixture for each test, so line counts start from zero.
    Log log;
};

TEST_F(AudioDeviceTest, OneShotsOverlapAndLoopsKeepPlaying) {
    SdlAudioDevice device(log);
    ASSERT_TRUE(device.isOpen()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    // The clips differ in rate and channel count, so one device has to play both formats together.
    // Two seconds keeps the one-shots sounding through the checks.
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

    // A paused voice still counts as playing, and Update must not clear it away as finished.
    device.Pause(m);
    device.Update();
    EXPECT_TRUE(device.IsPlaying(m));
    device.Resume(m);
    device.SetVolume(m, 0.f);
    // Both one-shots share one clip, so stopping the first must go by voice id and leave the
    // second sounding.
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
    // At 3 s the first click should still be sounding when the last starts, so all 40 voices are
    // counted together.
    for (int i = 0; i < 40; ++i) EXPECT_NE(device.Play(*click, 1.f, false, 0), 0u) << i;
    EXPECT_EQ(device.voiceCount(), 40);
}

TEST_F(AudioDeviceTest, ClipsWithNothingToPlayGiveNoVoice) {
    SdlAudioDevice device(log);
    ASSERT_TRUE(device.isOpen());
    // Generated without samples, so it has a length but nothing to play.
    auto silent = AudioClip::Generate("Silent", 1.0);
    EXPECT_EQ(device.Play(*silent, 1.f, false, 0), 0u);
    auto click = Tone("Click", 0.5);
    EXPECT_EQ(device.Play(*click, 1.f, false, 2.0), 0u);  // starts past its end
    // 2.0 s into a 0.5 s loop is four whole turns, which lands back on its start.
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
    // Play gave out no voice, so id 1 belongs to nothing; these calls must simply do nothing.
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
    // Compares addresses: the engine must use the backend's own device, not a second one.
    EXPECT_EQ(&e.Get<AudioSystem>().device(), backend.audio());
    // No frame has run yet, so Settle has to bring the opening to its end by itself before the
    // outcome can be checked.
    backend.audio()->Settle();
    EXPECT_FALSE(backend.audio()->isOpen());
    EXPECT_EQ(e.log().Count("No sound"), 1);
    for (int i = 0; i < 3; ++i) {
        backend.PumpEvents();
        e.Step(backend.FrameLength());
        backend.Present();
    }
    backend.Shutdown();
    EXPECT_EQ(backend.audio(), nullptr);
    // Neither the frames nor the shutdown may repeat the line.
    EXPECT_EQ(e.log().Count("No sound"), 1);
}

// What happens to a voice asked for while the device opens, on a clock the test sets; the
// device opens at 1 s.
struct WaitingCase {
    const char* name;
    double length;
    bool loop;
    // Times are in seconds on the test's clock.
    double askedAt;
    // A negative time means the event does not happen in this case.
    double pausedAt = -1, resumedAt = -1, stoppedAt = -1;
    float volumeSet = -1;  // set while waiting, when >= 0
    bool sounds = true;    // once the device is open
    bool paused = false;
};

TEST_F(AudioDeviceTest, VoicesAskedForWhileTheDeviceOpensStartWhereTheyWouldBe) {
    // Worked at 1 s: the 1.5 s one-shot has 0.5 s left; the one asked for at 0.2 ended at 0.7; the
    // one asked for at 0.7 is 0.3 s in. The one paused from 0.1 to 0.8 has played 0.1 + 0.2 = 0.3
    // s of its 0.5, so it still sounds. The 0.3 s loop is 0.1 s into its fourth turn.
    const WaitingCase cases[] = {
        {"a one-shot still sounding", 1.5, false, 0.0},
        {"a one-shot over before the device opened", 0.5, false, 0.2, -1, -1, -1, -1, false},
        {"a one-shot asked for just before", 0.5, false, 0.7},
        {"the time it was paused does not count", 0.5, false, 0.0, 0.1, 0.8},
        {"paused when the device opens stays paused", 0.5, false, 0.0, 0.2, -1, -1, -1, true, true},
        {"a loop keeps looping", 0.3, true, 0.0},
        {"stopped while waiting", 2.0, false, 0.0, -1, -1, 0.5, -1, false},
        {"its volume set while waiting", 2.0, false, 0.0, -1, -1, -1, 0.25f},
    };
    // The device's clock reads this by reference, so it is declared before the device and outlives
    // it.
    Ticks now = 0;
    Gate gate;
    auto device = SdlAudioDevice::OpenInBackground(
        log, [&now] { return now; }, gate.Hold());
    // Keeps the clips alive while their voices wait, as Play is handed only a reference.
    std::vector<AudioClipPtr> clips;
    std::vector<VoiceId> ids(std::size(cases), 0);
    // Every event of every case, in time order, on one device.
    for (int step = 0; step <= 100; ++step) {
        double t = step / 100.0;
        now = SecondsToTicks(t);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const WaitingCase& c = cases[i];
            // Rounds to a whole step, because a time such as 0.29 times 100 can fall just below
            // the integer in floating point.
            auto at = [&](double when) { return when >= 0 && std::lround(when * 100) == step; };
            // Asking comes first within a step, so the id is set before a pause, resume or stop
            // uses it.
            if (at(c.askedAt)) {
                clips.push_back(Tone(c.name, c.length));
                ids[i] = device->Play(*clips.back(), 1.f, c.loop, 0);
                ASSERT_NE(ids[i], 0u) << c.name;
                if (c.volumeSet >= 0) device->SetVolume(ids[i], c.volumeSet);
            }
            if (at(c.pausedAt)) device->Pause(ids[i]);
            if (at(c.resumedAt)) device->Resume(ids[i]);
            if (at(c.stoppedAt)) device->Stop(ids[i]);
        }
        device->Update();
    }
    ASSERT_TRUE(device->opening());
    EXPECT_FALSE(device->isOpen());
    // Seven of the eight. The one-shot that ran out at 0.7 s is still counted: waiting voices are
    // not dropped for their age until the device opens.
    EXPECT_EQ(device->voiceCount(), int(std::size(cases)) - 1);  // all but the stopped one wait

    // The clock stays at 1 s from here, so the expected positions hold however long the real
    // opening takes.
    gate.Open();
    device->Settle();
    ASSERT_TRUE(device->isOpen()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_FALSE(device->opening());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const WaitingCase& c = cases[i];
        EXPECT_EQ(device->IsPlaying(ids[i]), c.sounds) << c.name;
        SdlAudioDevice::Mixing mixing = device->MixingOf(ids[i]);
        EXPECT_EQ(mixing.mixed, c.sounds) << c.name;
        // A voice that is not mixed has no pause state or volume worth comparing.
        if (!mixing.mixed) continue;
        EXPECT_EQ(mixing.paused, c.paused) << c.name;
        // Volume is compared as the mixer's integer level. Cases that set none were played at 1,
        // which is full volume.
        int volume = c.volumeSet >= 0 ? int(std::lround(c.volumeSet * SdlAudioDevice::kFullVolume))
                                      : SdlAudioDevice::kFullVolume;
        EXPECT_EQ(mixing.volume, volume) << c.name;
    }
    // A voice asked for from now on plays at once.
    auto click = Tone("Click", 1.0);
    VoiceId later = device->Play(*click, 1.f, false, 0);
    EXPECT_TRUE(device->MixingOf(later).mixed);
}

TEST_F(AudioDeviceTest, WhenNoDeviceOpensInTheBackgroundTheWaitingVoicesGoWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Gate gate;
    auto device = SdlAudioDevice::OpenInBackground(
        log, [] { return Ticks(0); }, gate.Hold());
    auto music = Tone("Home", 2.0);
    // The failure is not known yet, so the voice is accepted and nothing is logged.
    VoiceId m = device->Play(*music, 1.f, true, 0);
    EXPECT_NE(m, 0u);
    EXPECT_TRUE(device->IsPlaying(m));
    EXPECT_EQ(log.Count("No sound"), 0);
    gate.Open();
    // The backend takes the outcome in its once-a-frame Update.
    while (device->opening()) device->Update();
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(device->IsPlaying(m));
    EXPECT_EQ(device->voiceCount(), 0);
    // The same call gave an id while the device was opening; once that has failed it gives 0.
    EXPECT_EQ(device->Play(*music, 1.f, true, 0), 0u);
    device->Update();
    EXPECT_EQ(log.Count("No sound"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioDeviceTest, TheWindowDrawsWhileTheDeviceOpensAndTheMusicAskedForMeanwhileStarts) {
    UseOffscreenVideo();
    Engine e;
    auto dir = TestFolder("WindowWhileSoundOpens");
    SdlOptions options = OptionsFor(dir, dir);
    Gate gate;
    options.beforeAudioOpens = gate.Hold();
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Init(e));
    ASSERT_NE(backend.audio(), nullptr);
    // One turn of the main loop, in the order the backend expects: events, engine step, then
    // drawing.
    auto frame = [&] {
        backend.PumpEvents();
        e.Step(backend.FrameLength());
        backend.Present();
    };
    GameObject* obj = e.CreateObject("music");
    auto* music = obj->AddComponent<AudioSource>();
    music->isMusic = true;
    music->loop = true;
    music->clip = Tone("Home", 1.0, 44100, 2);
    // The device is held back until the first frame has been shown, so the frames after this one
    // run with its opening thread waiting at the gate.
    frame();
    music->Play();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(backend.audio()->opening());
    const auto& drawn = backend.drawCounts().drawn;
    // One frame before Play and three after; the sum takes in all three counters, whichever one a
    // frame was counted under.
    EXPECT_EQ(drawn[0] + drawn[1] + drawn[2], 4);
    EXPECT_TRUE(backend.audio()->IsPlaying(music->mainVoice()));

    gate.Open();
    // The bound turns an opening that never finishes into a failed assertion rather than a hang.
    for (int i = 0; i < 600 && backend.audio()->opening(); ++i) frame();
    ASSERT_FALSE(backend.audio()->opening());
    ASSERT_TRUE(backend.audio()->isOpen());
    EXPECT_TRUE(music->isPlaying());
    SdlAudioDevice::Mixing mixing = backend.audio()->MixingOf(music->mainVoice());
    EXPECT_TRUE(mixing.mixed);
    EXPECT_FALSE(mixing.paused);
    backend.Shutdown();
}

TEST_F(AudioDeviceTest, ClosingTheWindowWhileTheDeviceOpensWaitsForIt) {
    UseOffscreenVideo();
    Engine e;
    auto dir = TestFolder("WindowClosedWhileSoundOpens");
    SdlOptions options = OptionsFor(dir, dir);
    Gate gate;
    options.beforeAudioOpens = gate.Hold();
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Init(e));
    GameObject* obj = e.CreateObject("click");
    auto* click = obj->AddComponent<AudioSource>();
    click->clip = Tone("Click", 1.0);
    click->Play();
    // Opened from another thread, because a Shutdown that waits on the gate would block this one.
    // Either may come first.
    std::thread late([&gate] { gate.Open(); });
    backend.Shutdown();
    // A thread must be joined before it is destroyed, and this one uses the gate by reference.
    late.join();
    EXPECT_EQ(backend.audio(), nullptr);
    // A second window opens the device again.
    SdlBackend again(OptionsFor(dir, dir));
    // Uses the same engine, so the first backend must have let go of it cleanly enough for a
    // second Init.
    ASSERT_TRUE(again.Init(e));
    again.audio()->Settle();
    EXPECT_TRUE(again.audio()->isOpen());
    again.Shutdown();
}

TEST_F(AudioDeviceTest, AHeldBackDeviceOpensNothingUntilItsOpeningBegins) {
    // Atomic because the hook may run on the opening thread while the test reads the count.
    std::atomic<int> tries{0};
    auto count = [&tries] { ++tries; };
    Ticks now = 0;
    {
        // Gone before it began: nothing opened, no line, the waiting voice unheard.
        auto device = SdlAudioDevice::OpenLater(log, [&now] { return now; }, count);
        auto click = Tone("Click", 1.0);
        EXPECT_NE(device->Play(*click, 1.f, false, 0), 0u);
        // Update alone must not begin a held opening, however often it is called.
        for (int i = 0; i < 10; ++i) device->Update();
        EXPECT_TRUE(device->held());
        EXPECT_TRUE(device->opening());
        EXPECT_FALSE(device->isOpen());
    }
    EXPECT_EQ(tries.load(), 0);
    EXPECT_TRUE(log.Lines().empty());

    auto device = SdlAudioDevice::OpenLater(log, [&now] { return now; }, count);
    auto music = Tone("Home", 2.0);
    VoiceId m = device->Play(*music, 1.f, true, 0);
    // Moves the clock on while the device is held, so the music has been waiting for half a second
    // when opening begins.
    now = SecondsToTicks(0.5);
    device->BeginOpening();
    device->BeginOpening();  // once only
    EXPECT_FALSE(device->held());
    device->Settle();
    EXPECT_EQ(tries.load(), 1);
    ASSERT_TRUE(device->isOpen());
    // The music asked for while it was held sounds, from where it would be by then.
    EXPECT_TRUE(device->MixingOf(m).mixed);
    EXPECT_TRUE(device->IsPlaying(m));
}

TEST_F(AudioDeviceTest, TheWindowOpensTheDeviceAndStartsTheControllersOnTheFrameAfterItsFirst) {
    UseOffscreenVideo();
    Engine e;
    auto dir = TestFolder("SoundAfterTheFirstFrame");
    SdlOptions options = OptionsFor(dir, dir);
    std::atomic<int> tries{0};
    options.beforeAudioOpens = [&tries] { ++tries; };
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Init(e));
    ASSERT_NE(backend.audio(), nullptr);
    GameObject* obj = e.CreateObject("music");
    auto* music = obj->AddComponent<AudioSource>();
    music->isMusic = true;
    music->loop = true;
    music->clip = Tone("Home", 1.0, 44100, 2);
    music->Play();
    // Playing music does not start the opening early; its voice waits.
    EXPECT_TRUE(backend.audio()->held());
    EXPECT_FALSE(backend.gamepads().started());

    backend.PumpEvents();
    e.Step(backend.FrameLength());
    backend.Present();
    const auto& drawn = backend.drawCounts().drawn;
    EXPECT_EQ(drawn[0] + drawn[1] + drawn[2], 1);
    // The first frame is up with neither started.
    EXPECT_TRUE(backend.audio()->held());
    EXPECT_FALSE(backend.gamepads().started());
    EXPECT_EQ(tries.load(), 0);

    // The second PumpEvents starts both, before the second frame is stepped or drawn.
    backend.PumpEvents();
    EXPECT_FALSE(backend.audio()->held());
    EXPECT_TRUE(backend.gamepads().started());
    backend.audio()->Settle();
    EXPECT_EQ(tries.load(), 1);
    ASSERT_TRUE(backend.audio()->isOpen());
    EXPECT_TRUE(backend.audio()->MixingOf(music->mainVoice()).mixed);
    // A further frame and event pump must not start the opening again.
    e.Step(backend.FrameLength());
    backend.Present();
    backend.PumpEvents();
    EXPECT_EQ(tries.load(), 1);  // once
    backend.Shutdown();
    EXPECT_FALSE(backend.gamepads().started());
}

}  // namespace
