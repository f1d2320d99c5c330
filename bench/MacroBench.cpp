// rovezizi-bench-macro: runs each job on generated orders of growing size
// (through the host program; the eligibility check, whose host command also
// explains its answer, through a probe that calls the export alone, and the
// host command as a row of its own), next to the baseline program doing the
// same line I/O, and prints a table of sizes, times, ratios and peak memory, then
// whether each performance target holds.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "InputGenerator.h"
#include "LookupTiming.h"

namespace rovezizi::bench {
namespace {

// Turns command-line options into a series of measurements and judges them. parseArguments fills a
// Settings, and MacroBench::run goes through the chosen groups in a fixed order: catalogue, add,
// quote, lookup, then the report. The first three generate inputs, time a job and its baseline
// through measure and runOnce, and keep the figures as Rows; the lookup group times calls inside
// this process instead. The report finds a Row again by its job name and size text, so the size
// lists kept beside the rows must hold exactly the texts given to measure. The first failure ends
// the run and leaves its reason in problem_.
const char* const kUsage =
    "usage: rovezizi-bench-macro --build FOLDER --work FOLDER [--repeat N] [--quick]\n"
    "           [--only GROUPS] [--shapes SHAPES]\n"
    "\n"
    "FOLDER of --build: a build with ROVEZIZI_BUILD_BENCHMARKS (bin/ and bench/ in it).\n"
    "Generated inputs and outputs go to the --work folder. Each measurement is the\n"
    "median of N runs (default 5), job and baseline taking turns. --quick runs sizes\n"
    "ten times smaller, to try the benchmark out; the targets hold for the full sizes.\n"
    "--only runs some of the groups catalogue,add,quote,lookup (default all of them);\n"
    "--shapes the quote jobs' order shapes among 4x8,10x10,20x20 (products x features\n"
    "a system; default all of them). Only the targets of what ran are judged.\n";

// The row of the host program's check, which explains the export's answer.
const char* const kHostCheck = "rovezizi check";
// The host program's price report of a priced order, as JSON.
const char* const kReportJson = "rovezizi report json";
// The quote update with the log on, against the same update with it off.
const char* const kLoggedUpdate = "update, log on";

// The order shapes of the quote jobs: priced products a system, features a
// machine, and the numbers of systems measured.
struct QuoteShape {
    // Goes into folder names, size texts and target texts, and is what --shapes is matched
    // against, so a new shape must also be added to the default in Settings and to the list in
    // parseArguments.
    const char* name;
    std::size_t products;
    std::size_t features;
    // In rising order: the growth target takes the first run of a shape as its smallest and the
    // last as its largest.
    std::vector<std::size_t> systems;
};

// The 10 x 10 shape is the one the memory target is about; the 20 x 20
// order's priced file is several times its quote, so its memory is only
// reported.
const char* const kMemoryShape = "10x10";

// A shape with a single size, such as 20x20, gets ratio and memory figures but no growth target,
// which needs two sizes to compare.
std::vector<QuoteShape> allQuoteShapes() {
    return {{"4x8", 4, 8, {1000, 2000, 4000, 8000, 16000}},
            {"10x10", 10, 10, {1000, 2000, 4000, 8000, 16000}},
            {"20x20", 20, 20, {4000}}};
}

// The defaults select every group and shape. An option that names some of them replaces the whole
// list rather than adding to it.
struct Settings {
    std::string build;
    std::string work;
    unsigned repeat = 5;
    bool quick = false;
    std::vector<std::string> groups = {"catalogue", "add", "quote", "lookup"};
    std::vector<std::string> shapes = {"4x8", "10x10", "20x20"};

    bool runs(const std::string& group) const { return contains(groups, group); }
    bool runsShape(const std::string& shape) const { return contains(shapes, shape); }

    // Static so that splitList can use the same search on its list of known names without a
    // Settings object.
    static bool contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

// The comma-separated items of `text`; false when one of them is not in
// `known` or the list is empty.
bool splitList(const std::string& text, const std::vector<std::string>& known,
               std::vector<std::string>& items) {
    // Drops the defaults the caller's list came with. On a false return the list may hold the
    // items accepted so far, so callers must not use it then.
    items.clear();
    std::size_t start = 0;
    // Running while start equals the size as well gives one last, empty item after a trailing
    // comma. That item is not a known name, so "add," is refused, as are "add,,quote" and an empty
    // text.
    while (start <= text.size()) {
        // find gives npos when no comma is left; the smaller of that and the size makes the last
        // item end with the text.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        if (!Settings::contains(known, item)) return false;
        items.push_back(item);
        start = end + 1;
    }
    return !items.empty();
}

// The median time and the largest peak memory of the runs of one command.
struct Measured {
    double seconds = 0.0;
    // The largest of all runs and not the median: a memory limit has to hold for the worst run.
    long peakKiB = 0;
};

struct Row {
    std::string job;
    std::string size;
    Measured jobCost;
    Measured baseCost;
    // The fair baseline: the same work without a flush after each line,
    // writing the very bytes the job writes; seconds 0 where a row has none.
    Measured fairCost;
    double ratio() const { return jobCost.seconds / baseCost.seconds; }
    bool hasFair() const { return fairCost.seconds > 0.0; }
    double fairRatio() const { return jobCost.seconds / fairCost.seconds; }
};

// One size of a quote job's shape, for the targets on growth and memory.
struct QuoteRun {
    std::string shape;
    std::size_t systems = 0;
    std::string size;  // the row's size text
    // Size of the quote file, from which the memory limit is worked out; the priced file's size
    // below is only printed.
    double quoteMiB = 0.0;
    double pricedMiB = 0.0;
};

// One line of the closing list: what was demanded, what was measured, and whether the one
// satisfies the other.
struct Verdict {
    std::string target;
    std::string figure;
    bool met = false;
};

// Puts a comma before each group of three digits, working from the right so that the positions
// still to come are not shifted: 1234567 becomes 1234,567 and then 1,234,567. Numbers of up to
// three digits stay as they are.
std::string grouped(std::size_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// The buffer bounds the text: snprintf cuts a longer number off instead of writing past the end.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Takes KiB, the unit of the measured peaks, and gives MiB with one decimal: 2560 becomes 2.5.
std::string mebibytes(long kibibytes) {
    return fixed(static_cast<double>(kibibytes) / 1024.0, 1);
}

// Takes the first "model name" line and skips the colon and the blank after it. Gives "unknown"
// where the file cannot be read or has no such line, as on some processor architectures.
std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    }
    return "unknown";
}

class MacroBench {
public:
    explicit MacroBench(Settings settings) : settings_(std::move(settings)) {}

    // Gives false only when something could not be generated, run or measured, with the reason in
    // problem(). Missed targets still give true.
    bool run() {
        std::printf("machine: %ld processors, %s\n", sysconf(_SC_NPROCESSORS_ONLN),
                    cpuModel().c_str());
        std::printf(
            "each time: the median of %u runs%s\n\n", settings_.repeat,
            settings_.quick ? "; quick run, sizes ten times smaller than the targets'" : "");
        // Flushed here and after every row, so that progress shows at once even when the output
        // goes to a pipe or a file, where stdout is fully buffered.
        std::fflush(stdout);
        // The chain stops at the first group that fails, and then no report is printed. The
        // catalogue group must come before the lookup group, which reuses its largest catalogue.
        return (!settings_.runs("catalogue") || catalogueRuns()) &&
               (!settings_.runs("add") || addAndCheckRuns()) &&
               (!settings_.runs("quote") || updateRuns()) &&
               (!settings_.runs("lookup") || lookupRuns()) && report();
    }

private:
    // Integer division, so the full sizes should be multiples of ten: 1000 systems become 100 in a
    // quick run.
    std::size_t scaled(std::size_t size) const { return settings_.quick ? size / 10 : size; }
    std::string host() const { return settings_.build + "/bin/rovezizi"; }
    std::string baseline() const { return settings_.build + "/bench/rovezizi-bench-baseline"; }
    std::string checkProbe() const { return settings_.build + "/bench/rovezizi-bench-check"; }
    std::string library() const { return settings_.build + "/bin/ROVEZIZI.so"; }

    std::string folderFor(const std::string& name) const {
        std::string folder = settings_.work + "/" + name;
        mkdir(settings_.work.c_str(), 0755);
        mkdir(folder.c_str(), 0755);
        return folder;
    }

    // Writes the three input files under the fixed names that the groups build their commands
    // from. counts_ changes only on success and describes the latest order alone, so a caller must
    // read it before generating the next one.
    bool generate(const GeneratorSettings& settings, const std::string& folder) {
        GeneratedCounts counts;
        if (generateInputs(settings, folder + "/config.rpt", folder + "/quote.txt",
                           folder + "/prices.csv", counts, problem_)) {
            counts_ = counts;
            return true;
        }
        return false;
    }

    std::vector<std::string> environmentFor(const std::string& catalogue) const {
        // The logging switch lives in a registry file that does not exist:
        // the log stays off whatever the user's own registry says.
        return {"HWMA_XQR_PRICES=" + catalogue,
                "ROVEZIZI_REGISTRY=" + settings_.work + "/no-registry.reg"};
    }

    // Runs `command` through the measuring program, which gives the time
    // and memory of the command alone.
    bool runOnce(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment, ChildCost& cost) {
        // These files have fixed names shared by all runs, so commands have to run one after the
        // other, and two benchmarks must not use the same work folder at once.
        const std::string output = settings_.work + "/last-output.txt";
        const std::string costFile = settings_.work + "/last-cost.txt";
        std::vector<std::string> measured = {settings_.build + "/bench/rovezizi-bench-measure",
                                             output, costFile, "--"};
        measured.insert(measured.end(), command.begin(), command.end());
        // Holds the cost of the measuring program itself, of which only the exit status is used.
        // The command's own cost comes back through the cost file.
        ChildCost launcher;
        if (!runChild(measured, environment, settings_.work + "/last-measure.txt", launcher,
                      problem_)) {
            return false;
        }
        // The cost file holds seconds, peak KiB and exit status in this order; fewer than three
        // values read counts as a failed measurement.
        std::FILE* costs = std::fopen(costFile.c_str(), "r");
        const bool read = costs != nullptr && std::fscanf(costs, "%lf %ld %d", &cost.seconds,
                                                          &cost.peakKiB, &cost.exitStatus) == 3;
        if (costs != nullptr) std::fclose(costs);
        // Removed after every run, so that figures of one command cannot be taken for those of the
        // next if that one writes none.
        std::remove(costFile.c_str());
        // Two failures are told apart: here the measuring itself did not work, while further down
        // the command ran but gave a status other than 0. The second one quotes what the command
        // printed.
        if (launcher.exitStatus != 0 || !read) {
            problem_ =
                "cannot measure " + command[0] + " (see " + settings_.work + "/last-measure.txt)";
            return false;
        }
        if (cost.exitStatus == 0) return true;
        std::ifstream said(output);
        std::string text((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
        problem_ = command[0] + " exited with " + std::to_string(cost.exitStatus) + ": " + text;
        return false;
    }

    // Runs the job, the baseline and the fair baseline (when there is one)
    // in turns and keeps the row.
    bool measure(const std::string& job, const std::string& size,
                 const std::vector<std::string>& jobCommand,
                 const std::vector<std::string>& baseCommand,
                 const std::vector<std::string>& environment,
                 const std::vector<std::string>& fairCommand = {}) {
        std::vector<double> jobTimes;
        std::vector<double> baseTimes;
        std::vector<double> fairTimes;
        Row row{job, size, {}, {}, {}};
        const auto take = [&](const std::vector<std::string>& command, Measured& measured,
                              std::vector<double>& times) {
            ChildCost cost;
            if (!runOnce(command, environment, cost)) return false;
            times.push_back(cost.seconds);
            measured.peakKiB = std::max(measured.peakKiB, cost.peakKiB);
            return true;
        };
        for (unsigned i = 0; i < settings_.repeat; ++i) {
            if (!take(jobCommand, row.jobCost, jobTimes) ||
                !take(baseCommand, row.baseCost, baseTimes) ||
                (!fairCommand.empty() && !take(fairCommand, row.fairCost, fairTimes))) {
                return false;
            }
        }
        row.jobCost.seconds = median(jobTimes);
        row.baseCost.seconds = median(baseTimes);
        if (!fairTimes.empty()) row.fairCost.seconds = median(fairTimes);
        rows_.push_back(row);
        printRow(row);
        return true;
    }

    // Sorts its own copy. An even count takes the mean of the middle two: 1, 2, 3 and 10 give 2.5.
    // The list must not be empty, which parseArguments ensures by refusing 0 repeats.
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle]
                                      : (values[middle - 1] + values[middle]) / 2.0;
    }

    void printRow(const Row& row) {
        if (!headerPrinted_) {
            std::printf("%-24s %-22s %9s %9s %7s %9s %7s %9s %9s\n", "job", "size", "job s",
                        "base s", "ratio", "fair s", "ratio", "job MiB", "base MiB");
            headerPrinted_ = true;
        }
        const std::string fairSeconds = row.hasFair() ? fixed(row.fairCost.seconds, 3) : "-";
        const std::string fairRatio = row.hasFair() ? fixed(row.fairRatio(), 2) : "-";
        std::printf("%-24s %-22s %9.3f %9.3f %7.2f %9s %7s %9s %9s\n", row.job.c_str(),
                    row.size.c_str(), row.jobCost.seconds, row.baseCost.seconds, row.ratio(),
                    fairSeconds.c_str(), fairRatio.c_str(), mebibytes(row.jobCost.peakKiB).c_str(),
                    mebibytes(row.baseCost.peakKiB).c_str());
        std::fflush(stdout);
    }

    // Gives the first match, or null when there is none. The pointer leads into rows_ and is good
    // only until the next measure adds a row, so it is used after the measuring of a group is
    // over. Callers dereference it unchecked because they ask only for sizes noted after their
    // rows were stored.
    const Row* find(const std::string& job, const std::string& size) const {
        for (const Row& row : rows_) {
            if (row.job == job && row.size == size) return &row;
        }
        return nullptr;
    }

    // Reading a catalogue: the probe loads the stand-in pricing library,
    // which reads the whole file at its first call; the baseline reads the
    // file's lines. The small one is the catalogue of the add job below.
    bool catalogueRuns() {
        // The larger one must stay last: catalogueSize_ and lookupCatalogues_.back() are taken to
        // be the largest catalogue.
        const struct {
            std::size_t machines;
            std::size_t features;
        } catalogues[] = {{1000, 8}, {scaled(100000), 9}};
        for (const auto& c : catalogues) {
            GeneratorSettings settings;
            // One system is enough here, since the number of catalogue rows depends on machines
            // and features and not on the order.
            settings.systems = 1;
            settings.machines = c.machines;
            settings.featuresPerMachine = c.features;
            // The folder is named after the row count: 1000 machines of 8 features give 1000 x 9 +
            // 1 = 9001.
            const std::string folder =
                folderFor("catalogue-" + std::to_string(c.machines * (c.features + 1) + 1));
            if (!generate(settings, folder)) return false;
            const std::string catalogue = folder + "/prices.csv";
            lookupCatalogues_.push_back({catalogue, c.machines, c.features});
            catalogueSize_ = grouped(counts_.catalogueRows) + " rows";
            if (!measure("catalogue read", catalogueSize_,
                         {settings_.build + "/bench/rovezizi-bench-catalogue",
                          settings_.build + "/bin/HWMA_XQR_APIS.so"},
                         {baseline(), "read", catalogue}, environmentFor(catalogue))) {
                return false;
            }
        }
        return true;
    }

    // The add job and the eligibility check on the same files: 100 records
    // a system, 10 of them priced products, machines of 8 features from a
    // pool of 1,000 (a catalogue of 9,001 rows whatever the size). The
    // check's export is called alone, as the configurator calls it; the host
    // program's check calls it and then reads the file again to say which
    // rule decided, so its baseline reads the file twice.
    bool addAndCheckRuns() {
        for (const std::size_t records : {scaled(10000), scaled(100000), scaled(1000000)}) {
            GeneratorSettings settings;
            settings.systems = records / 100;
            settings.productsPerSystem = 10;
            settings.featuresPerMachine = 8;
            settings.machines = 1000;
            settings.records = records;
            const std::string folder = folderFor("add-" + std::to_string(records));
            if (!generate(settings, folder)) return false;
            const std::string config = folder + "/config.rpt";
            const std::string size = grouped(counts_.records) + " records";
            const auto environment = environmentFor(folder + "/prices.csv");
            // The job's output made once beforehand, untimed, for the fair
            // baseline to copy.
            const std::string reference = folder + "/reference.rpt";
            ChildCost setup;
            if (!runOnce({host(), "add", config, reference}, environment, setup)) return false;
            if (!measure("addHWMA_Prices", size, {host(), "add", config, folder + "/priced.rpt"},
                         {baseline(), "copy", config, folder + "/copied.rpt"}, environment,
                         {baseline(), "stream", reference, folder + "/copied.rpt"}) ||
                !measure("containsHWMA_Data", size, {checkProbe(), library(), config},
                         {baseline(), "read", config}, environment) ||
                !measure(kHostCheck, size, {host(), "check", config},
                         {baseline(), "read", config, "read", config}, environment)) {
                return false;
            }
            addSizes_.push_back(size);
            for (const char* output : {"/priced.rpt", "/copied.rpt", "/reference.rpt"}) {
                std::remove((folder + output).c_str());
            }
        }
        return true;
    }

    // The two quote jobs on each shape: its priced products a system and
    // features a machine, 20 filler records a system.
    bool updateRuns() {
        for (const QuoteShape& shape : allQuoteShapes()) {
            if (!settings_.runsShape(shape.name)) continue;
            for (const std::size_t systems : shape.systems) {
                if (!updateRun(shape, scaled(systems))) return false;
            }
        }
        // Comes after the last quote row, so that the memory table does not break up the table of
        // times.
        if (!quoteRuns_.empty()) printQuoteMemory();
        return true;
    }

    bool updateRun(const QuoteShape& shape, std::size_t systems) {
        GeneratorSettings settings;
        settings.systems = systems;
        settings.productsPerSystem = shape.products;
        settings.featuresPerMachine = shape.features;
        settings.fillerPerSystem = 20;
        const std::string folder =
            folderFor("update-" + std::string(shape.name) + "-" + std::to_string(systems));
        if (!generate(settings, folder)) return false;
        const std::string config = folder + "/config.rpt";
        const std::string quote = folder + "/quote.txt";
        const std::string priced = folder + "/priced.rpt";
        const auto environment = environmentFor(folder + "/prices.csv");
        // The priced file and the updated quote made once beforehand,
        // untimed: the update's input, and the bytes the fair baselines write.
        const std::string reference = folder + "/reference.txt";
        ChildCost setup;
        if (!runOnce({host(), "add", config, priced}, environment, setup) ||
            !runOnce({host(), "update", quote, priced, reference}, environment, setup)) {
            return false;
        }
        const std::string size = grouped(systems) + " systems, " + shape.name;
        if (!measure("updateWithHWMA_Prices2", size,
                     {host(), "update", quote, priced, folder + "/updated.txt"},
                     {baseline(), "read", priced, "copy", quote, folder + "/copied.txt"},
                     environment,
                     {baseline(), "read", priced, "stream", reference, folder + "/copied.txt"}) ||
            !measure("updateWithHWMA_Prices", size,
                     {host(), "price", quote, config, folder + "/updated.txt"},
                     {baseline(), "copy", config, folder + "/copied.rpt$$$", "read",
                      folder + "/copied.rpt$$$", "copy", quote, folder + "/copied.txt"},
                     environment,
                     {baseline(), "read", config, "stream", priced, folder + "/copied.rpt$$$",
                      "stream", reference, folder + "/copied.txt"})) {
            return false;
        }
        if (std::string(shape.name) == kMemoryShape &&
            !memoryShapeRuns(folder, quote, priced, size, environment)) {
            return false;
        }
        quoteRuns_.push_back({shape.name, systems, size, fileMiB(quote), fileMiB(priced)});
        for (const char* output : {"/updated.txt", "/copied.txt", "/copied.rpt$$$",
                                   "/config.rpt$$$", "/reference.txt", "/report.json"}) {
            std::remove((folder + output).c_str());
        }
        return true;
    }

    // On the orders the memory target is about: the price report, against
    // the same baseline as the update, and the update with the log on.
    bool memoryShapeRuns(const std::string& folder, const std::string& quote,
                         const std::string& priced, const std::string& size,
                         const std::vector<std::string>& environment) {
        return measure(kReportJson, size,
                       {host(), "report", priced, "--format", "json", "--output",
                        folder + "/report.json"},
                       {baseline(), "read", priced, "copy", quote, folder + "/copied.txt"},
                       environment) &&
               loggedUpdateRun(folder, quote, priced, size, environment);
    }

    // The update with the log on, its log written in the order's folder,
    // taking turns with the same update with the log off; the log goes
    // afterwards.
    bool loggedUpdateRun(const std::string& folder, const std::string& quote,
                         const std::string& priced, const std::string& size,
                         const std::vector<std::string>& environment) {
        const std::string registry = settings_.work + "/log-on.reg";
        std::ofstream(registry) << "REGEDIT4\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\"
                                   "VARNOK]\n\"LOGGING\"=\"ON\"\n";
        const std::vector<std::string> update = {absolute(host()), "update", absolute(quote),
                                                 absolute(priced),
                                                 absolute(folder) + "/updated.txt"};
        std::vector<std::string> logged = {"/usr/bin/env", "-C", folder,
                                           "ROVEZIZI_REGISTRY=" + absolute(registry)};
        logged.insert(logged.end(), update.begin(), update.end());
        const bool measured = measure(kLoggedUpdate, size, logged, update, environment);
        std::remove((folder + "/rovezizi.log").c_str());
        return measured;
    }

    // `path` from the root, for a command run in another folder.
    static std::string absolute(const std::string& path) {
        char* const real = realpath(path.c_str(), nullptr);
        if (real == nullptr) return path;
        std::string whole = real;
        std::free(real);
        return whole;
    }

    // Gives 0 when the file's size cannot be found out.
    static double fileMiB(const std::string& name) {
        struct stat status {};
        if (stat(name.c_str(), &status) != 0) return 0.0;
        return static_cast<double>(status.st_size) / (1024.0 * 1024.0);
    }

    // The limit of the update's peak memory for a quote of `quoteMiB`.
    static double memoryLimitMiB(double quoteMiB) { return 3.0 * quoteMiB + 8.0; }

    // Shows the limit beside the figures of every shape, although only the shape of the memory
    // target is judged by it later.
    void printQuoteMemory() {
        std::printf("\n%-24s %-22s %9s %9s %9s %9s %9s\n", "peak memory of", "size", "quote MiB",
                    "priced", "job MiB", "per MiB", "limit");
        for (const QuoteRun& run : quoteRuns_) {
            for (const char* job : {"updateWithHWMA_Prices2", "updateWithHWMA_Prices"}) {
                const double peak =
                    static_cast<double>(find(job, run.size)->jobCost.peakKiB) / 1024.0;
                std::printf("%-24s %-22s %9.1f %9.1f %9.1f %9.2f %9.1f\n", job, run.size.c_str(),
                            run.quoteMiB, run.pricedMiB, peak, peak / run.quoteMiB,
                            memoryLimitMiB(run.quoteMiB));
            }
        }
        std::fflush(stdout);
    }

    // Lookups in catalogues from 1,000 to 1,000,000 rows, in this process.
    bool lookupRuns() {
        std::printf("\n%-16s %26s %26s\n", "", "same 16 machines", "machines drawn from all");
        std::printf("%-16s %12s %13s %12s %13s\n", "catalogue rows", "product ns", "features ns",
                    "product ns", "features ns");
        // With 9 features these make 1,001, 10,001 and 100,001 rows, in quick runs too. The order
        // must rise, since the target compares the first catalogue with the last.
        const struct { std::size_t machines; } sizes[] = {{100}, {1000}, {10000}};
        std::vector<LookupCatalogue> catalogues;
        for (const auto& s : sizes) {
            GeneratorSettings settings;
            settings.systems = 1;
            settings.machines = s.machines;
            settings.featuresPerMachine = 9;
            const std::string folder = folderFor("lookup-" + std::to_string(s.machines));
            if (!generate(settings, folder)) return false;
            catalogues.push_back({folder + "/prices.csv", s.machines, 9});
        }
        // The largest catalogue of the catalogue runs, when they ran.
        if (!lookupCatalogues_.empty()) catalogues.push_back(lookupCatalogues_.back());
        for (const LookupCatalogue& catalogue : catalogues) {
            LookupTimes times;
            // The 1 is the seed and must equal the default in GeneratorSettings, which generate is
            // called with here; another seed would ask for machines the catalogue does not hold.
            // At 400000 calls, each of the 16 repeated machines is asked for 25000 times per kind
            // of call.
            if (!timeLookups(catalogue.file, 1, catalogue.machines, catalogue.features, 400000,
                             times, problem_)) {
                return false;
            }
            lookups_.push_back(times);
            std::printf("%-16s %12.0f %13.0f %12.0f %13.0f\n", grouped(times.rows).c_str(),
                        times.productWarm, times.featureListWarm, times.productCold,
                        times.featureListCold);
        }
        std::fflush(stdout);
        return true;
    }

    // An empty list means that its group did not run, and its targets are then left out instead of
    // counting as missed. Returns true even when targets are missed, so the exit status tells only
    // whether the benchmark could be carried out.
    bool report() {
        std::vector<Verdict> verdicts;
        if (!addSizes_.empty()) addVerdicts(verdicts);
        if (!quoteRuns_.empty()) quoteVerdicts(verdicts);
        if (!catalogueSize_.empty()) catalogueVerdicts(verdicts);
        if (!lookups_.empty()) lookupVerdicts(verdicts);

        std::printf("\ntargets%s:\n",
                    settings_.quick ? " (quick run: judged on smaller sizes)" : "");
        bool all = true;
        for (const Verdict& verdict : verdicts) {
            std::printf("  %-4s %-72s %s\n", verdict.met ? "met" : "MISS", verdict.target.c_str(),
                        verdict.figure.c_str());
            all = all && verdict.met;
        }
        std::printf("%s\n", all ? "every target met" : "some targets missed");
        return true;
    }

    void addVerdicts(std::vector<Verdict>& verdicts) const {
        const Row* addLarge = find("addHWMA_Prices", addSizes_.back());
        verdicts.push_back({"addHWMA_Prices, " + addLarge->size + ": at most 1.5 x fair baseline",
                            fixed(addLarge->fairRatio(), 2) + " x", addLarge->fairRatio() <= 1.5});
        verdicts.push_back(flatMemoryVerdict("addHWMA_Prices"));
        const Row* checkLarge = find("containsHWMA_Data", addSizes_.back());
        verdicts.push_back({"containsHWMA_Data, " + checkLarge->size +
                                ": at most 1.0 x a baseline that only reads",
                            fixed(checkLarge->ratio(), 2) + " x", checkLarge->ratio() <= 1.0});
        verdicts.push_back(flatMemoryVerdict(kHostCheck));
    }

    // The peak memory of `job` at the largest add and check size against the
    // smallest: flat when within 2 MB.
    Verdict flatMemoryVerdict(const std::string& job) const {
        const Row* large = find(job, addSizes_.back());
        const Row* small = find(job, addSizes_.front());
        const long growth = large->jobCost.peakKiB - small->jobCost.peakKiB;
        return {job + ": peak memory at " + large->size + " within 2 MB of " + small->size,
                mebibytes(large->jobCost.peakKiB) + " MiB vs " + mebibytes(small->jobCost.peakKiB) +
                    " MiB",
                std::labs(growth) <= 2048};
    }

    void quoteVerdicts(std::vector<Verdict>& verdicts) const {
        for (const char* job : {"updateWithHWMA_Prices2", "updateWithHWMA_Prices"}) {
            verdicts.push_back(fairRatioVerdict(job));
            for (const QuoteShape& shape : allQuoteShapes()) growthVerdict(job, shape, verdicts);
        }
        quoteMemoryVerdict(verdicts);
        reportVerdicts(verdicts);
        loggedUpdateVerdict(verdicts);
    }

    // `job` at every size and shape: at most 2 x the fair baseline.
    Verdict fairRatioVerdict(const char* job) const {
        double worst = 0.0;
        for (const QuoteRun& run : quoteRuns_)
            worst = std::max(worst, find(job, run.size)->fairRatio());
        return {std::string(job) + ": at most 2 x fair baseline at every size and shape",
                "at most " + fixed(worst, 2) + " x", worst <= 2.0};
    }

    // How the time of `job` grows from the first to the last size of
    // `shape` run: at most as the systems do, with 1/8 to spare. No verdict
    // for a shape run at one size or none.
    void growthVerdict(const char* job, const QuoteShape& shape,
                       std::vector<Verdict>& verdicts) const {
        const QuoteRun* first = nullptr;
        const QuoteRun* last = nullptr;
        for (const QuoteRun& run : quoteRuns_) {
            if (run.shape != shape.name) continue;
            if (first == nullptr) first = &run;
            last = &run;
        }
        if (first == nullptr || first == last) return;
        const double growth =
            find(job, last->size)->jobCost.seconds / find(job, first->size)->jobCost.seconds;
        const double allowed = 18.0 * static_cast<double>(last->systems) /
                               (16.0 * static_cast<double>(first->systems));
        verdicts.push_back({std::string(job) + ", " + shape.name + ": " + grouped(last->systems) +
                                " systems at most " + fixed(allowed, 0) + " x " +
                                grouped(first->systems),
                            fixed(growth, 1) + " x", growth <= allowed});
    }

    // The peak memory of both quote jobs at every size of the memory shape:
    // within the limit for its quote. No verdict when that shape did not run.
    void quoteMemoryVerdict(std::vector<Verdict>& verdicts) const {
        double worstShare = 0.0;
        bool memoryMet = true;
        bool judged = false;
        for (const QuoteRun& run : quoteRuns_) {
            if (run.shape != kMemoryShape) continue;
            for (const char* job : {"updateWithHWMA_Prices2", "updateWithHWMA_Prices"}) {
                const double peak =
                    static_cast<double>(find(job, run.size)->jobCost.peakKiB) / 1024.0;
                worstShare = std::max(worstShare, peak / memoryLimitMiB(run.quoteMiB));
                memoryMet = memoryMet && peak <= memoryLimitMiB(run.quoteMiB);
                judged = true;
            }
        }
        if (!judged) return;
        verdicts.push_back({std::string("quote jobs, ") + kMemoryShape +
                                ": peak memory at most 3 x the quote + 8 MiB at every size",
                            "at most " + fixed(worstShare * 100.0, 0) + " % of it", memoryMet});
    }

    // The largest order of the memory shape that ran, or nullptr.
    const QuoteRun* largestMemoryRun() const {
        const QuoteRun* largest = nullptr;
        for (const QuoteRun& run : quoteRuns_) {
            if (run.shape == kMemoryShape) largest = &run;
        }
        return largest;
    }

    // The update with the log on at the largest order of the memory shape:
    // at most 2 x the time and 1.5 x the memory of the update with it off.
    void loggedUpdateVerdict(std::vector<Verdict>& verdicts) const {
        const QuoteRun* largest = largestMemoryRun();
        if (largest == nullptr) return;
        const Row* logged = find(kLoggedUpdate, largest->size);
        const double memory = static_cast<double>(logged->jobCost.peakKiB) /
                              static_cast<double>(logged->baseCost.peakKiB);
        verdicts.push_back({std::string(kLoggedUpdate) + ", " + largest->size +
                                ": at most 2 x the time and 1.5 x the memory of the log off",
                            fixed(logged->ratio(), 2) + " x, " + fixed(memory, 2) + " x",
                            logged->ratio() <= 2.0 && memory <= 1.5});
    }

    // The price report at the largest order of the memory shape: at most 1.5
    // x the update's time, and the update's memory limit.
    void reportVerdicts(std::vector<Verdict>& verdicts) const {
        const QuoteRun* largest = largestMemoryRun();
        if (largest == nullptr) return;
        const Row* report = find(kReportJson, largest->size);
        const Row* update = find("updateWithHWMA_Prices2", largest->size);
        const double times = report->jobCost.seconds / update->jobCost.seconds;
        verdicts.push_back({std::string(kReportJson) + ", " + largest->size +
                                ": at most 1.5 x updateWithHWMA_Prices2",
                            fixed(times, 2) + " x", times <= 1.5});
        const double peak = static_cast<double>(report->jobCost.peakKiB) / 1024.0;
        verdicts.push_back(
            {std::string(kReportJson) + ", " + largest->size +
                 ": peak memory at most 3 x the quote + 8 MiB",
             fixed(peak, 1) + " of " + fixed(memoryLimitMiB(largest->quoteMiB), 1) + " MiB",
             peak <= memoryLimitMiB(largest->quoteMiB)});
    }

    void catalogueVerdicts(std::vector<Verdict>& verdicts) const {
        const Row* catalogue = find("catalogue read", catalogueSize_);
        verdicts.push_back(
            {"catalogue read, " + catalogue->size + ": at most 3 x reading its lines",
             fixed(catalogue->ratio(), 2) + " x", catalogue->ratio() <= 3.0});
    }

    // Compares the smallest catalogue timed with the largest, which has about 100,000 rows when
    // the catalogue group did not run before. The larger growth of the two kinds of call decides.
    void lookupVerdicts(std::vector<Verdict>& verdicts) const {
        const LookupTimes& fewest = lookups_.front();
        const LookupTimes& most = lookups_.back();
        // The work of a lookup does not grow with the catalogue; what the
        // machines drawn from all add is the memory latency of a larger table.
        const double lookupGrowth = std::max(most.productWarm / fewest.productWarm,
                                             most.featureListWarm / fewest.featureListWarm);
        verdicts.push_back({"catalogue lookups: constant time, " + grouped(most.rows) +
                                " rows at most 1.5 x " + grouped(fewest.rows) + " rows",
                            fixed(lookupGrowth, 2) + " x", lookupGrowth <= 1.5});
    }

    struct LookupCatalogue {
        std::string file;
        std::size_t machines;
        std::size_t features;
    };

    Settings settings_;
    // Written by whichever step fails first and read by main once run has given false.
    std::string problem_;
    // The counts of the order generated last, not a sum over the orders.
    GeneratedCounts counts_;
    std::vector<Row> rows_;
    std::vector<std::string> addSizes_;
    std::vector<QuoteRun> quoteRuns_;
    // Size text of the catalogue measured last; empty as long as none was, which the report takes
    // as the sign that the group did not run.
    std::string catalogueSize_;
    // Filled by the catalogue group and read by the lookup group, whose files must therefore still
    // be in the work folder.
    std::vector<LookupCatalogue> lookupCatalogues_;
    std::vector<LookupTimes> lookups_;
    bool headerPrinted_ = false;

public:
    const std::string& problem() const { return problem_; }
};

// Gives false for an unknown option, for one whose value is missing at the end, and when --build
// or --work was not given. An option given twice takes its last value.
bool parseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--quick") {
            settings.quick = true;
        } else if (option == "--build" && i + 1 < argc) {
            settings.build = argv[++i];
        } else if (option == "--work" && i + 1 < argc) {
            settings.work = argv[++i];
        } else if (option == "--only" && i + 1 < argc) {
            if (!splitList(argv[++i], {"catalogue", "add", "quote", "lookup"}, settings.groups)) {
                return false;
            }
        } else if (option == "--shapes" && i + 1 < argc) {
            if (!splitList(argv[++i], {"4x8", "10x10", "20x20"}, settings.shapes)) return false;
        } else if (option == "--repeat" && i + 1 < argc) {
            // Text that is no number reads as 0, which the last check refuses.
            settings.repeat = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            return false;
        }
    }
    return !settings.build.empty() && !settings.work.empty() && settings.repeat > 0;
}

}  // namespace
}  // namespace rovezizi::bench

// Exit status 2 stands for arguments that cannot be used, 1 for a benchmark that broke off, and 0
// for one that ran to its report, whatever the targets say.
int main(int argc, char** argv) {
    rovezizi::bench::Settings settings;
    if (!rovezizi::bench::parseArguments(argc, argv, settings)) {
        std::fputs(rovezizi::bench::kUsage, stderr);
        return 2;
    }
    rovezizi::bench::MacroBench bench(settings);
    if (!bench.run()) {
        std::fprintf(stderr, "rovezizi-bench-macro: %s\n", bench.problem().c_str());
        return 1;
    }
    return 0;
}
