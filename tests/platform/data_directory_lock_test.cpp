// One running game per data folder: the lock is held while its object
// lives, a second one is told the folder is in use, and nothing at the lock
// file's name makes the start wait.
#include "platform/device/data_directory_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "fixtures/temp_dir.hpp"

namespace {

using Engine::DataDirectoryLock;

TEST(DataDirectoryLockTest, ASecondLockOfTheFolderIsInUseUntilTheFirstGoes) {
    Testing::TempDir dir;
    const std::filesystem::path folder = dir / "data";  // made by the lock
    auto first = std::make_unique<DataDirectoryLock>(folder);
    EXPECT_EQ(first->status(), DataDirectoryLock::Status::Held);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / DataDirectoryLock::FileName));
    {
        const DataDirectoryLock second(folder);
        EXPECT_EQ(second.status(), DataDirectoryLock::Status::InUse);
    }
    EXPECT_EQ(DataDirectoryLock(dir / "other").status(), DataDirectoryLock::Status::Held);
    first.reset();
    EXPECT_EQ(DataDirectoryLock(folder).status(), DataDirectoryLock::Status::Held);
}

TEST(DataDirectoryLockTest, ALockFileThatIsNoRegularFileLeavesTheFolderUnlockedWithAReason) {
    Testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / DataDirectoryLock::FileName).c_str(), 0600), 0);
    const DataDirectoryLock lock(dir.path());
    EXPECT_EQ(lock.status(), DataDirectoryLock::Status::Unavailable);
    EXPECT_NE(lock.reason().find("is no regular file"), std::string::npos) << lock.reason();
}

}  // namespace
