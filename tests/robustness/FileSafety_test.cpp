// What a person's mistakes must never cost: arguments given in the wrong
// order, or an output that names a file the job reads. Each fails with a
// clear text and leaves every file in the folder as it was, with no file
// left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "JobFileSet.h"
#include "log/DiagnosticLog.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

using namespace test;

// Every file of the folder (not below it) with its content; the diagnostic
// log, which grows with every job while the switch is on, aside.
std::map<std::string, std::string> folderContent() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name == kLogFileName) continue;
        files[name] = entry.is_regular_file() ? readFile(name) : "<not a file>";
    }
    return files;
}

class FileSafety : public JobFilesTest {};

TEST_F(FileSafety, AMistakenCallChangesNothingAndLeavesNoFile) {
    using Call = int (*)(char* error, int size);
    const struct {
        const char* what;
        Call call;
        const char* error;
    } cases[] = {
        {"add with the quote as configuration over an existing output",
         [](char* e, int n) { return addHWMA_Prices("quote.txt", "order.rpt", e, n); },
         "File 'quote.txt' does not have the expected header!"},
        {"check of the quote", [](char* e, int n) { return containsHWMA_Data("quote.txt", e, n); },
         "File 'quote.txt' does not have the expected header!"},
        {"update with quote and priced file swapped",
         [](char* e, int n) {
             return updateWithHWMA_Prices2("priced.rpt", "quote.txt", nullptr, e, n);
         },
         "Unable to add prices to a file without any prices! "},
        {"update into its priced file",
         [](char* e, int n) {
             return updateWithHWMA_Prices2("quote.txt", "priced.rpt", "priced.rpt", e, n);
         },
         "The output 'priced.rpt' names an input of the job"},
        {"update into another name of its priced file",
         [](char* e, int n) {
             return updateWithHWMA_Prices2("quote.txt", "priced.rpt", "./priced.rpt", e, n);
         },
         "The output './priced.rpt' names an input of the job"},
        {"price with quote and configuration swapped",
         [](char* e, int n) {
             return updateWithHWMA_Prices("order.rpt", "quote.txt", nullptr, e, n);
         },
         "File 'quote.txt' does not have the expected header!"},
        {"price into its configuration",
         [](char* e, int n) {
             return updateWithHWMA_Prices("quote.txt", "order.rpt", "order.rpt", e, n);
         },
         "The output 'order.rpt' names an input of the job"},
        {"price into its priced copy",
         [](char* e, int n) {
             return updateWithHWMA_Prices("quote.txt", "order.rpt", "order.rpt$$$", e, n);
         },
         "The output 'order.rpt$$$' names an input of the job"},
    };
    for (const auto& c : cases) {
        writeJobFiles();
        const auto before = folderContent();
        char error[256] = {};
        EXPECT_EQ(c.call(error, sizeof error), -1) << c.what;
        EXPECT_STREQ(error, c.error) << c.what;
        EXPECT_EQ(folderContent(), before) << c.what;
        EXPECT_TRUE(script.calls().empty()) << c.what << ": refused before any price was asked";
        script.reset();
    }
}

TEST_F(FileSafety, AFailedJobLeavesAnExistingOutputByteForByte) {
    // Each job fails after it began writing (add: at its product) or at its
    // last step (the quote jobs: the pricing library refuses).
    script.setDefaultProduct({-3, "", "", "no such model"});
    for (Job job : {Job::add, Job::update, Job::price}) {
        writeJobFiles();
        writeFile("out.txt", "an earlier output\n");
        if (job == Job::update) writeFile("priced.rpt", order());
        const auto before = folderContent();
        std::string error;
        EXPECT_EQ(runJob(job, "out.txt", error), -1) << nameOf(job);
        EXPECT_FALSE(error.empty()) << nameOf(job);
        EXPECT_EQ(readFile("out.txt"), "an earlier output\n") << nameOf(job);
        EXPECT_FALSE(fileExists("out.$$$")) << nameOf(job);
        EXPECT_EQ(folderContent(), before) << nameOf(job);
    }
}

TEST_F(FileSafety, ASuccessfulJobReplacesAnExistingOutput) {
    for (Job job : {Job::add, Job::update, Job::price}) {
        writeJobFiles();
        std::string error;
        ASSERT_GT(runJob(job, "fresh.out", error), 0) << nameOf(job) << ": " << error;
        writeFile("out.txt",
                  "an earlier output that is longer than any result of the job, "
                  "so that a result written over it would show its tail\n");
        ASSERT_GT(runJob(job, "out.txt", error), 0) << nameOf(job) << ": " << error;
        EXPECT_EQ(readFile("out.txt"), readFile("fresh.out")) << nameOf(job);
        EXPECT_FALSE(fileExists("out.$$$")) << nameOf(job);
    }
}

}  // namespace
}  // namespace rovezizi
