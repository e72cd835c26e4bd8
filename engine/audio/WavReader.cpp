/*
 * Turns 16-bit PCM WAVE files into clips. Load reads the start of a file and, when that already
 * holds the format and the data chunk's header, returns a deferred clip whose reader fetches the
 * samples later. Small files, and those whose headers reach further in, are read whole and go
 * through Parse. WalkChunks serves all these paths, checking the layout before Decode touches a
 * sample.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

uint32_t U32(std::string_view b, size_t at) {
    // Little-endian: the bytes 44 AC 00 00 (hex) give 44100. Going through uint8_t keeps bytes of
    // 0x80 and above from being sign-extended. The caller checks that four bytes are there.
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

// Where a file's samples lie and what they are.
struct Layout {
    int channels = 0, rate = 0;
    size_t dataAt = 0;
    uint64_t dataBytes = 0;
};

enum class Walk { Found, Failed, PastTheStart };

// Walks the chunks of a file of `size` bytes whose first bytes are `b`, up to the data chunk.
// PastTheStart: a chunk header needed lies beyond `b`.
Walk WalkChunks(std::string_view b, uint64_t size, Layout& out, std::string& why) {
    // The first twelve bytes are the tag, a size that is not looked at, and the form type; chunks
    // start right after them.
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        why = "not a RIFF/WAVE file";
        return Walk::Failed;
    }
    bool haveFormat = false;
    uint64_t at = 12;
    while (at + 8 <= size) {
        // The file has this chunk header but b does not reach it, so the caller must supply more
        // bytes.
        if (at + 8 > b.size()) return Walk::PastTheStart;
        std::string_view id = b.substr(size_t(at), 4);
        uint64_t chunk = U32(b, size_t(at) + 4);
        uint64_t body = at + 8;
        // Cannot underflow, since the loop condition ensures body <= size. The check uses the size
        // of the file, not of b, so a data chunk may extend beyond the bytes at hand.
        if (chunk > size - body) {
            why = "truncated " + std::string(id) + " chunk";
            return Walk::Failed;
        }
        if (id == "fmt ") {
            if (chunk < 16) {
                why = "format chunk too short";
                return Walk::Failed;
            }
            // Only the first 16 bytes of the format chunk are used; a longer one is accepted and
            // its rest skipped.
            if (body + 16 > b.size()) return Walk::PastTheStart;
            uint16_t format = U16(b, size_t(body));
            out.channels = U16(b, size_t(body) + 2);
            out.rate = int(U32(b, size_t(body) + 4));
            uint16_t bits = U16(b, size_t(body) + 14);
            if (format != 1 || bits != 16) {
                why = "unsupported format " + std::to_string(format) + " with " +
                      std::to_string(bits) + " bits (only 16-bit PCM)";
                return Walk::Failed;
            }
            if (out.channels < 1 || out.channels > 8) {
                why = "bad channel count";
                return Walk::Failed;
            }
            if (out.rate < 1 || out.rate > 768000) {
                why = "bad sample rate";
                return Walk::Failed;
            }
            haveFormat = true;
        } else if (id == "data") {
            // FramesOf divides by the channel count, so the format must have been read and checked
            // before the data is accepted.
            if (!haveFormat) {
                why = "data before the format chunk";
                return Walk::Failed;
            }
            // With a 16-byte format chunk directly followed by the data, the format body is at 20,
            // the next header at 36 and the samples at 44.
            out.dataAt = size_t(body);
            out.dataBytes = chunk;
            return Walk::Found;
        }
        // Chunks are padded to an even length.
        at = body + chunk + (chunk & 1);
    }
    why = haveFormat ? "no data chunk" : "no format chunk";
    return Walk::Failed;
}

int64_t FramesOf(const Layout& l) {
    // Drops an incomplete last frame: 10 bytes of stereo hold 2 frames of 4 bytes, and the last 2
    // bytes are ignored.
    return int64_t(l.dataBytes / (uint64_t(l.channels) * 2));
}

// The samples of a whole file whose layout is known.
std::vector<int16_t> Decode(std::string_view b, const Layout& l) {
    size_t count = size_t(FramesOf(l)) * size_t(l.channels);
    std::vector<int16_t> samples(count);
    // The cast reads the 16 bits as two's complement, so FF FF becomes -1.
    for (size_t i = 0; i < count; ++i) samples[i] = int16_t(U16(b, l.dataAt + 2 * i));
    return samples;
}

// Enough for the header of any file the art tools write; others are read whole at once.
constexpr size_t kHeaderBytes = 4096;

}  // namespace

AudioClipPtr WavReader::Load(const std::string& path, Log& log) {
    std::string head, why;
    uint64_t size = 0;
    const auto read =
        BoundedFile::ReadStart(path, BoundedFile::kAssetLimit, kHeaderBytes, head, size, why);
    if (read == BoundedFile::Result::Missing || read == BoundedFile::Result::Unreadable)
        return Fail(log, path, "cannot open the file (it " + why + ")");
    if (read != BoundedFile::Result::Ok) return Fail(log, path, "the file " + why);
    std::string name = std::filesystem::path(path).stem().string();
    // The whole file fitted into the head, so it is decoded now and no second read is needed.
    if (head.size() == size) return Parse(head, std::move(name), log, path);
    Layout layout;
    switch (WalkChunks(head, size, layout, why)) {
        case Walk::Failed:
            return Fail(log, path, why);
        case Walk::PastTheStart: {
            std::string bytes;
            if (BoundedFile::Read(path, BoundedFile::kAssetLimit, bytes, why) !=
                BoundedFile::Result::Ok)
                return Fail(log, path, "the file " + why);
            return Parse(bytes, std::move(name), log, path);
        }
        case Walk::Found:
            break;
    }
    // The samples are read when the sound first plays; a file that changed meanwhile plays
    // silent, with its error line then.
    auto samples = [path, &log]() -> std::vector<int16_t> {
        std::string bytes, why;
        if (BoundedFile::Read(path, BoundedFile::kAssetLimit, bytes, why) !=
            BoundedFile::Result::Ok) {
            Fail(log, path, "the file " + why);
            return {};
        }
        Layout l;
        // The layout is worked out again from the bytes just read, so Decode's offsets fit this
        // content even if the file is no longer the one Load saw.
        if (WalkChunks(bytes, bytes.size(), l, why) != Walk::Found) {
            Fail(log, path, why);
            return {};
        }
        return Decode(bytes, l);
    };
    return AudioClip::Deferred(std::move(name), layout.rate, layout.channels, FramesOf(layout),
                               std::move(samples));
}

AudioClipPtr WavReader::Parse(std::string_view b, std::string name, Log& log,
                              std::string_view where) {
    Layout layout;
    std::string why;
    // With the size equal to the bytes given, PastTheStart cannot occur, so whatever is not Found
    // has set a reason.
    if (WalkChunks(b, b.size(), layout, why) != Walk::Found) return Fail(log, where, why);
    return AudioClip::FromSamples(std::move(name), layout.rate, layout.channels, Decode(b, layout));
}

}  // namespace engine
