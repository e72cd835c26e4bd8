#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

namespace {

// Frames count toward the section named when they ran, each section with its own figures,
// and a section named again picks up where it left off.
TEST(FrameStatsSections, FramesCountTowardTheSectionOnShow) {
    engine::Engine e;
    engine::FrameStats stats(e);
    stats.AddFrame(16.7, 2.0, 1.0);  // before any name: the start
    stats.SetSection("ScreenHome");
    for (int i = 0; i < 99; ++i) stats.AddFrame(16.7, 1.0, 0.5);
    stats.AddFrame(16.7, 40.0, 30.0);
    stats.SetSection("ScreenCollection");
    stats.AddFrame(16.7, 5.0, 4.0);
    stats.SetSection("ScreenHome");
    stats.AddFrame(16.7, 1.0, 0.5);

    const auto sections = stats.Sections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].name, "start");
    EXPECT_EQ(sections[0].frames, 1);
    EXPECT_EQ(sections[1].name, "ScreenHome");
    EXPECT_EQ(sections[1].frames, 101);
    EXPECT_NEAR(sections[1].workP50, 1.0, 0.15);  // within one 0.1 ms bin
    EXPECT_NEAR(sections[1].workP99, 1.0, 0.15) << "one slow frame in 101 is above the p99";
    EXPECT_DOUBLE_EQ(sections[1].workMax, 40.0);
    EXPECT_EQ(sections[2].name, "ScreenCollection");
    EXPECT_DOUBLE_EQ(sections[2].workMax, 5.0);
    EXPECT_EQ(stats.frames(), 103);
    EXPECT_NE(stats.Report(1.0).find("section ScreenCollection"), std::string::npos);
}

// Past the sections it tells apart, the rest share one, so recording never allocates.
TEST(FrameStatsSections, SectionsPastTheLimitShareOne) {
    engine::Engine e;
    engine::FrameStats stats(e);
    static const std::string names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                        "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                        "s", "t", "u", "v", "w", "x", "y", "z"};
    for (const std::string& n : names) {
        stats.SetSection(n);
        stats.AddFrame(16.7, 1.0, 0.5);
    }
    const auto sections = stats.Sections();
    ASSERT_EQ(int(sections.size()), engine::FrameStats::kMaxSections);
    EXPECT_EQ(sections.back().name, "other");
    EXPECT_EQ(sections.back().frames, 3) << "x, y and z";
}

}  // namespace

namespace {

// A screen shown again is a new visit; the worst frame of the later visits is kept apart from
// the first visit's, and the worst frame after the very first one apart from it.
TEST(FrameStatsSections, LaterVisitsKeepTheirOwnWorstFrame) {
    engine::Engine e;
    engine::FrameStats stats(e);
    stats.AddFrame(16.7, 300.0, 1.0);  // the first frame, before any name
    stats.SetSection("ScreenInGame");
    stats.AddFrame(16.7, 80.0, 1.0);   // the first visit's slow first frame
    stats.SetSection("ScreenInGame");  // named again on the same visit: not a new one
    stats.AddFrame(16.7, 2.0, 1.0);
    stats.SetSection("ScreenHome");
    stats.AddFrame(16.7, 25.0, 1.0);
    stats.SetSection("ScreenInGame");
    stats.AddFrame(16.7, 9.0, 1.0);
    stats.AddFrame(16.7, 3.0, 1.0);
    stats.SetSection("ScreenHome");
    stats.SetSection("ScreenInGame");
    stats.AddFrame(16.7, 12.0, 1.0);

    const auto sections = stats.Sections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].visits, 1);
    EXPECT_EQ(sections[0].laterFrames, 0);
    EXPECT_EQ(sections[1].name, "ScreenInGame");
    EXPECT_EQ(sections[1].visits, 3);
    EXPECT_EQ(sections[1].laterFrames, 3);
    EXPECT_DOUBLE_EQ(sections[1].workMax, 80.0);
    EXPECT_DOUBLE_EQ(sections[1].laterMax, 12.0);
    EXPECT_EQ(sections[2].visits, 2);
    EXPECT_EQ(sections[2].laterFrames, 0) << "its second visit had no frame";
    EXPECT_DOUBLE_EQ(stats.maxWorkAfterFirstMs(), 80.0);
    const std::string report = stats.Report(1.0);
    EXPECT_NE(report.find("visits   3  later max   12.00"), std::string::npos) << report;
    EXPECT_NE(report.find("frame work past frame 1: max 80.00"), std::string::npos) << report;
}

}  // namespace
