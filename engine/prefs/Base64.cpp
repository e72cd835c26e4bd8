#include "engine/prefs/Base64.h"

#include <array>
#include <cstdint>

namespace engine::Base64 {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = int8_t(i);
    return table;
}

constexpr std::array<int8_t, 256> reverse = MakeReverse();

int Sextet(char c) {
    return reverse[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Written through a pointer into a string sized once: appending a character at a time
    // ran at a third of the speed.
    const size_t n = bytes.size();
    std::string out((n + 2) / 3 * 4, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        uint32_t v = uint32_t(in[i]) << 16 | uint32_t(in[i + 1]) << 8 | uint32_t(in[i + 2]);
        o[0] = alphabet[v >> 18 & 63];
        o[1] = alphabet[v >> 12 & 63];
        o[2] = alphabet[v >> 6 & 63];
        o[3] = alphabet[v & 63];
        o += 4;
    }
    const size_t rest = n - i;
    if (rest == 1) {
        uint32_t v = uint32_t(in[i]) << 16;
        o[0] = alphabet[v >> 18 & 63];
        o[1] = alphabet[v >> 12 & 63];
        o[2] = '=';
        o[3] = '=';
    } else if (rest == 2) {
        uint32_t v = uint32_t(in[i]) << 16 | uint32_t(in[i + 1]) << 8;
        o[0] = alphabet[v >> 18 & 63];
        o[1] = alphabet[v >> 12 & 63];
        o[2] = alphabet[v >> 6 & 63];
        o[3] = '=';
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t quanta = text.size() / 4;
    std::string out(quanta * 3, '\0');
    char* o = out.data();
    // Every quantum but the last has no padding: four table lookups, one check for them all.
    for (size_t q = 0; q + 1 < quanta; ++q, in += 4, o += 3) {
        const int a = Sextet(char(in[0])), b = Sextet(char(in[1])), c = Sextet(char(in[2])),
                  d = Sextet(char(in[3]));
        if ((a | b | c | d) < 0) return std::nullopt;  // '=' too: padding only at the end
        const uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        o[0] = char(v >> 16 & 0xFF);
        o[1] = char(v >> 8 & 0xFF);
        o[2] = char(v & 0xFF);
    }
    int s[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = char(in[k]);
        if (c == '=') {
            // Padding only in the last two places of the last quantum.
            if (k < 2) return std::nullopt;
            s[k] = 0;
            ++pad;
        } else {
            if (pad > 0) return std::nullopt;  // data after padding
            s[k] = Sextet(c);
            if (s[k] < 0) return std::nullopt;
        }
    }
    const uint32_t v =
        uint32_t(s[0]) << 18 | uint32_t(s[1]) << 12 | uint32_t(s[2]) << 6 | uint32_t(s[3]);
    // Bits below the last full byte must be zero, so every byte string has one encoding.
    if (pad == 2 && (v & 0xFFFF) != 0) return std::nullopt;
    if (pad == 1 && (v & 0xFF) != 0) return std::nullopt;
    o[0] = char(v >> 16 & 0xFF);
    if (pad < 2) o[1] = char(v >> 8 & 0xFF);
    if (pad < 1) o[2] = char(v & 0xFF);
    out.resize(out.size() - size_t(pad));
    return out;
}

}  // namespace engine::Base64
