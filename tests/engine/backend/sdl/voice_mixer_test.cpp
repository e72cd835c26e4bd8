/*
 * Checks the mixing arithmetic on plain vectors, without opening an audio device. The tests build
 * voices, put them in a map under ids, call Mix and compare the output buffer with numbers worked
 * out beforehand. Mix also changes the voices it is given, moving their frame on and setting
 * ended, so the order of calls matters where a test mixes the same map several times. The
 * limiter's curve is tested on its own first and then through Mix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlVoiceMixer.h"

using namespace engine;

namespace {

using Samples = std::vector<int16_t>;

// The start position counts frames, not samples: in stereo, frame 2 skips the first four samples.
SdlVoiceMixer::Voice VoiceOf(Samples samples, int volume = SdlVoiceMixer::kFullVolume,
                             bool loop = false, size_t frame = 0) {
    SdlVoiceMixer::Voice v;
    v.samples = std::make_shared<const Samples>(std::move(samples));
    v.volume = volume;
    v.loop = loop;
    v.frame = frame;
    return v;
}

// Stereo, as the device is opened, with a buffer of four frames.
TEST(VoiceMixer, SumsTheVoicesAtTheirVolumes) {
    struct Case {
        const char* name;
        std::vector<SdlVoiceMixer::Voice> voices;
        Samples out;
        // Indexed like voices: entry i belongs to the voice stored under id i + 1.
        std::vector<bool> ended;
    };
    // A trailing 9, 9 is a fifth frame that the four-frame buffer does not reach, so that voice
    // must not be marked ended. Volume 64 is half of 128, and the result is cut towards zero: 201
    // gives 100 and -201 gives -100, where a plain right shift would give -101.
    const Case cases[] = {
        {"one voice",
         {VoiceOf({1, -1, 2, -2, 3, -3, 4, -4, 9, 9})},
         {1, -1, 2, -2, 3, -3, 4, -4},
         {false}},
        {"half volume",
         {VoiceOf({100, -100, 201, -201, 0, 0, 8, 8, 9, 9}, 64)},
         {50, -50, 100, -100, 0, 0, 4, 4},
         {false}},
        {"muted",
         {VoiceOf({100, 100, 100, 100, 100, 100, 100, 100, 9, 9}, 0)},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {false}},
        {"two voices add up",
         {VoiceOf({10, 20, 30, 40, 50, 60, 70, 80, 9, 9}), VoiceOf({1, 1, 1, 1, 1, 1, 1, 1})},
         {11, 21, 31, 41, 51, 61, 71, 81},
         {false, true}},  // the second played its last frame
        {"a sum up to the limiter's threshold is left as it is",
         {VoiceOf({20000, -20000, 24000, -24000, 0, 0, 0, 0, 9, 9}), VoiceOf({4576, -4576, 1, -1})},
         {24576, -24576, 24001, -24001, 0, 0, 0, 0},
         {false, true}},
        {"a one-shot ends and leaves silence",
         {VoiceOf({5, 6, 7, 8})},
         {5, 6, 7, 8, 0, 0, 0, 0},
         {true}},
        {"a loop wraps to its start",
         {VoiceOf({5, 6, 7, 8, 9, 10}, 128, true)},
         {5, 6, 7, 8, 9, 10, 5, 6},
         {false}},
        {"a voice started part-way in",
         {VoiceOf({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, 128, false, 2)},
         {3, 3, 4, 4, 5, 5, 0, 0},
         {true}},
        {"a voice with no samples ends at once", {VoiceOf({})}, {0, 0, 0, 0, 0, 0, 0, 0}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlVoiceMixer::Voices voices;
        for (size_t i = 0; i < c.voices.size(); ++i) voices.emplace(VoiceId(i + 1), c.voices[i]);
        // The buffer starts full of 777, so the silent cases fail if Mix adds to old contents or
        // leaves the tail unwritten.
        Samples out(8, 777);
        // The length is in samples: 8 samples on 2 channels are the four frames.
        SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
        EXPECT_EQ(out, c.out);
        for (size_t i = 0; i < c.ended.size(); ++i)
            EXPECT_EQ(voices.at(VoiceId(i + 1)).ended, c.ended[i]) << i;
    }
}

// Above the threshold the limiter bends the sum smoothly below full scale: louder stays louder,
// nothing is flattened onto the largest sample, and the curve joins the straight part.
TEST(VoiceMixer, ALoudSumIsLimitedSoftlyAndNeverClipped) {
    const int32_t t = SdlVoiceMixer::kLimiterThreshold;
    EXPECT_EQ(SdlVoiceMixer::Limit(t), t);
    EXPECT_EQ(SdlVoiceMixer::Limit(-t), -t);
    EXPECT_LE(SdlVoiceMixer::Limit(t + 100), t + 100);
    EXPECT_GE(SdlVoiceMixer::Limit(t + 100), t + 98) << "no step where the curve begins";
    int16_t last = SdlVoiceMixer::Limit(t);
    // Runs up to eight times full scale. Neighbouring sums may round to the same 16-bit value, so
    // equal results are allowed but a drop is not.
    for (int32_t sum = t + 1; sum <= 8 * 32768; sum += 7) {
        const int16_t y = SdlVoiceMixer::Limit(sum);
        ASSERT_GE(y, last) << sum;
        ASSERT_LT(y, 32767) << sum;
        ASSERT_EQ(SdlVoiceMixer::Limit(-sum), -y) << sum;
        last = y;
    }
    // The loop above would also accept a nearly flat curve, so this asks for a real difference in
    // level.
    EXPECT_GT(SdlVoiceMixer::Limit(40000), SdlVoiceMixer::Limit(30000) + 1000)
        << "a louder sum still sounds louder";
    // Through Mix, at a bus level.
    SdlVoiceMixer::Voices voices;
    voices.emplace(1, VoiceOf({30000, -30000, 20000, 100}));
    voices.emplace(2, VoiceOf({30000, -30000, 20000, 100}));
    Samples out(4);
    // The bus level applies before the limiter: 30000 + 30000 is 60000, halved to 30000, then
    // limited. The third sample shows the order: 40000 halves to 20000, which is below the
    // threshold and comes out unchanged. Limiting first would bend 40000 and then halve it to less
    // than 20000.
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size(), 64);
    EXPECT_EQ(out[0], SdlVoiceMixer::Limit(30000));
    EXPECT_EQ(out[1], SdlVoiceMixer::Limit(-30000));
    EXPECT_EQ(out[2], 20000);
    EXPECT_EQ(out[3], 100);
}

TEST(VoiceMixer, APausedVoiceKeepsItsPlace) {
    SdlVoiceMixer::Voices voices;
    voices.emplace(1, VoiceOf({1, 1, 2, 2, 3, 3, 4, 4}));
    Samples out(4);
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
    EXPECT_EQ(out, (Samples{1, 1, 2, 2}));
    // The first call played two of the four frames; silence while paused must not use up the other
    // two.
    voices.at(1).paused = true;
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
    EXPECT_EQ(out, (Samples{0, 0, 0, 0}));
    voices.at(1).paused = false;
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
    EXPECT_EQ(out, (Samples{3, 3, 4, 4}));
    EXPECT_TRUE(voices.at(1).ended);
}

// The device's buffers are longer than the mixer's blocks: the sound runs on across them.
TEST(VoiceMixer, ALongBufferCarriesOnAcrossBlocks) {
    SdlVoiceMixer::Voices voices;
    voices.emplace(1, VoiceOf({0, 0, 100, -100, 200, -200}, 128, true));  // three frames, looping
    Samples out(2 * 3001, 777);
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
    for (size_t f = 0; f < 3001; ++f) {
        // Output frame f plays source frame f % 3, so the left channel runs 0, 100, 200 and starts
        // over.
        int16_t want = int16_t(100 * (f % 3));
        ASSERT_EQ(out[2 * f], want) << f;
        ASSERT_EQ(out[2 * f + 1], -want) << f;
    }
    // 3001 is 3 * 1000 + 1, so the position is 1. For a length divisible by 3 the expected
    // position would be 3, the end, as the wrap waits for the next frame.
    EXPECT_EQ(voices.at(1).frame, 3001u % 3 == 0 ? 3u : 3001u % 3);
}

}  // namespace
