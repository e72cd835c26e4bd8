#include "engine/audio/WavReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

uint32_t U32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

AudioClipPtr Fail(Log& log, std::string_view where, const std::string& reason) {
    log.Error("Cannot load sound '" + std::string(where) + "': " + reason);
    return nullptr;
}

}  // namespace

AudioClipPtr WavReader::Load(const std::string& path, Log& log) {
    std::string bytes, why;
    const auto read = BoundedFile::Read(path, BoundedFile::kAssetLimit, bytes, why);
    if (read == BoundedFile::Result::Missing || read == BoundedFile::Result::Unreadable)
        return Fail(log, path, "cannot open the file (it " + why + ")");
    if (read != BoundedFile::Result::Ok) return Fail(log, path, "the file " + why);
    return Parse(bytes, std::filesystem::path(path).stem().string(), log, path);
}

AudioClipPtr WavReader::Parse(std::string_view b, std::string name, Log& log,
                              std::string_view where) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Fail(log, where, "not a RIFF/WAVE file");
    bool haveFormat = false;
    int channels = 0, rate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (size > b.size() - body)
            return Fail(log, where, "truncated " + std::string(id) + " chunk");
        if (id == "fmt ") {
            if (size < 16) return Fail(log, where, "format chunk too short");
            uint16_t format = U16(b, body);
            channels = U16(b, body + 2);
            rate = int(U32(b, body + 4));
            uint16_t bits = U16(b, body + 14);
            if (format != 1 || bits != 16)
                return Fail(log, where,
                            "unsupported format " + std::to_string(format) + " with " +
                                std::to_string(bits) + " bits (only 16-bit PCM)");
            if (channels < 1 || channels > 8) return Fail(log, where, "bad channel count");
            if (rate < 1 || rate > 768000) return Fail(log, where, "bad sample rate");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail(log, where, "data before the format chunk");
            size_t frameBytes = size_t(channels) * 2;
            size_t count = size_t(size) / frameBytes * size_t(channels);
            std::vector<int16_t> samples(count);
            for (size_t i = 0; i < count; ++i) samples[i] = int16_t(U16(b, body + 2 * i));
            return AudioClip::FromSamples(std::move(name), rate, channels, std::move(samples));
        }
        // Chunks are padded to an even length.
        at = body + size_t(size) + (size & 1);
    }
    return Fail(log, where, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace engine
