// Links planted at the names a job derives for itself (its temporary files,
// their journals, the priced copy beside the configuration), pointing outside the job's
// folder or nowhere: the job never writes through them, creates nothing
// outside its folder, and gives the result it gives without the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JobFileSet.h"

namespace rovezizi {
namespace {

using namespace test;
namespace fs = std::filesystem;

class PlantedLinks : public JobFilesTest {
protected:
    // The job's files afresh, an existing `output` when one is named, and
    // the folder outside with its one file.
    static void lay(const char* output) {
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        writeJobFiles();
        if (output != nullptr) writeFile(output, "an earlier output\n");
        fs::create_directory("outside");
        writeFile("outside/target.txt", "outside the folder\n");
    }
};

TEST_F(PlantedLinks, AreRemovedAsNamesNeverWrittenThrough) {
    const struct {
        Job job;
        const char* output;   // an existing output, or null: in place
        const char* derived;  // the name the job derives
        const char* result;   // the file that holds the job's result
        // A second name of the replaced file, which makes the job copy its
        // result over it under a journal; null for none.
        const char* secondName = nullptr;
    } cases[] = {
        {Job::add, nullptr, "order.$$$", "order.rpt"},
        {Job::add, "out.txt", "out.$$$", "out.txt"},
        {Job::update, nullptr, "quote.$$$", "quote.txt"},
        {Job::update, "out.txt", "out.$$$", "out.txt"},
        {Job::price, nullptr, "quote.$$$", "quote.txt"},
        {Job::price, nullptr, "order.rpt$$$", "order.rpt$$$"},
        {Job::price, "out.txt", "out.$$$", "out.txt"},
        {Job::price, "out.txt", "order.rpt$$$", "out.txt"},
        {Job::add, nullptr, "order.$$$journal", "order.rpt"},
        {Job::add, nullptr, "order.$$$journal", "order.rpt", "order.link"},
        {Job::update, nullptr, "quote.$$$journal", "quote.txt", "quote.link"},
    };
    const struct {
        const char* kind;
        void (*plant)(const char* name);
    } links[] = {
        {"symbolic link", [](const char* name) { fs::create_symlink("outside/target.txt", name); }},
        {"dangling link", [](const char* name) { fs::create_symlink("outside/none.txt", name); }},
        {"absolute link",
         [](const char* name) { fs::create_symlink(fs::absolute("outside/target.txt"), name); }},
        {"hard link", [](const char* name) { fs::create_hard_link("outside/target.txt", name); }},
    };
    for (const auto& c : cases) {
        const auto layWithNames = [&c] {
            lay(c.output);
            if (c.secondName != nullptr) fs::create_hard_link(c.result, c.secondName);
        };
        layWithNames();
        std::string error;
        const int expectedResult = runJob(c.job, c.output, error);
        ASSERT_GT(expectedResult, 0) << nameOf(c.job) << ": " << error;
        const std::string expected = readFile(c.result);

        for (const auto& link : links) {
            const std::string what =
                std::string(nameOf(c.job)) + ", " + link.kind + " at " + c.derived;
            layWithNames();
            link.plant(c.derived);
            EXPECT_EQ(runJob(c.job, c.output, error), expectedResult) << what << ": " << error;
            EXPECT_EQ(readFile(c.result), expected) << what;
            EXPECT_EQ(readFile("outside/target.txt"), "outside the folder\n") << what;
            EXPECT_FALSE(fs::exists(fs::symlink_status("outside/none.txt"))) << what;
            EXPECT_EQ(std::distance(fs::directory_iterator("outside"), fs::directory_iterator()), 1)
                << what;
            // Whatever the job left at the derived name is its own file.
            const fs::file_status left = fs::symlink_status(c.derived);
            EXPECT_TRUE(!fs::exists(left) ||
                        (fs::is_regular_file(left) && fs::hard_link_count(c.derived) == 1))
                << what;
        }
    }
}

}  // namespace
}  // namespace rovezizi
