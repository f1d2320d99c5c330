// What stands at the name when it is no plain file of its own: the append is
// refused and nothing behind the name is touched or created.
#include "platform/AppendFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "TestSupport.h"

namespace rovezizi {
namespace {

namespace fs = std::filesystem;

class AppendFileLinks : public test::TempFolderTest {};

TEST_F(AppendFileLinks, RefusesLinksFifosAndDevicesAndLeavesTheirTargetsAlone) {
    fs::create_directory("outside");
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a symbolic link to a file", [] { fs::create_symlink("outside/target.txt", "log.txt"); }},
        {"a dangling symbolic link", [] { fs::create_symlink("outside/new.txt", "log.txt"); }},
        {"a hard link", [] { fs::create_hard_link("outside/target.txt", "log.txt"); }},
        {"a symbolic link to a device", [] { fs::create_symlink("/dev/null", "log.txt"); }},
        {"a FIFO without a reader", [] { ASSERT_EQ(mkfifo("log.txt", 0600), 0); }},
    };
    for (const Case& c : cases) {
        test::writeFile("outside/target.txt", "kept\n");
        c.plant();
        EXPECT_EQ(appendToFile("log.txt", "line\n"), AppendOutcome::Refused) << c.what;
        EXPECT_EQ(test::readFile("outside/target.txt"), "kept\n") << c.what;
        EXPECT_FALSE(test::fileExists("outside/new.txt")) << c.what;
        fs::remove("log.txt");
    }
}

}  // namespace
}  // namespace rovezizi
