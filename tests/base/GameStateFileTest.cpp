/*
 * Runs `GameStateFile` on a real folder and swaps single system calls in `FileCalls` for failing
 * ones. The rule under test is that the old save stays readable until the new one is complete.
 * Each test gets a folder of its own, removed with everything in it.
 */
#include "base/GameStateFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace tolvane {
namespace {

class GameStateFileTest : public testing::Test {
protected:
    GameStateFileTest() {
        // `mkdtemp` replaces the X's inside `folder_` itself, so the destructor removes the folder
        // that was really made.
        folder_ = testing::TempDir() + "tolvane-XXXXXX";
        path_ = std::string(::mkdtemp(folder_.data())) + "/save";
    }
    ~GameStateFileTest() override { std::filesystem::remove_all(folder_); }

    std::string folder_, path_;
    const FileCalls real_ = FileCalls::real();
};

TEST_F(GameStateFileTest, AFailureAtAnyStepLeavesTheLastGoodSave) {
    GameStateFile file(path_);
    ASSERT_TRUE(file.write("good"));

    // Looking at the moment of the failure also shows what a kill there would leave.
    const auto fail = [&](auto...) {
        EXPECT_EQ(file.read(), "good");
        errno = ENOSPC;
        return -1;
    };
    std::vector<FileCalls> failures(6, real_);
    failures[0].create = fail;
    failures[1].write = fail;
    failures[2].write = [&](int fd, const char* bytes, std::size_t count) {
        // Takes one byte per call until 3 or fewer are offered, so the disk fills up in the middle
        // of "better".
        return count > 3 ? real_.write(fd, bytes, 1) : fail();
    };
    failures[3].sync = fail;
    // Still closes for real, so no descriptor leaks; 0 + -1 then reports the failure.
    failures[4].close = [&](int fd) { return real_.close(fd) + fail(); };
    failures[5].rename = fail;
    for (const FileCalls& calls : failures) {
        EXPECT_FALSE(GameStateFile(path_, calls).write("better"));
        EXPECT_EQ(file.read(), "good");
        // The one entry is the save: no half-written file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    }
}

TEST_F(GameStateFileTest, ShortAndInterruptedWritesAreCarriedOn) {
    FileCalls calls = real_;
    int attempts = 0;
    calls.write = [&](int fd, const char* bytes, std::size_t) {
        errno = EINTR;
        // Odd calls are interrupted and even ones write a single byte, so the five letters of
        // "whole" take ten calls.
        return ++attempts % 2 == 0 ? real_.write(fd, bytes, 1) : -1;
    };
    GameStateFile file(path_, calls);
    EXPECT_TRUE(file.write("whole"));
    EXPECT_EQ(file.read(), "whole");
}

TEST_F(GameStateFileTest, SettingAsideReplacesNoEarlierCopy) {
    GameStateFile file(path_);
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(file.write(text) && file.setAside());
        EXPECT_FALSE(file.exists());
    }
    EXPECT_EQ(GameStateFile(path_ + ".unreadable-1").read(), "first");
    EXPECT_EQ(GameStateFile(path_ + ".unreadable-2").read(), "second");

    // A folder at the path exists but can't be read, which must differ from a missing save.
    std::filesystem::create_directory(path_);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.read(), std::nullopt);
}

} // namespace
} // namespace tolvane
