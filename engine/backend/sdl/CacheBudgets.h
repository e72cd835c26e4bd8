#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// Every cache of the desktop renderer, with what it may hold. Bytes are the pixels kept (four
// a pixel for each copy, surface or texture); the least recently used entry goes first once a
// cache is over its budget. Together they stay well under the 120 MiB the window may take.
struct CacheBudgets {
    static constexpr size_t kMiB = size_t(1) << 20;
    // Decoded sprite pictures at their own size (the source of every scaled copy).
    static constexpr size_t kSourcePictures = 12 * kMiB;
    // Sprite pictures scaled to the sizes they are drawn at: at least this, and room for
    // kScaledFrames frames of the window's pixels, so a screen's pictures fit at any window size
    // (ScaledPicturesFor).
    static constexpr size_t kScaledPictures = 12 * kMiB;
    static constexpr size_t kScaledFrames = 4;
    static constexpr size_t ScaledPicturesFor(int width, int height) {
        size_t frames =
            kScaledFrames * size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0) * 4;
        return frames > kScaledPictures ? frames : kScaledPictures;
    }
    // Copies made while a picture's drawn size still changes (a pop-in, a pulse, a row of
    // stars growing together), kept apart from the copies drawn at rest, so that an animation's
    // passing sizes never push a screen's settled pictures out.
    static constexpr size_t kPassingPictures = 4 * kMiB;
    // Rendered text labels.
    static constexpr size_t kTexts = 8 * kMiB;
    // Dissolve and shine frames.
    static constexpr size_t kEffects = 16 * kMiB;
    // Noise fields behind the dissolve.
    static constexpr size_t kNoise = 4 * kMiB;
    // Opened font faces (each size is a face), counted rather than weighed.
    static constexpr size_t kFonts = 24;
    // Sizes pictures were drawn at while changing, counted: one seen again gets a scaled copy.
    static constexpr size_t kSeenSizes = 512;
    // A decoded picture this large (a full-screen background) is let go once a copy at the size
    // it is drawn at is made from it, rather than kept beside the copy.
    static constexpr size_t kLargeSource = 4 * kMiB;
    // Best-fit text sizes already searched, counted.
    static constexpr size_t kFittedSizes = 1024;

    // What the frame no longer draws is let go after a while, so memory comes back down when a
    // screen or popup goes: every entry the draw list uses is marked each frame, and one left
    // unmarked for more than this many frames (2 s at 60 a second) goes, except that the most
    // recently used of them are kept up to the amounts below (a screen's pictures for its next
    // visit).
    static constexpr uint64_t kUnusedFrames = 120;
    // A passing size's copy goes sooner: its size rarely comes back once the animation ends.
    static constexpr uint64_t kPassingFrames = 60;
    static constexpr size_t kKeptScaled = 4 * kMiB;
    static constexpr size_t kKeptSources = 2 * kMiB;
    // Labels weigh four bytes a pixel on the software renderer (the surface their effects read
    // is a view of the texture) and eight elsewhere: 512 KiB keeps 128 Ki pixels of them there.
    static constexpr size_t kKeptTexts = 512 * 1024;
    static constexpr size_t kKeptFonts = 8;  // faces, counted

    // Entries each cache makes room for up front (LruCache's node pool), so that filling it
    // up to its budget allocates nothing: a weighed cache what its budget holds of entries of
    // a modest size (the home screen keeps about 20 source pictures and 70 scaled copies); a
    // counted one its bound and one more, as an insert comes before the drop. A cache of
    // smaller things grows its pool once past these, and reuses it from then on.
    static constexpr size_t kSourceEntries = kSourcePictures / (96 * 96 * 8);    // 170
    static constexpr size_t kScaledEntries = kScaledPictures / (128 * 128 * 4);  // 192
    static constexpr size_t kPassingEntries = kPassingPictures / (96 * 96 * 4);  // 113
    static constexpr size_t kTextEntries = kTexts / (256 * 32 * 8);              // 128
    static constexpr size_t kEffectEntries = kEffects / (256 * 256 * 4);         // 64
    static constexpr size_t kNoiseEntries = kNoise / (256 * 256);                // 64
    static constexpr size_t kFontEntries = kFonts + 1;
    static constexpr size_t kSeenEntries = kSeenSizes + 1;
    static constexpr size_t kFittedEntries = kFittedSizes + 1;
};

}  // namespace engine
