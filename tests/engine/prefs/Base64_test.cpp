#include "engine/prefs/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

struct Vector {
    std::string bytes;
    std::string text;
};

// RFC 4648 section 10, plus bytes that need the full 8 bits and the upper alphabet.
const Vector vectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xff\xff\xff", "////"},
    {"\xfb\xef\xbe", "++++"},
    {"\xe2\x82\xac\"q\"", "4oKsInEi"},
};

TEST(Base64, EncodesAndDecodesRfcVectors) {
    for (const auto& v : vectors) {
        EXPECT_EQ(engine::Base64::Encode(v.bytes), v.text);
        auto decoded = engine::Base64::Decode(v.text);
        ASSERT_TRUE(decoded.has_value()) << v.text;
        EXPECT_EQ(*decoded, v.bytes);
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    for (size_t n = 0; n <= bytes.size(); n += 1) {
        const std::string part = bytes.substr(bytes.size() - n);
        const std::string text = engine::Base64::Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
        EXPECT_EQ(engine::Base64::Decode(text), part);
    }
}

TEST(Base64, RejectsInvalidText) {
    const std::string invalid[] = {
        "Zg",            // missing padding
        "Zg=",           // short padding
        "Zm9",           // length not a multiple of 4
        "Z===",          // three pad characters
        "====",          // only padding
        "Zg==Zg==",      // padding before the end
        "Zm=v",          // data after padding
        "Zh==",          // non-zero pad bits
        "Zm9=",          // non-zero pad bits
        "Zm9vYmE\n",     // line break
        "Zm9v\r\nYg==",  // line break between quanta
        "Zm9v Zm9",      // blank inside
        " Zm9vYmE",      // leading blank
        "Zm9v\tZm9",     // tab
        "Zm9v-_-_",      // URL-safe alphabet
        "Zm9v*AAA",      // stray character
        std::string("Zm\0v", 4),
        "Zm9v\xc3\xa9"
        "AA",  // non-ASCII
    };
    for (const auto& text : invalid)
        EXPECT_FALSE(engine::Base64::Decode(text).has_value()) << '"' << text << '"';
}

// The decoder as it was before it went faster, kept here as the reference for what counts as
// valid text.
int OldSextet(char c) {
    const std::string_view a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = a.find(c);
    return i == std::string_view::npos || c == 0 ? -1 : int(i);
}
std::optional<std::string> OldDecode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int s[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding only in the last two places of the last quantum.
                if (!last || k < 2) return std::nullopt;
                s[k] = 0;
                ++pad;
            } else {
                if (pad > 0) return std::nullopt;  // data after padding
                s[k] = OldSextet(c);
                if (s[k] < 0) return std::nullopt;
            }
        }
        const uint32_t v =
            uint32_t(s[0]) << 18 | uint32_t(s[1]) << 12 | uint32_t(s[2]) << 6 | uint32_t(s[3]);
        // Bits below the last full byte must be zero, so every byte string has one encoding.
        if (pad == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        if (pad == 1 && (v & 0xFF) != 0) return std::nullopt;
        out += char(v >> 16 & 0xFF);
        if (pad < 2) out += char(v >> 8 & 0xFF);
        if (pad < 1) out += char(v & 0xFF);
    }
    return out;
}

TEST(Base64, RandomBytesComeBackAndRandomTextIsJudgedAsBefore) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(size_t(rng() % 40), '\0');
        for (char& c : bytes) c = char(rng());
        auto back = engine::Base64::Decode(engine::Base64::Encode(bytes));
        ASSERT_TRUE(back) << round;
        EXPECT_EQ(*back, bytes);
    }
    const std::string_view pool =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n -_";
    for (int round = 0; round < 20000; ++round) {
        std::string text(size_t(rng() % 4 + 1) * 4, 'A');
        // Mostly valid characters, a few wrong ones, padding here and there.
        for (char& c : text) c = rng() % 8 == 0 ? pool[rng() % pool.size()] : pool[rng() % 64];
        if (rng() % 3 == 0) text.back() = '=';
        if (rng() % 5 == 0) text[text.size() - 2] = '=';
        EXPECT_EQ(engine::Base64::Decode(text), OldDecode(text)) << text;
    }
}

}  // namespace
