#include "engine/backend/sdl/DecodeBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/PngDecode.h"

namespace engine {

namespace {

// Greedy in draw order; `largestLeft` is the largest picture left out.
std::vector<size_t> Fill(const std::vector<size_t>& bytes, size_t room, size_t& largestLeft) {
    std::vector<size_t> taken;
    size_t total = 0;
    largestLeft = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] > room - total) {
            largestLeft = std::max(largestLeft, bytes[i]);
            continue;
        }
        total += bytes[i];
        taken.push_back(i);
    }
    return taken;
}

}  // namespace

std::vector<size_t> PlanDecodeBatch(const std::vector<size_t>& bytes, size_t room) {
    // What is left out is decoded when drawn, and must find room then without pushing out a
    // picture of the batch that is drawn after it: room for the largest of them stays free.
    size_t largestLeft = 0;
    std::vector<size_t> taken = Fill(bytes, room, largestLeft);
    size_t reserved = 0;
    while (largestLeft > reserved) {
        reserved = largestLeft;
        taken = Fill(bytes, room > reserved ? room - reserved : 0, largestLeft);
    }
    return taken;
}

bool PngSize(const char* path, int& w, int& h) {
    // The signature, then the first chunk, which is the header: length, "IHDR", width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24];
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return false;
    const size_t got = SDL_RWread(file, head, 1, sizeof head);
    SDL_RWclose(file);
    if (got != sizeof head || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    auto big = [](const unsigned char* p) {
        return (Uint32(p[0]) << 24) | (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | Uint32(p[3]);
    };
    const Uint32 width = big(head + 16), height = big(head + 20);
    if (width == 0 || height == 0 || width > Uint32(kMaxPngSide) || height > Uint32(kMaxPngSide))
        return false;
    w = int(width);
    h = int(height);
    return true;
}

}  // namespace engine
