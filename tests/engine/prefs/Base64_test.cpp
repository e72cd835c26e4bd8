#include "engine/prefs/Base64.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
