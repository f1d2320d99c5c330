/*
 * Sets the registry switch, lets the log read it and compares the log file with the exact text
 * expected. The switch is read only in checkLoggingSwitch(), so each change of it needs a new
 * check before it counts. The first check that finds it on deletes the old file, once per process,
 * which is why the tests of the off values come first.
 */
#include "log/DiagnosticLog.h"

#include <cstdio>
#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

using test::readTextFile;

// The log's state is process-wide: these tests run in one process, in order,
// and each begins where the one before it left the state.
class DiagnosticLog : public test::TempFolderTest {};

TEST_F(DiagnosticLog, SwitchValuesThatKeepTheLogOff) {
    // Near misses: the value must be exactly two letters, with no blanks trimmed.
    const char* values[] = {"ONE", " ON", "ON ", "", "OFF", "O"};
    for (const char* value : values) {
        test::setLoggingSwitch(value);
        checkLoggingSwitch();
        EXPECT_FALSE(logLine("x\n")) << "'" << value << "'";
    }
    test::removeLoggingSwitch();
    checkLoggingSwitch();
    EXPECT_FALSE(logLine("x\n"));
    EXPECT_FALSE(loggingOn());
    EXPECT_FALSE(test::fileExists(kLogFileName));
}

TEST_F(DiagnosticLog, FirstLoggingJobDeletesTheFileLaterOnesAppend) {
    test::writeFile(kLogFileName, "old line\n");
    test::setLoggingSwitch("oN");
    checkLoggingSwitch();
    EXPECT_TRUE(loggingOn());
    EXPECT_TRUE(logLine("first\n"));
    // The log is initialised by now, so this check leaves the file alone and "first" survives.
    checkLoggingSwitch();
    EXPECT_TRUE(logLine("second\n"));
    EXPECT_EQ(readTextFile(kLogFileName), "first\nsecond\n");

    test::setLoggingSwitch("OFF");
    checkLoggingSwitch();
    EXPECT_FALSE(logLine("hidden\n"));
    // Switching off only stops the lines; switching on again does not initialise the log anew, so
    // the third line joins the first two.
    test::setLoggingSwitch("on");
    checkLoggingSwitch();
    EXPECT_TRUE(logLine("third\n"));
    EXPECT_EQ(readTextFile(kLogFileName), "first\nsecond\nthird\n");
}

TEST_F(DiagnosticLog, LinesCarryTheirSourceLocationAndNeverReadTextAsAFormat) {
    test::setLoggingSwitch("ON");
    checkLoggingSwitch();
    logMessage("C:\\src\\api\\ROVEZIZI.cpp", 12, "File 'a%d%s.rpt'");
    // Here "%s%n" is an argument, copied as text; only the format itself is interpreted.
    logComposed("/src/pricing/Job.cpp", 7, "entry ('%s').\n", "%s%n");
    logComposedElapsed("Job.cpp", 9, 1.5, "return '%d'.", -1);
    EXPECT_EQ(readTextFile(kLogFileName),
              "[ROVEZIZI.cpp(12)]: File 'a%d%s.rpt'\n"
              "[Job.cpp(7)]: entry ('%s%n').\n"
              "[Job.cpp(9)]: return '-1'. Elapsed time: 1.500000 secs.\n");
}

TEST_F(DiagnosticLog, KeepsALineLongerThanTheBufferWhole) {
    test::setLoggingSwitch("ON");
    checkLoggingSwitch();
    // More than twice the 51,200 bytes first reserved; the closing bar shows that the end arrived
    // too.
    const std::string longText(120000, 'x');
    logComposed("Job.cpp", 1, "%s|", longText.c_str());
    EXPECT_EQ(readTextFile(kLogFileName), "[Job.cpp(1)]: " + longText + "|");
}

// The pieces go out as they come, in a buffer's worth at most, into the file
// opened at the start: moved away meanwhile, it still gets the rest.
TEST_F(DiagnosticLog, WritesAStreamedLineInPiecesThroughOneOpen) {
    test::setLoggingSwitch("ON");
    checkLoggingSwitch();
    const std::string longPiece(120000, 'x');
    std::string expected = "[Job.cpp(3)]: first " + longPiece;
    {
        StreamedLogLine line("src/Job.cpp", 3);
        line.append("first ");
        // The prefix and "first " make 20 held bytes. They must be written before this piece,
        // which is too long for the buffer and goes straight to the file.
        line.append(longPiece);
        // 8,533 pieces of six bytes fill 51,198 bytes and the next one forces a write. After two
        // such writes 2,934 pieces are still held when the file is renamed.
        for (int i = 0; i < 20000; ++i) {
            line.append("piece ");
            expected += "piece ";
        }
#if !defined(_WIN32)
        ASSERT_EQ(std::rename(kLogFileName, "moved.log"), 0);
#endif
        // The block's end destroys the line, which writes the held rest and closes the file before
        // it is read below.
        line.append("end\n");
    }
    expected += "end\n";
#if defined(_WIN32)
    EXPECT_EQ(readTextFile(kLogFileName), expected);
#else
    EXPECT_EQ(readTextFile("moved.log"), expected);
    EXPECT_FALSE(test::fileExists(kLogFileName));
#endif
    EXPECT_TRUE(logLine("next\n"));
}

TEST(SourceBaseName, CutsAfterTheLastSeparator) {
    EXPECT_STREQ(sourceBaseName("C:\\a\\b.cpp"), "b.cpp");
    // A drive's colon separates as well, even with no slash after it.
    EXPECT_STREQ(sourceBaseName("C:b.cpp"), "b.cpp");
    EXPECT_STREQ(sourceBaseName("src/log/b.cpp"), "b.cpp");
    EXPECT_STREQ(sourceBaseName("b.cpp"), "b.cpp");
}

}  // namespace
}  // namespace rovezizi
