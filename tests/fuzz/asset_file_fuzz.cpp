// The asset files the game loads at start-up (animals, the two creature catalogues, the power
// table). The first byte picks the reader, the rest is the file. A file a reader accepts writes
// back as one it reads to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFiles.h"
#include "engine/core/Log.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

namespace {

template <class Asset>
void RoundTrip(std::string_view bytes) {
    engine::Log log;
    auto asset = Asset::LoadFromFile(fuzz::WriteScratch("asset.json", bytes), log);
    if (!asset) return;
    const std::string text = asset->ToJsonText();
    auto again = Asset::LoadFromFile(fuzz::WriteScratch("again.json", text), log);
    fuzz::Check(again != nullptr);
    fuzz::Check(again->ToJsonText() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            RoundTrip<AnimalAsset>(rest);
            break;
        case 1:
            RoundTrip<Mix2AnimalAsset>(rest);
            break;
        case 2:
            RoundTrip<Mix3AnimalAsset>(rest);
            break;
        default:
            RoundTrip<CreaturePowerAsset>(rest);
            break;
    }
    return 0;
}
