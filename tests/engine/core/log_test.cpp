/*
 * Checks that the log stays bounded by line count and by bytes while the newest line is kept, that
 * its counters include lines already dropped, and that a watched text is remembered after its line
 * has left the ring.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A flood of lines (a tampered file warning once an entry) must not take the memory with it.
TEST(Log, KeepsABoundedRingOfTheLatestLines) {
    engine::Log log;
    const size_t n = engine::Log::kMaxLines * 3;
    for (size_t i = 0; i < n; ++i) log.Warning("line " + std::to_string(i));
    EXPECT_EQ(log.Lines().size(), engine::Log::kMaxLines);
    EXPECT_EQ(log.Lines().back().text, "line " + std::to_string(n - 1));
    // Of 3 * kMaxLines lines the first two thirds are gone, so the oldest one left has index n -
    // kMaxLines.
    EXPECT_EQ(log.Lines().front().text, "line " + std::to_string(n - engine::Log::kMaxLines));
    EXPECT_EQ(log.written(), n);
    EXPECT_EQ(log.dropped(), n - engine::Log::kMaxLines);
}

TEST(Log, LongLinesAreBoundedByBytesAndTheNewestAlwaysStays) {
    engine::Log log;
    const std::string big(1 << 20, 'x');
    // Each line is a little over 1 MiB and starts with its number, by which the newest is
    // recognised below.
    for (int i = 0; i < 20; ++i) log.Info(std::to_string(i) + big);
    size_t bytes = 0;
    for (const auto& l : log.Lines()) bytes += l.text.size();
    EXPECT_LE(bytes, engine::Log::kMaxBytes);
    EXPECT_EQ(log.Lines().back().text.substr(0, 2), "19");
    // A line that alone exceeds the byte limit pushes out all others but is kept whole, so the
    // total can pass kMaxBytes when a single line is left.
    const std::string huge(engine::Log::kMaxBytes + 10, 'y');
    log.Error(huge);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.size(), huge.size());
}

TEST(Log, AWatchedTextIsRememberedAfterTheRingLetsItGo) {
    engine::Log log;
    // The watch is set before the matching line is written.
    log.Watch("saved");
    log.Error("Screenshot saved to /x");
    for (size_t i = 0; i < engine::Log::kMaxLines + 5; ++i) log.Info("filler");
    ASSERT_EQ(log.Count("saved"), 0) << "the line itself is gone from the ring";
    EXPECT_TRUE(log.Contains("saved"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved"));
    // The remembered line keeps its level, so asking for another level finds nothing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "saved"));
    ASSERT_NE(log.Watched("saved"), nullptr);
    EXPECT_EQ(log.Watched("saved")->text, "Screenshot saved to /x");
    EXPECT_EQ(log.Watched("never"), nullptr);
    // Clear drops the remembered line along with the ring.
    log.Clear();
    EXPECT_FALSE(log.Contains("saved"));
}

}  // namespace
