#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "common/TempDir.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// The payload saved with marker i: its length and bytes both depend on i, so a mix of two
// saves shows.
std::string Payload(int i) {
    const std::string unit = std::to_string(i) + " \"é\" ";
    std::string out;
    const size_t size = 2000 + size_t(i % 400) * 250;
    while (out.size() < size) out += unit;
    return out;
}

// Runs in the child: continues from the stored marker and saves forever, until killed. It
// reports after its first save of the round, so every round moves the store on however slow
// the disk is, and the kill then lands somewhere in the saves that follow.
[[noreturn]] void SaveForever(const fs::path& file, int readyFd) {
    engine::Log log;
    engine::Prefs prefs(file, log);
    char ready = prefs.Load() ? 'y' : 'n';
    for (int i = prefs.GetInt("marker") + 1;; ++i) {
        prefs.SetInt("marker", i);
        prefs.SetString("payload", Payload(i));
        prefs.SetInt("check", i);
        if (!prefs.Save()) ::_exit(3);
        if (readyFd >= 0) {
            (void)!::write(readyFd, &ready, 1);
            ::close(readyFd);
            readyFd = -1;
        }
    }
}

TEST(PrefsCrash, StoreSurvivesKillDuringSave) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.json";
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(300, 6000);

    int lastMarker = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(file, fds[1]);
        }
        ::close(fds[1]);
        char ready = 0;
        const bool started = ::read(fds[0], &ready, 1) == 1;
        ::close(fds[0]);
        // A random moment, not a timing check: the kill lands anywhere in the save cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started);
        ASSERT_EQ(ready, 'y') << "the child found a broken file";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

        engine::Log log;
        engine::Prefs prefs(file, log);
        ASSERT_TRUE(prefs.Load()) << (log.Lines().empty() ? "" : log.Lines().back().text);
        // The next start clears what a killed save left behind.
        for (const auto& e : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        const int marker = prefs.GetInt("marker");
        EXPECT_EQ(prefs.HasKey("check"), prefs.HasKey("marker"));
        EXPECT_EQ(prefs.GetInt("check"), marker);
        if (marker > 0) {
            EXPECT_EQ(prefs.GetString("payload"), Payload(marker));
        }
        EXPECT_GT(marker, lastMarker) << "each round completes at least one save";
        lastMarker = marker;
    }
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    // Saves did complete between kills, so the kills met the store at work.
    EXPECT_GT(lastMarker, 0);
    RecordProperty("saves", lastMarker);
}

}  // namespace
