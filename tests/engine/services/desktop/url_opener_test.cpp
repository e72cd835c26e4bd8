/*
 * Starts a desktop link opener with a throwaway shell script, and with a program name that cannot
 * be found, then judges it by the file the script writes and the lines in a fresh log. Each case
 * sets `program` before OpenURL, the call that would start it. The last test needs no opener
 * object: it puts URLs straight to the check for new tabs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopUrlOpener.h"

namespace {

// Polls 200 times at 10 ms, about two seconds; if the file never comes it returns an empty string,
// so a failed start shows as a mismatch.
std::string ReadWhenThere(const std::filesystem::path& file) {
    // The opener is another process: give it a moment to write.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script's redirection creates the file before printf fills it, so existing does not yet
    // mean written.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The URL reaches the opener as its one argument, untouched by any shell.
TEST(DesktopUrlOpener, PassesTheUrlAsTheOpenersOnlyArgument) {
    TempDir dir;
    const auto out = dir.Path() / "args.txt";
    const auto opener = dir.Path() / "opener";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    engine::Log log;
    engine::DesktopUrlOpener urls(log);
    urls.program = opener.string();
    // A shell would end the command at `;` and turn `${IFS}` into a blank, so touch would create
    // the file checked below.
    const std::string url = "market://details?id=a;touch${IFS}" + (dir.Path() / "pwned").string();
    urls.OpenURL(url);
    EXPECT_EQ(ReadWhenThere(out), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
}

TEST(DesktopUrlOpener, OneLogLineWhenThereIsNoOpener) {
    engine::Log log;
    engine::DesktopUrlOpener urls(log);
    urls.program = "no-such-opener-anywhere";
    urls.OpenURL("market://details?id=com.chimeralab.game");
    EXPECT_TRUE(log.Contains("No URL opener (no-such-opener-anywhere) could be started"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(DesktopUrlOpener, ARefusedUrlStartsNothing) {
    engine::Log log;
    engine::DesktopUrlOpener urls(log);
    urls.program = "no-such-opener-anywhere";
    // An attempted start would log "No URL opener" for this program name, so its absence shows
    // that each URL was turned down earlier.
    for (const char* bad : {"--help", "market://a b", "", "x\ny"}) urls.OpenURL(bad);
    EXPECT_FALSE(log.Contains("No URL opener"));
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace

// The browser build opens pages and store links in a new tab; a URL that would run script in
// the game's page, or read local files, is refused.
TEST(DesktopUrlOpener, NewTabsOpenOnlyPagesAndStoreLinks) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.chimeralab.game", true},
        {"javascript:alert(1)", false},
        {"JavaScript://%0Aalert(1)", false},
        {"data:text/html,<script>1</script>", false},
        {"file:///etc/passwd", false},
        {"blob:https://example.org/x", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DesktopUrlOpener::OpensInNewTab(c.url), c.opens) << c.url;
}
