// Faults of the file system that hosts cause: an output that cannot be
// created, a temporary file that cannot be, an input that cannot be read, a
// copy over the input that fails. Every one gives -1 with a text naming the
// file, never a success, and loses nothing: the inputs stay as they were,
// or the full result stays in the temporary file the text names. Shown with
// faults that hold for every user, root included (permission bits do not).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JobFileSet.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

class FaultInjection : public JobFilesTest {
protected:
    // The inputs are as writeJobFiles() left them.
    static void expectInputsUnchanged(const char* what) {
        EXPECT_EQ(readFile("order.rpt"), order()) << what;
        EXPECT_EQ(readFile("priced.rpt"), priced()) << what;
        EXPECT_EQ(readFile("quote.txt"), quote()) << what;
    }
};

TEST_F(FaultInjection, TheFilesOfAGoodRunPriceOneSystem) {
    writeJobFiles();
    std::string error;
    EXPECT_EQ(runJob(Job::add, "out.rpt", error), 1) << error;
    EXPECT_EQ(runJob(Job::check, nullptr, error), 1) << error;
    EXPECT_EQ(runJob(Job::update, "out.txt", error), 1) << error;
    EXPECT_EQ(runJob(Job::price, "out2.txt", error), 1) << error;
}

TEST_F(FaultInjection, AnOutputThatCannotBeCreatedIsAFailure) {
    writeFile("plain.txt", "a file, not a folder\n");
    std::filesystem::create_directory("taken.txt");
    const char* outputs[] = {"plain.txt/out.txt", "taken.txt", "missing/out.txt"};
    for (Job job : {Job::add, Job::update, Job::price}) {
        for (const char* output : outputs) {
            const std::string what = std::string(nameOf(job)) + " into " + output;
            writeJobFiles();
            std::string error;
            EXPECT_EQ(runJob(job, output, error), -1) << what;
            EXPECT_EQ(error, std::string("Unable to open file ") + output) << what;
            expectInputsUnchanged(what.c_str());
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory("taken.txt"));
}

TEST_F(FaultInjection, ATemporaryFileThatCannotBeCreatedIsAFailure) {
    const struct {
        Job job;
        const char* blocked;  // the temporary file the job needs
    } cases[] = {
        {Job::add, "order.$$$"},       // replacing order.rpt
        {Job::update, "quote.$$$"},    // replacing quote.txt
        {Job::price, "order.rpt$$$"},  // the priced configuration beside order.rpt
    };
    for (const auto& c : cases) {
        writeJobFiles();
        std::filesystem::create_directory(c.blocked);
        std::string error;
        EXPECT_EQ(runJob(c.job, c.job == Job::price ? "out.txt" : nullptr, error), -1)
            << nameOf(c.job);
        EXPECT_EQ(error, std::string("Unable to open file ") + c.blocked) << nameOf(c.job);
        expectInputsUnchanged(nameOf(c.job));
        EXPECT_FALSE(fileExists("out.txt")) << nameOf(c.job);
        std::filesystem::remove(c.blocked);
    }
}

TEST_F(FaultInjection, AnInputThatCannotBeReadIsAFailure) {
    // A folder is no file to read, on any system: refused when it is opened.
    const struct {
        Job job;
        const char* input;
    } cases[] = {
        {Job::add, "order.rpt"},     {Job::check, "order.rpt"}, {Job::update, "quote.txt"},
        {Job::update, "priced.rpt"}, {Job::price, "quote.txt"}, {Job::price, "order.rpt"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(nameOf(c.job)) + " reading " + c.input;
        writeJobFiles();
        std::filesystem::remove(c.input);
        std::filesystem::create_directory(c.input);
        std::string error;
        EXPECT_EQ(runJob(c.job, "out.txt", error), -1) << what;
        EXPECT_EQ(error, std::string("Unable to open file ") + c.input) << what;
        EXPECT_FALSE(fileExists("out.txt")) << what;
        std::filesystem::remove(c.input);
        std::filesystem::remove("out.txt");
    }
}

TEST_F(FaultInjection, AResultThatCannotReplaceItsInputKeepsTheTemporaryFileAndNamesIt) {
    writeFile("order.rpt", "00 input\n");
    Pemx_HWMA pricing;
    JobOutput output;
    ASSERT_TRUE(pricing.state.planOutput(output, "order.rpt", nullptr, {}));
    ASSERT_TRUE(pricing.openOutput(output));
    output.stream() << "the complete result\n";
    // Windows keeps a file that the job holds open from being moved or
    // removed by another program: there the swap cannot happen.
    std::error_code refused;
    std::filesystem::rename("order.rpt", "moved.rpt", refused);
    if (refused) GTEST_SKIP() << "this system does not let a file held by a job be moved";
    std::filesystem::create_directory("order.rpt");
    EXPECT_FALSE(pricing.state.finishOutput(output));
    EXPECT_EQ(pricing.errorText(),
              "The file 'order.rpt' was changed by another program while the job ran; the result "
              "is kept in 'order.$$$'");
    EXPECT_EQ(readTextFile("order.$$$"), "the complete result\n");
    EXPECT_TRUE(std::filesystem::is_directory("order.rpt"));
}

}  // namespace
}  // namespace rovezizi
