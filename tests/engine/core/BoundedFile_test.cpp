#include "engine/core/BoundedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::BoundedFile;

// Only a regular file within the limit is read; a FIFO, a device or a folder is refused at
// once (a FIFO with no writer must not block the game).
TEST(BoundedFile, ReadsOnlyRegularFilesWithinTheLimit) {
    TempDir dir;
    dir.Write("ten", "0123456789");
    dir.Write("eleven", "0123456789A");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir.Path() / "ten", dir.Path() / "link");
    struct Case {
        fs::path file;
        BoundedFile::Result result;
        const char* error;
    };
    // Ten bytes pass a limit of 10 and eleven do not, so the limit is inclusive. A symbolic link
    // is judged by the file it points to.
    const Case cases[] = {
        {dir.Path() / "ten", BoundedFile::Result::Ok, ""},
        {dir.Path() / "link", BoundedFile::Result::Ok, ""},
        {dir.Path() / "eleven", BoundedFile::Result::TooLarge, "is larger than 10 bytes"},
        {dir.Path() / "none", BoundedFile::Result::Missing, "does not exist"},
        {dir.Path(), BoundedFile::Result::NotRegular, "is a folder, not a file"},
        {dir.Path() / "fifo", BoundedFile::Result::NotRegular, "is not a regular file"},
        {"/dev/zero", BoundedFile::Result::NotRegular, "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        // The old text shows that a refused read empties the output and does not leave earlier
        // contents behind.
        std::string text = "stale", error;
        EXPECT_EQ(BoundedFile::Read(c.file, 10, text, error), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(text, c.result == BoundedFile::Result::Ok ? "0123456789" : "");
        // The start of a file passes the same checks.
        uint64_t size = 99;
        text = "stale";
        EXPECT_EQ(BoundedFile::ReadStart(c.file, 10, 4, text, size, error), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(text, c.result == BoundedFile::Result::Ok ? "0123" : "");
        // On success the size is the full 10 although four bytes were asked for; on refusal the 99
        // must become 0.
        EXPECT_EQ(size, c.result == BoundedFile::Result::Ok ? 10u : 0u);
    }
}

TEST(BoundedFile, TheStartOfAShortFileIsAllOfIt) {
    TempDir dir;
    dir.Write("ten", "0123456789");
    std::string text, error;
    uint64_t size = 0;
    // Asking for 64 bytes of a ten-byte file is no error and adds no padding.
    ASSERT_EQ(BoundedFile::ReadStart(dir.Path() / "ten", 100, 64, text, size, error),
              BoundedFile::Result::Ok);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(size, 10u);
}

}  // namespace

// A file handed in from outside is read only as itself: a link, to a file or to a device, is
// refused when links are refused, while the default still reads through one.
TEST(BoundedFile, RefusesLinksWhenAsked) {
    TempDir dir;
    dir.Write("ten", "0123456789");
    fs::create_symlink(dir.Path() / "ten", dir.Path() / "link");
    fs::create_symlink("/dev/zero", dir.Path() / "devlink");
    fs::create_symlink(dir.Path() / "none", dir.Path() / "dangling");
    for (const char* name : {"link", "devlink", "dangling"}) {
        SCOPED_TRACE(name);
        std::string text = "stale", error;
        EXPECT_EQ(BoundedFile::Read(dir.Path() / name, 10, text, error, BoundedFile::Links::Refuse),
                  BoundedFile::Result::NotRegular);
        EXPECT_EQ(error, "is a link, not a file");
        EXPECT_EQ(text, "");
    }
    std::string text, error;
    EXPECT_EQ(BoundedFile::Read(dir.Path() / "ten", 10, text, error, BoundedFile::Links::Refuse),
              BoundedFile::Result::Ok);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(BoundedFile::Read(dir.Path() / "link", 10, text, error), BoundedFile::Result::Ok);
}
