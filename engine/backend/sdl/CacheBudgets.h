#pragma once
#include <cstddef>

namespace engine {

// Every cache of the desktop renderer, with what it may hold. Bytes are the pixels kept (four
// a pixel for each copy, surface or texture); the least recently used entry goes first once a
// cache is over its budget. Together they stay well under the 120 MiB the window may take.
struct CacheBudgets {
    static constexpr size_t kMiB = size_t(1) << 20;
    // Decoded sprite pictures at their own size (the source of every scaled copy).
    static constexpr size_t kSourcePictures = 24 * kMiB;
    // Sprite pictures scaled to the sizes they are drawn at.
    static constexpr size_t kScaledPictures = 24 * kMiB;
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
    // Best-fit text sizes already searched, counted.
    static constexpr size_t kFittedSizes = 1024;
};

}  // namespace engine
