#include "job/FileLocking.h"

#include <filesystem>

#include "TestSupport.h"
#include "job/ErrorTexts.h"

namespace rovezizi {
namespace {

class FileLockingTest : public test::TempFolderTest {};

// The priced copy of a one-call job is cleared this way: another job's copy
// that is still being written is never taken away from it.
TEST_F(FileLockingTest, ALeftoverGoesAFileAJobHoldsStays) {
    test::writeFile("order.rpt$$$", "left by an earlier run");
    EXPECT_TRUE(removeUnlessInUse("order.rpt$$$").ok());
    EXPECT_FALSE(test::fileExists("order.rpt$$$"));
    EXPECT_TRUE(removeUnlessInUse("order.rpt$$$").ok()) << "nothing there is no failure";

    Result<FileHandle> held = createNewFile("order.rpt$$$");
    ASSERT_TRUE(held.ok() && held.value.tryLock().value);
    EXPECT_EQ(removeUnlessInUse("order.rpt$$$").text(), errors::inUse("order.rpt$$$"));
    EXPECT_TRUE(test::fileExists("order.rpt$$$"));

    std::filesystem::create_directory("folder$$$");
    EXPECT_EQ(removeUnlessInUse("folder$$$").text(), errors::unableToOpen("folder$$$"));
}

}  // namespace
}  // namespace rovezizi
