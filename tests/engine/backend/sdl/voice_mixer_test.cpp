/*
 * Checks how several 16-bit voices are mixed into one interleaved stereo buffer. Each test puts
 * voices in a map keyed by id and calls Mix on it. Mix fills the buffer and also updates the
 * voices, moving their frame and setting ended, so a second call carries on where the first
 * stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlVoiceMixer.h"

using namespace engine;

namespace {

using Samples = std::vector<int16_t>;

// Gives the voice its own shared sample buffer. The frame argument counts stereo frames, not
// samples: starting at 2 skips four samples.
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
TEST(VoiceMixer, SumsTheVoicesAtTheirVolumesAndClipsTheSum) {
    struct Case {
        const char* name;
        std::vector<SdlVoiceMixer::Voice> voices;
        Samples out;
        std::vector<bool> ended;
    };
    // Volume is out of 128, so 64 halves a sample and rounds toward zero: 201 gives 100 and -201
    // gives -100. The trailing 9, 9 is a fifth frame that keeps a voice from ending inside the
    // four-frame buffer, since a one-shot counts as ended as soon as its last frame is played. In
    // the clipping case 30000 + 30000 is held to 32767, while 30000 + 1 passes through as 30001.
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
        {"the sum is clipped",
         {VoiceOf({30000, -30000, 30000, -30000, 0, 0, 0, 0, 9, 9}),
          VoiceOf({30000, -30000, 1, -1})},
         {32767, -32768, 30001, -30001, 0, 0, 0, 0},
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
        // Filled with 777 so that any sample Mix leaves unwritten shows; silence has to be written
        // as zeros.
        Samples out(8, 777);
        SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
        EXPECT_EQ(out, c.out);
        for (size_t i = 0; i < c.ended.size(); ++i)
            EXPECT_EQ(voices.at(VoiceId(i + 1)).ended, c.ended[i]) << i;
    }
}

TEST(VoiceMixer, APausedVoiceKeepsItsPlace) {
    SdlVoiceMixer::Voices voices;
    voices.emplace(1, VoiceOf({1, 1, 2, 2, 3, 3, 4, 4}));
    Samples out(4);
    SdlVoiceMixer::Mix(voices, 2, out.data(), out.size());
    EXPECT_EQ(out, (Samples{1, 1, 2, 2}));
    // Two of the four frames have been played. While paused the voice gives zeros and its position
    // stays at frame 2, so the next call starts with 3, 3.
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
        // The loop gives 0, 100, 200 on the left and the negatives on the right; frame 4, for
        // example, must be 100, -100.
        int16_t want = int16_t(100 * (f % 3));
        ASSERT_EQ(out[2 * f], want) << f;
        ASSERT_EQ(out[2 * f + 1], -want) << f;
    }
    // 3001 frames are 1000 rounds of the loop and one frame more, so the voice stands at frame 1.
    // For a count that divided evenly the expression expects 3, the end of the loop, and not 0.
    EXPECT_EQ(voices.at(1).frame, 3001u % 3 == 0 ? 3u : 3001u % 3);
}

}  // namespace
