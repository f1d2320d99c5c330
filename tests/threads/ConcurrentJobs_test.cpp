// Several threads of one host calling the exports at once: the jobs take
// turns, so each gives what it gives alone and writes its log lines as one
// unbroken run.
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ConfigFixture.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "log/DiagnosticLog.h"
#include "rovezizi.h"

namespace rovezizi {
namespace {

using namespace test;

constexpr int kThreads = 8;
constexpr int kJobsPerThread = 25;
constexpr int kJobs = kThreads * kJobsPerThread;

// Job `job` of a run in `folder`: all four exports in turn, each on files of
// its own whose content differs from job to job (one to three systems, a note
// naming the job), so that a job that saw another's data would show it.
std::string orderOf(int job) {
    std::vector<std::string> lines = {headerLine("DE"), classificationLine()};
    for (int system = 0; system <= job % 3; ++system) {
        lines.push_back(systemLine("Server", "4711", "K2B"));
        lines.push_back(
            productLine("4711", "K2B", {{"1001", 1u + static_cast<unsigned>(job % 5)}}));
        lines.push_back(type95Line('1'));
        lines.push_back(textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^"));
    }
    lines.push_back(textLine("EMA", "note=job " + std::to_string(job) + "^"));
    lines.push_back(type99Line());
    return fileOf(lines);
}

const std::string kAmountLine = "Purchase  Total                              1.234,56 EUR";

// The totals sections of the whole order and of each system, and each
// system's maintenance line, one system for each of the order's.
std::string quoteOf(int job) {
    const std::vector<std::string> totals = {"Service Section Totals",
                                             "  ____________________________________",
                                             kAmountLine,
                                             "  ____________________________________",
                                             "Net Charges",
                                             kAmountLine,
                                             "Overall System Order",
                                             "  ____________________________________",
                                             kAmountLine};
    std::vector<std::string> lines = {"Quote " + std::to_string(job), "Overall Summary"};
    lines.insert(lines.end(), totals.begin(), totals.end());
    for (int system = 1; system <= 1 + job % 3; ++system) {
        const std::string number = std::to_string(system);
        lines.push_back("System " + number + " Price Summary");
        lines.insert(lines.end(), totals.begin(), totals.end());
        lines.push_back("System " + number + " Hardware Configuration");
        lines.push_back("Initial Service");
        lines.push_back("0021     Maintenance service                       N/C");
    }
    return fileOf(lines);
}

std::string fileName(const std::string& folder, const char* stem, int job, const char* extension) {
    return folder + "/" + stem + std::to_string(job) + extension;
}

struct Outcome {
    int result = 0;
    std::string error;
    bool operator==(const Outcome& other) const {
        return result == other.result && error == other.error;
    }
};

void writeInputs(const std::string& folder, int job) {
    writeFile(fileName(folder, "order", job, ".rpt"), orderOf(job));
    writeFile(fileName(folder, "quote", job, ".txt"), quoteOf(job));
}

Outcome runExport(const std::string& folder, int job) {
    const std::string order = fileName(folder, "order", job, ".rpt");
    const std::string quote = fileName(folder, "quote", job, ".txt");
    const std::string output = fileName(folder, "output", job, ".out");
    char error[512] = {0};
    int result = 0;
    switch (job % 4) {
        case 0:  // in place on even rounds, to an output on odd ones
            result = addHWMA_Prices(order.c_str(), job % 8 == 0 ? nullptr : output.c_str(), error,
                                    sizeof error);
            break;
        case 1:
            result = containsHWMA_Data(order.c_str(), error, sizeof error);
            break;
        case 2: {
            const std::string priced = fileName(folder, "priced", job, ".rpt");
            result = addHWMA_Prices(order.c_str(), priced.c_str(), error, sizeof error);
            if (result >= 0) {
                result = updateWithHWMA_Prices2(quote.c_str(), priced.c_str(), output.c_str(),
                                                error, sizeof error);
            }
            break;
        }
        default:
            result = updateWithHWMA_Prices(quote.c_str(), order.c_str(),
                                           job % 8 == 3 ? "" : output.c_str(), error, sizeof error);
            break;
    }
    return {result, result < 0 ? std::string(error) : std::string()};
}

// Every file of `folder` by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

// The log cut into the runs of lines of each job, from its entry line to the
// return line that ends it (the jobs that a job runs inside itself stay in its
// run), keyed by the entry line, for each of the two folders. Elapsed times
// are blanked and the folders' names dropped, so that a job's run reads the
// same in either folder. A line outside any run, a second run of one entry
// and a run without its end are kept in `faults`.
struct JobRuns {
    std::map<std::string, std::string> serial;
    std::map<std::string, std::string> concurrent;
    std::vector<std::string> faults;
};

std::string withoutFolders(std::string line) {
    for (const std::string folder : {"serial/", "concurrent/"}) {
        for (std::size_t at; (at = line.find(folder)) != std::string::npos;) {
            line.erase(at, folder.size());
        }
    }
    const std::size_t elapsed = line.find(" Elapsed time: ");
    if (elapsed != std::string::npos) {
        const std::size_t number = elapsed + 15;
        line.erase(number, line.find(' ', number) - number);
    }
    return line;
}

JobRuns jobRunsOf(const std::string& log) {
    JobRuns runs;
    std::map<std::string, std::string>* folder = nullptr;
    std::string entry;
    std::string run;
    int depth = 0;
    for (std::size_t begin = 0, end; begin < log.size(); begin = end) {
        end = log.find('\n', begin);
        end = end == std::string::npos ? log.size() : end + 1;
        const std::string raw = log.substr(begin, end - begin);
        const bool jobLine = raw.find("]: Pemx_HWMA::") != std::string::npos;
        const bool opens = jobLine && raw.find(") entry.") != std::string::npos;
        const bool closes = jobLine && raw.find(" return '") != std::string::npos;
        if (depth == 0) {
            if (!opens) {
                runs.faults.push_back("outside any job: " + raw);
                continue;
            }
            folder = raw.find("concurrent/") != std::string::npos ? &runs.concurrent : &runs.serial;
            entry = withoutFolders(raw);
        }
        run += withoutFolders(raw);
        depth += (opens ? 1 : 0) - (closes ? 1 : 0);
        if (depth == 0) {
            if (!folder->emplace(entry, run).second) runs.faults.push_back("twice: " + entry);
            run.clear();
        }
    }
    if (depth != 0) runs.faults.push_back("without its end: " + entry);
    return runs;
}

class ConcurrentJobs : public TempFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (GetParam()) {
            setLoggingSwitch("ON");
        } else {
            removeLoggingSwitch();
        }
        script.setCurrency({1, "EUR", ".", ","});
        script.setDefaultProduct({1, "40", "20"});
        script.setDefaultFeature({1, "5!"});
    }
    void TearDown() override {
        removeLoggingSwitch();
        TempFolderTest::TearDown();
    }
    ScriptedPricing script;
};

TEST_P(ConcurrentJobs, GiveWhatEachGivesAloneAndLogEachJobUnbroken) {
    const bool logging = GetParam();
    std::vector<Outcome> serial(kJobs);
    std::vector<Outcome> concurrent(kJobs);
    std::filesystem::create_directory("serial");
    std::filesystem::create_directory("concurrent");
    for (int job = 0; job < kJobs; ++job) {
        writeInputs("serial", job);
        writeInputs("concurrent", job);
    }

    for (int job = 0; job < kJobs; ++job) serial[job] = runExport("serial", job);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([thread, &concurrent] {
            for (int job = thread; job < kJobs; job += kThreads) {
                concurrent[job] = runExport("concurrent", job);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int job = 0; job < kJobs; ++job) {
        EXPECT_EQ(concurrent[job], serial[job])
            << "job " << job << ": " << concurrent[job].result << " '" << concurrent[job].error
            << "', alone " << serial[job].result << " '" << serial[job].error << "'";
        // Every job did its work, so that the runs compared are real ones.
        EXPECT_GE(serial[job].result, 0) << "job " << job << ": " << serial[job].error;
    }
    EXPECT_EQ(filesOf("concurrent"), filesOf("serial"));

    const std::string log = readTextFile(kLogFileName);
    if (!logging) {
        EXPECT_EQ(log, "");
        return;
    }
    const JobRuns runs = jobRunsOf(log);
    EXPECT_EQ(runs.faults, std::vector<std::string>());
    // Every export called (one more where a job prices before it updates).
    EXPECT_EQ(runs.serial.size(), static_cast<std::size_t>(kJobs + kJobs / 4));
    EXPECT_EQ(runs.concurrent, runs.serial);
}

INSTANTIATE_TEST_SUITE_P(LoggingOffAndOn, ConcurrentJobs, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LoggingOn" : "LoggingOff";
                         });

}  // namespace
}  // namespace rovezizi
