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
