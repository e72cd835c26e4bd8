/*
 * Builds a small tree of script files and checks which names FindPackedScript resolves to a path
 * and which give no result.
 */
#include "engine/automation/PackedScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/TempDir.h"

namespace {

// A name from the page's address finds a packed script and nothing else.
TEST(PackedScript, FindsPlainNamesOnlyInItsFolders) {
    TempDir dir;
    const auto first = dir.Path() / "scripts";
    const auto second = dir.Path() / "scripts" / "web";
    std::filesystem::create_directories(second);
    std::ofstream(first / "smoke.chs") << "wait 1\n";
    std::ofstream(second / "collection_kept.chs") << "wait 1\n";
    std::ofstream(second / "smoke.chs") << "wait 2\n";
    std::ofstream(dir.Path() / "outside.chs") << "wait 1\n";
    // A folder carrying the script extension, so that a match on the name alone is not enough.
    std::filesystem::create_directories(first / "folder.chs");
    const std::vector<std::filesystem::path> folders{first, second};

    // Both folders hold a smoke script; the one listed first wins.
    EXPECT_EQ(engine::FindPackedScript(folders, "smoke"), first / "smoke.chs");
    EXPECT_EQ(engine::FindPackedScript(folders, "collection_kept"), second / "collection_kept.chs");
    // Files do exist behind "../outside" and "web/collection_kept", so these must fail because of
    // the name's form and not because nothing is there.
    for (const char* name : {"", "../outside", "..", "web/collection_kept", "smoke.chs", "missing",
                             "folder", "/etc/passwd", "smoke\n", "sm oke", "%2e%2e",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
        EXPECT_FALSE(engine::FindPackedScript(folders, name).has_value()) << '"' << name << '"';
}

}  // namespace
