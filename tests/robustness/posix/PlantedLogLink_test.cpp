// A link planted at the log's name between two jobs of one process: the log
// is off for the job that finds it, its target is never written, the job
// itself goes on, and the next job logs again once a plain file can stand
// there.
#include <filesystem>
#include <string>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"
#include "log/DiagnosticLog.h"

namespace rovezizi {
namespace {

namespace fs = std::filesystem;

class PlantedLogLink : public test::LoggedTest {};

TEST_F(PlantedLogLink, IsNeverWrittenThroughAndTurnsTheLogOffForThatJob) {
    const std::string order =
        test::fileOf({test::headerLine("DE"), test::classificationLine(), test::type99Line()});
    test::writeFile("order.rpt", order);
    fs::create_directory("outside");
    const struct {
        const char* what;
        bool hard;
        bool dangling;
    } cases[] = {{"symbolic link", false, false},
                 {"dangling symbolic link", false, true},
                 {"hard link", true, false}};
    for (const auto& c : cases) {
        Pemx_HWMA first;
        EXPECT_EQ(first.containsHWMA_Data("order.rpt"), 0);
        ASSERT_TRUE(loggingOn());

        fs::remove(kLogFileName);
        if (!c.dangling) test::writeFile("outside/target.log", "kept\n");
        if (c.hard) {
            fs::create_hard_link("outside/target.log", kLogFileName);
        } else {
            fs::create_symlink("outside/target.log", kLogFileName);
        }
        Pemx_HWMA planted;
        EXPECT_EQ(planted.containsHWMA_Data("order.rpt"), 0) << c.what;
        fs::remove(kLogFileName);
        EXPECT_FALSE(logLine("after the link went\n")) << c.what;
        if (c.dangling) {
            EXPECT_FALSE(test::fileExists("outside/target.log")) << c.what;
        } else {
            EXPECT_EQ(test::readFile("outside/target.log"), "kept\n") << c.what;
        }

        fs::remove(kLogFileName);
        fs::remove("outside/target.log");
        Pemx_HWMA next;
        EXPECT_EQ(next.containsHWMA_Data("order.rpt"), 0) << c.what;
        EXPECT_NE(log().find("containsHWMA_Data('order.rpt') entry."), std::string::npos) << c.what;
        EXPECT_EQ(log().find("after the link went"), std::string::npos) << c.what;
    }
}

TEST_F(PlantedLogLink, TakesNoPieceOfAStreamedLine) {
    checkLoggingSwitch();
    fs::create_directory("outside");
    test::writeFile("outside/target.log", "kept\n");
    fs::create_symlink("outside/target.log", kLogFileName);
    {
        StreamedLogLine line(__FILE__, __LINE__);
        line.append(test::longText(100000, 'x'));
    }
    EXPECT_EQ(test::readFile("outside/target.log"), "kept\n");
    EXPECT_FALSE(loggingOn());
}

}  // namespace
}  // namespace rovezizi
