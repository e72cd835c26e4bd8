/*
 * Holds the engine's portable float reader and writer against the standard library's from_chars
 * and to_chars. Reading runs both on the same text, as double and as float, and compares error
 * code, stopping point and value. Writing is judged by reading the text back and by counting
 * significant digits, since the notation itself may differ. The library is the reference, so the
 * tests need a standard library with floating-point from_chars and to_chars.
 */
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The forms the browser build uses read what the library's from_chars reads, stop where it
// stops and refuse what it refuses.
template <class T>
void ExpectReadsAsLibrary(const std::string& text) {
    // Both start at -7, so refused text is compared too: on "abc" the library leaves its value
    // untouched, and ours must still be -7 as well.
    T ours = T(-7), theirs = T(-7);
    const char* b = text.data();
    const char* e = b + text.size();
    const auto o = engine::PortableFloatFromChars(b, e, ours);
    const auto t = std::from_chars(b, e, theirs);
    EXPECT_EQ(o.ec, t.ec) << '"' << text << '"';
    EXPECT_EQ(o.ptr - b, t.ptr - b) << '"' << text << '"';
    // NaN compares unequal even to itself, so it needs a check of its own.
    if (std::isnan(theirs))
        EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    else
        EXPECT_EQ(ours, theirs) << '"' << text << '"';
}

TEST(FloatChars, PortableReadingMatchesTheLibrary) {
    // Some entries stop early: "2.5e+2x" ends before the x, and "0x1p3" reads as 0 and ends at the
    // x. "+1" and " 1" are refused, because from_chars skips neither a plus sign nor white space.
    for (const char* text : {"0",
                             "1",
                             "-2.5",
                             "0.1",
                             ".5",
                             "5.",
                             "1e3",
                             "1E-3",
                             "2.5e+2x",
                             "12abc",
                             "0x1p3",
                             "-0x10",
                             "inf",
                             "-Infinity",
                             "nan",
                             "1e999",
                             "-1e999",
                             "",
                             "-",
                             "+1",
                             " 1",
                             "abc",
                             "3.4028235e38",
                             "0.30000000000000004",
                             "16777217",
                             "1.17549435e-38"}) {
        ExpectReadsAsLibrary<double>(text);
        // The narrower type has its own edges: 16777217 is 2^24 + 1, exact as a double but rounded
        // to 16777216 as a float.
        ExpectReadsAsLibrary<float>(text);
    }
}

TEST(FloatChars, PortableWritingIsShortestAndReadsBack) {
    for (float v :
         {0.f, 1.f, -2.5f, 0.1f, 1.f / 3.f, 3.4028235e38f, 1e-38f, 16777216.f, 0.3f, 123.456f}) {
        char ours[64], theirs[64];
        const auto o = engine::PortableFloatToChars(ours, ours + sizeof ours, v);
        const auto t = std::to_chars(theirs, theirs + sizeof theirs, v);
        ASSERT_EQ(o.ec, std::errc());
        // The end of the text comes from ptr; to_chars writes no terminating zero, so the strings
        // are built from the two pointers.
        const std::string a(ours, o.ptr), b(theirs, t.ptr);
        EXPECT_EQ(std::strtof(a.c_str(), nullptr), v) << a;
        // As short as the library's in significant digits (its text may pick another notation).
        auto digits = [](const std::string& s) {
            // The exponent is cut off first, so its digits do not count.
            std::string mantissa = s.substr(0, s.find_first_of("eE"));
            size_t n = 0;
            bool leading = true;
            for (char c : mantissa)
                if (c >= '0' && c <= '9') {
                    // Zeros before the first other digit do not count: "0.00123" and "1.23e-3"
                    // both give 3.
                    if (c != '0') leading = false;
                    if (!leading) ++n;
                }
            return n;
        };
        // Zero has only leading zeros and counts as 0 digits, hence the floor of 1.
        EXPECT_LE(digits(a), std::max<size_t>(digits(b), 1)) << a << " against " << b;
    }
    // Even ".125" takes four characters, so three cannot hold the value.
    char tiny[3];
    EXPECT_EQ(engine::PortableFloatToChars(tiny, tiny + sizeof tiny, 0.125f).ec,
              std::errc::value_too_large);
}

}  // namespace
