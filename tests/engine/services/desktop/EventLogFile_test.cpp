#include "engine/services/desktop/EventLogFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TempDir.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::EventLogFile;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Caps the size of files this process writes, as a full disk would, and lifts it again.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead
        rlimit cap = old_;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

class EventLogTest : public testing::Test {
protected:
    fs::path File() const { return dir.Path() / "events.jsonl"; }
    TempDir dir;
    engine::Log log;
};

TEST_F(EventLogTest, RotatesAtOneMebibyteKeepingOnePreviousFile) {
    EventLogFile file(File(), log);
    const std::string pad(200, 'p');
    int written = 0;
    // Enough for three files' worth: the oldest must be gone.
    while (written < 3 * int(EventLogFile::kRotateBytes / 220))
        file.Append({{"n", written++}, {"pad", pad}});
    ASSERT_TRUE(fs::exists(file.previousPath()));
    EXPECT_LE(fs::file_size(File()), EventLogFile::kRotateBytes);
    EXPECT_LE(fs::file_size(file.previousPath()), EventLogFile::kRotateBytes);
    EXPECT_GT(fs::file_size(file.previousPath()), EventLogFile::kRotateBytes - 300)
        << "a file is full before it is rotated";
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
    // The two files hold the latest lines, in order and whole.
    auto older = EventLogFile::Read(file.previousPath(), log);
    auto newer = EventLogFile::Read(File(), log);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(newer.back()["n"], written - 1);
    EXPECT_EQ(older.back()["n"].get<int>() + 1, newer.front()["n"].get<int>());
    EXPECT_TRUE(log.Lines().empty());
}

// A full disk lets a write through only in part: the partial line must not stay.
TEST_F(EventLogTest, AFullDiskLeavesNoPartialLine) {
    EventLogFile file(File(), log);
    file.Append({{"event", "first"}});
    const std::string before = ReadAll(File());
    {
        FileSizeCap cap(before.size() + 10);
        file.Append({{"event", "second, longer than the room that is left"}});
    }
    EXPECT_EQ(ReadAll(File()), before);
    EXPECT_EQ(log.Count("Cannot write the event log"), 1);
    file.Append({{"event", "third"}});
    auto lines = EventLogFile::Read(File(), log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "third");
    EXPECT_FALSE(log.Contains("torn"));
}

TEST_F(EventLogTest, TheReaderSkipsATornLastLineWithOneWarning) {
    dir.Write("events.jsonl", "{\"a\":1}\n{\"a\":2}\n{\"a\":3,\"b\":\"cut sh");
    auto lines = EventLogFile::Read(File(), log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["a"], 2);
    EXPECT_EQ(log.Count("torn last line"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A line torn before this version is cut away before the next one is appended.
TEST_F(EventLogTest, ATornLineLeftBeforeIsCutBeforeTheNextAppend) {
    dir.Write("events.jsonl", "{\"a\":1}\n{\"a\":2,\"b\":\"cut sh");
    EventLogFile file(File(), log);
    file.Append({{"a", 3}});
    EXPECT_EQ(ReadAll(File()), "{\"a\":1}\n{\"a\":3}\n");
}

// A FIFO in the log's place would block the open until a reader came: it is moved aside.
TEST_F(EventLogTest, AFifoInItsPlaceNeitherBlocksNorIsWritten) {
    ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
    EventLogFile file(File(), log);
    alarm(20);  // a blocking open would otherwise hang the test
    file.Append({{"a", 1}});
    file.Append({{"a", 2}});
    alarm(0);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir.Path() / "events.jsonl.corrupt-1")));
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ(EventLogFile::Read(File(), log).size(), 2u);
    EXPECT_EQ(log.Count("is not a regular file; moved it to"), 1);
}

}  // namespace
