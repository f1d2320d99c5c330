/*
 * Writes the three inputs of a benchmark: a price catalogue, a configuration report file and the
 * text quote that goes with it. After the settings are checked, the catalogue lists a pool of
 * machines, the configuration draws its systems from the same pool, and the quote prints what the
 * configuration pass gathered in a QuoteBody. Machines are rebuilt from seed and index wherever
 * they are needed, so catalogue and order agree without sharing a list. The order's other random
 * values come from one generator, so adding or moving a draw changes what follows it.
 */
#include "InputGenerator.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace rovezizi::bench {
namespace {

// The country, the code and the two levels go into the order's records and into the catalogue rows
// alike, so both must take them from here.
constexpr const char* kCountry = kGeneratedCountry;
constexpr const char* kLanguage = kGeneratedLanguage;
constexpr const char* kPbCode = kGeneratedPbCode;
constexpr const char* kHwmaLevel = kGeneratedHwmaLevel;
constexpr const char* kWsuLevel = kGeneratedWsuLevel;
constexpr std::size_t kDefaultMachinePool = 1000;
// Feature codes are distinct four-digit numbers at steps of at least 9.
constexpr std::size_t kMostFeatures = 999;

// SplitMix64: a generator whose sequence is fixed by its seed on every
// platform and standard library (the distributions of <random> are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Advances the state by a fixed step and returns a scrambled copy of it. The state itself is
    // not scrambled, so a seed of 0 works like any other.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from `low` to `high`, both included.
    std::uint64_t between(std::uint64_t low, std::uint64_t high) {
        // `low` must not exceed `high`, and the range must not span all 64-bit values, since the
        // divisor would wrap to 0. With 1 and 4 the remainder is 0 to 3 and the result 1 to 4.
        return low + next() % (high - low + 1);
    }

private:
    std::uint64_t state_;
};

// ---- Lines laid out column by column --------------------------------------

std::string blankLine(const char* type, std::size_t length) {
    std::string line(length, ' ');
    line.replace(0, 2, type);
    return line;
}

// Columns count from 0, so the type fills 0 and 1 and the first field starts at 2. Text that runs
// past the end lengthens the line, which makes a record's given length a minimum; otherwise only
// the text's own columns are overwritten.
void put(std::string& line, std::size_t column, const std::string& text) {
    if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
    line.replace(column, text.size(), text);
}

// A text at a column of a record.
struct Field {
    std::size_t column;
    std::string text;
};

// A record of `type`, `length` columns long, with `fields` put in order.
std::string laidOut(const char* type, std::size_t length, std::initializer_list<Field> fields) {
    std::string line = blankLine(type, length);
    for (const Field& field : fields) put(line, field.column, field.text);
    return line;
}

// `value` right-justified in `width` characters of `fill`.
std::string number(std::uint64_t value, std::size_t width, char fill = ' ') {
    std::string digits = std::to_string(value);
    // Keeps the last digits of a value that is too wide: 12345 in 4 columns becomes 2345, while 7
    // filled with '0' becomes 0007. Without the cut, the padding width below would wrap around.
    if (digits.size() > width) digits.erase(0, digits.size() - width);
    return std::string(width - digits.size(), fill) + digits;
}

// Cuts or pads to exactly `width` characters, which keeps the fields after it in their columns.
std::string leftIn(const std::string& text, std::size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

// The 12 counts the characters before the content: two of type, four of length, three of "001" and
// three of tag. The length therefore covers the whole line: the content "note=rack^" has 10
// characters and gives 0022.
std::string textLine(const char* tag, const std::string& content) {
    return "06" + number(12 + content.size(), 4, '0') + "001" + leftIn(tag, 3) + content;
}

// The longest word has 7 letters, so the fields of 7 and 11 columns that take a single word do not
// cut it.
const char* const kWords[] = {"rack",    "cable", "north", "spare", "frame",  "power",
                              "cooling", "desk",  "site",  "floor", "module", "panel"};

std::string words(Random& random, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) text += ' ';
        text += kWords[random.next() % (sizeof kWords / sizeof kWords[0])];
    }
    return text;
}

const char kBase36[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// ---- Filler records: kinds the jobs copy without reading ------------------

std::string entryRecord(const char* type, std::size_t header, std::size_t width,
                        std::size_t entries, Random& random) {
    std::string line = blankLine(type, header);
    put(line, 2, number(random.between(1000, 9999), 4));
    for (std::size_t i = 0; i < entries; ++i) {
        std::string entry = leftIn(std::to_string(random.between(1000, 9999)), 7) +
                            number(random.between(1, 99), 5);
        // The two numbers take 7 and 5 columns, so a `width` below 12 would cut the second one. A
        // larger width leaves blanks behind them, one for 13 and 18 for 30.
        entry.resize(width, ' ');
        line += entry;
    }
    return line;
}

using FillerKind = std::function<std::string(Random&)>;

// Items of a record of type 78: a word and a quantity each.
std::string itemRecord(Random& r) {
    // The "011" fills columns 16 to 18, so the items begin at column 19. Each takes 16 columns,
    // and three of them make a record of 67.
    std::string line = laidOut("78", 19, {{2, "11"}, {16, "011"}});
    const std::size_t entries = r.between(1, 4);
    for (std::size_t i = 0; i < entries; ++i) {
        line += leftIn(words(r, 1), 11) + number(r.between(1, 99), 5);
    }
    return line;
}

// Each kind draws its random parts in the order they are written: a braced
// list is evaluated from left to right.
const std::vector<FillerKind>& fillerKinds() {
    // Built once, on the first call. A kind is picked by its position in this list, so adding,
    // removing or reordering entries changes the records that a seed gives.
    static const std::vector<FillerKind> kinds = {
        [](Random& r) {
            return laidOut("05", 76, {{11, "0"}, {12, "P"}, {16, leftIn(words(r, 5), 60)}});
        },
        [](Random& r) { return textLine("EMA", "note=" + words(r, 3) + "^"); },
        [](Random& r) { return textLine("TXT", words(r, 6)); },
        [](Random& r) {
            return laidOut("10", 85, {{2, number(r.between(1, 999), 3)}, {5, words(r, 4)}});
        },
        [](Random& r) { return entryRecord("19", 17, 13, r.between(1, 6), r); },
        [](Random& r) {
            return entryRecord(r.next() % 2 != 0 ? "25" : "26", 15, 12, r.between(1, 6), r);
        },
        [](Random& r) { return entryRecord("38", 35, 13, r.between(1, 6), r); },
        [](Random& r) { return entryRecord("47", 14, 12, r.between(1, 6), r); },
        [](Random& r) { return entryRecord("50", 10, 13, r.between(1, 6), r); },
        [](Random& r) {
            return laidOut("54", 111, {{2, number(r.between(1, 999999), 6)}, {8, "I"}});
        },
        [](Random& r) {
            return laidOut("55", 83, {{2, number(r.between(1, 999999), 6)}, {8, "R"}});
        },
        [](Random& r) { return entryRecord("56", 14, 30, r.between(1, 3), r); },
        [](Random&) { return blankLine("59", 49); },
        itemRecord,
        // A pricing switch that is off: it leaves pricing as it was.
        [](Random& r) {
            return laidOut("95", 186, {{61, r.next() % 2 != 0 ? "0" : " "}});
        },
        [](Random& r) {
            return laidOut("96", 110, {{2, leftIn(words(r, 1), 7)}, {50, words(r, 3)}});
        },
        [](Random& r) {
            return laidOut("97", 34, {{20, "011"}, {23, number(r.between(1, 99999), 11)}});
        },
        [](Random& r) { return "98" + number(r.between(1, 99999), 5); },
        [](Random& r) { return "99" + number(r.between(1, 999), 10); },
    };
    return kinds;
}

// ---- The text quote ------------------------------------------------------

// Cents as the quote prints them: "." between digit groups, "," before the
// cents.
std::string euros(std::int64_t cents) {
    const bool negative = cents < 0;
    // The digits are grouped without their sign, which is put back in front at the end.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -cents : cents);
    std::string whole = std::to_string(magnitude / 100);
    // Works from the right, so a dot already inserted does not shift the positions still to come.
    // For -123456789 the whole part 1234567 becomes 1234.567 and then 1.234.567, and the result is
    // -1.234.567,89.
    for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ".");
    return (negative ? "-" : "") + whole + "," + number(magnitude % 100, 2, '0');
}

std::string amountLine(const std::string& label, std::int64_t cents) {
    char line[128];
    // The label is padded to 40 columns and the amount ends at 58, which lines the amounts up; a
    // longer label would push its amount to the right.
    std::snprintf(line, sizeof line, "%-40s%18s EUR", label.c_str(), euros(cents).c_str());
    return line;
}

const std::string kSeparator = "  ____________________________________";

// The summary block of the overall summary or of one system.
void summaryLines(std::vector<std::string>& lines, std::int64_t hardware, std::int64_t services) {
    const std::int64_t total = hardware + services;
    // Whole cents, rounded toward zero: a total of 1234567 gives a discount of 123456 and a net of
    // 1111111. The overall summary takes its tenth from the sums, so its discount can differ by
    // some cents from the systems' discounts added up.
    const std::int64_t discount = total / 10;
    lines.push_back("Service Section Totals                          One-time charge");
    lines.push_back(amountLine("  Hardware", hardware));
    lines.push_back(amountLine("  Services", services));
    lines.push_back(kSeparator);
    lines.push_back(amountLine("Purchase  Total", total));
    lines.push_back(amountLine("  Discount", -discount));
    lines.push_back(kSeparator);
    lines.push_back("Net Charges");
    lines.push_back(amountLine("Purchase  Total", total - discount));
    lines.push_back("");
    lines.push_back("Overall System Order");
    lines.push_back(kSeparator);
    lines.push_back(amountLine("Purchase  Order value", total - discount));
    lines.push_back("");
}

// A text file that counts its lines and reports trouble once, at the end. After a failed open or
// write the stream drops further lines, but they are still counted, so the count holds only once
// `close` has given true.
class OutputFile {
public:
    // Binary mode keeps the line end a single byte on platforms that would otherwise translate it.
    explicit OutputFile(const std::string& name) : name_(name), out_(name, std::ios::binary) {}

    void line(const std::string& text) {
        out_ << text << '\n';
        ++lines_;
    }
    std::size_t lines() const { return lines_; }

    bool close(std::string& problem) {
        // Closing writes out what is still buffered, so the test must follow it to notice a
        // failure of that last write.
        out_.close();
        if (out_.fail()) {
            problem = "cannot write " + name_;
            return false;
        }
        return true;
    }

private:
    std::string name_;
    std::ofstream out_;
    std::size_t lines_ = 0;
};

// The number of machines that the catalogue lists and the order draws from; both must ask here, or
// a system could name a machine that has no rows. A setting other than 0 is taken as it is;
// otherwise 20 systems give 20 machines and 5000 give 1000. The default is at least 1, because the
// result serves as a divisor.
std::size_t machinePool(const GeneratorSettings& settings) {
    if (settings.machines != 0) return settings.machines;
    return settings.systems < kDefaultMachinePool ? std::max<std::size_t>(settings.systems, 1)
                                                  : kDefaultMachinePool;
}

std::string headerLine() {
    std::string line = blankLine("00", 311);
    put(line, 2, " 1");
    put(line, 4, "20261201");
    put(line, 12, kPbCode);
    put(line, 38, "01");
    put(line, 41, "Generated order for the benchmarks");
    put(line, 93, "20261222");
    put(line, 140, kCountry);
    put(line, 142, kLanguage);
    put(line, 165, "00");
    return line;
}

std::string systemLine(std::size_t systemNumber, const GeneratedMachine& machine) {
    std::string line = blankLine("07", 85);
    put(line, 2, "  1");
    // The name is held to columns 5 to 44 and so stays clear of the machine type at 53.
    put(line, 5, leftIn("Generated system " + std::to_string(systemNumber), 40));
    put(line, 53, machine.type);
    put(line, 57, machine.model);
    return line;
}

std::string machineLine(const GeneratedMachine& machine,
                        const std::vector<std::uint64_t>& quantities) {
    // The machine's own part ends with its quantity in columns 10 to 14. Each feature then adds 12
    // columns, so the second one begins at 27. `quantities` must hold an entry for each feature,
    // at the same index.
    std::string line = blankLine("08", 15);
    put(line, 2, machine.type);
    put(line, 7, machine.model);
    put(line, 10, number(1, 5));
    for (std::size_t f = 0; f < machine.features.size(); ++f) {
        line += leftIn(machine.features[f], 7) + number(quantities[f], 5);
    }
    return line;
}

std::string switchLine() {
    std::string line = blankLine("95", 186);
    put(line, 2, "SRV1");
    put(line, 6, "001");
    // This column is what tells the record from the filler of the same type, which holds 0 or a
    // blank here.
    put(line, 61, "1");
    return line;
}

// The group text that gives the system its quantity.
std::string groupText(std::size_t systemNumber, std::uint64_t quantity) {
    const std::string name = "SYS" + std::to_string(systemNumber);
    const std::string digits = std::to_string(quantity);
    // The name and the quantity each follow their own length in three digits. System 12 with
    // quantity 3 gives "GROUP002" + "005" + "SYS12" + "001" + "3".
    return "GROUP002" + number(name.size(), 3, '0') + name + number(digits.size(), 3, '0') + digits;
}

// The reason `settings` cannot make a valid order; empty when they can.
std::string settingsProblem(const GeneratorSettings& settings) {
    if (settings.systems == 0) return "an order needs at least one system";
    if (settings.featuresPerMachine > kMostFeatures) {
        return "a machine has at most " + std::to_string(kMostFeatures) + " features";
    }
    const std::size_t fixed = fixedRecordCount(settings);
    // A total of 0 means that none was asked for. One below the fixed count must be refused here,
    // because writeConfiguration subtracts the two as unsigned numbers.
    if (settings.records != 0 && settings.records < fixed) {
        return "at least " + std::to_string(fixed) + " records are needed for " +
               std::to_string(settings.systems) + " systems";
    }
    return std::string();
}

// The catalogue: the currency conventions, then every machine of the pool.
bool writeCatalogue(const GeneratorSettings& settings, const std::string& catalogueName,
                    GeneratedCounts& counts, std::string& problem) {
    OutputFile catalogue(catalogueName);
    catalogue.line("# Generated price catalogue (bench/InputGenerator.cpp), seed " +
                   std::to_string(settings.seed));
    // The decimal comma is quoted because commas separate the fields of a row. Both signs are the
    // ones that `euros` prints.
    catalogue.line(std::string("currency,") + kCountry + ",*,1,EUR,.,\",\"");
    const std::string rowKeys = std::string(kCountry) + "," + kPbCode + ",";
    const std::size_t pool = machinePool(settings);
    for (std::size_t m = 0; m < pool; ++m) {
        // drawSystem rebuilds machines with the same seed and feature count; if either differed,
        // the order would name features and prices other than those listed here.
        const GeneratedMachine machine =
            generatedMachine(settings.seed, m, settings.featuresPerMachine);
        const std::string machineKeys = rowKeys + machine.type + "," + machine.model + ",";
        catalogue.line("product," + machineKeys + kHwmaLevel + "," + kWsuLevel + ",1," +
                       machine.hwma + "," + machine.wsu);
        for (std::size_t f = 0; f < machine.features.size(); ++f) {
            catalogue.line("feature," + machineKeys + machine.features[f] + ",*,1," +
                           machine.featurePrices[f]);
        }
    }
    // Leaves out the comment line but counts the currency row: 10 machines with 5 features each
    // give 1 + 10 * 6 = 61.
    counts.catalogueRows = catalogue.lines() - 1;
    return catalogue.close(problem);
}

// One system of the order as drawn: its machine, quantity, service term,
// feature quantities and the amounts of its price summary.
struct GeneratedSystem {
    std::size_t number;
    GeneratedMachine machine;
    std::uint64_t quantity;
    bool fourYears;
    std::vector<std::uint64_t> featureQuantities;
    // In cents and for a single one of the system; both amounts stay 0 until writeConfiguration
    // draws them.
    std::int64_t hardware = 0;
    std::int64_t services = 0;
};

// Draws system `number`'s machine, quantity, service term and feature
// quantities; its amounts are drawn after its filler.
GeneratedSystem drawSystem(std::size_t number, const GeneratorSettings& settings, Random& random) {
    // The order's generator picks only the index, so several systems may share a machine.
    GeneratedMachine machine = generatedMachine(
        settings.seed, random.next() % machinePool(settings), settings.featuresPerMachine);
    const std::uint64_t quantity = random.between(1, 3);
    const bool fourYears = random.next() % 2 == 0;
    std::vector<std::uint64_t> featureQuantities;
    for (std::size_t f = 0; f < machine.features.size(); ++f) {
        featureQuantities.push_back(random.between(1, 4));
    }
    return {number, std::move(machine), quantity, fourYears, std::move(featureQuantities)};
}

// The records of one system: system, group, machine, pricing switch, its
// priced products, then `filler` records drawn from the filler kinds.
void writeSystemRecords(OutputFile& config, const GeneratedSystem& system,
                        const GeneratorSettings& settings, std::size_t filler, Random& random) {
    const GeneratedMachine& machine = system.machine;
    const std::size_t s = system.number;
    // These four records and the products are what fixedRecordCount counts for a system. A record
    // added here must be added there too, or the file misses the requested total.
    config.line(systemLine(s, machine));
    config.line(textLine("REP", groupText(s, system.quantity)));
    config.line(machineLine(machine, system.featureQuantities));
    config.line(switchLine());
    // The offering, the years in the product text and the service line of the quote all follow
    // `fourYears`: 0022 goes with 4 years, 0021 with 3.
    const std::string offering = system.fourYears ? "5309-M14-0022" : "5309-M14-0021";
    for (std::size_t p = 1; p <= settings.productsPerSystem; ++p) {
        config.line(textLine("EMA", "product=" + machine.type + "-" + machine.model + ";ITEM" +
                                        std::to_string(s) + "-" + std::to_string(p) + ";" +
                                        offering + ";;;1;" + (system.fourYears ? "4" : "3") + ";" +
                                        kHwmaLevel + ";" + kWsuLevel + ";;^"));
    }
    const auto& kinds = fillerKinds();
    // One draw picks the kind, which then makes draws of its own; their number varies, and type 59
    // makes none.
    for (std::size_t k = 0; k < filler; ++k)
        config.line(kinds[random.next() % kinds.size()](random));
}

// The quote's part of one system: its price summary, its hardware
// configuration and its initial service.
void systemQuoteLines(std::vector<std::string>& lines, const GeneratedSystem& system) {
    const GeneratedMachine& machine = system.machine;
    const std::string heading = "System " + std::to_string(system.number);
    // The summary below prices one such system. A quantity above 1 is just noted in the heading
    // and takes effect in the overall sums.
    lines.push_back(
        heading + " Price Summary" +
        (system.quantity > 1 ? "   (quantity " + std::to_string(system.quantity) + ")" : ""));
    lines.push_back("");
    summaryLines(lines, system.hardware, system.services);
    lines.push_back(heading + " Hardware Configuration");
    lines.push_back("");
    lines.push_back("Machine  Model  Feature  Description                          Qty");
    char line[128];
    // Machine and feature lines share their columns: 9 + 16 characters here and 16 blanks + 9
    // below both come before the description, and the quantity ends at 66.
    std::snprintf(line, sizeof line, "%-9s%-16s%-38s%3d", machine.type.c_str(),
                  machine.model.c_str(),
                  ("Generated system " + std::to_string(system.number)).c_str(), 1);
    lines.push_back(line);
    for (std::size_t f = 0; f < machine.features.size(); ++f) {
        std::snprintf(line, sizeof line, "                %-9s%-38s%3u",
                      machine.features[f].c_str(), ("Feature " + machine.features[f]).c_str(),
                      static_cast<unsigned>(system.featureQuantities[f]));
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("Initial Service");
    lines.push_back("Feature  Description                                   Price");
    lines.push_back(std::string(system.fourYears ? "0022" : "0021") + "     Maintenance service, " +
                    (system.fourYears ? "4" : "3") + " years                  N/C");
    lines.push_back("0100     Installation and start-up                     N/C");
    lines.push_back("");
}

// What the configuration report file's pass leaves for the quote: the
// systems' parts of it and the sums of their amounts by quantity.
struct QuoteBody {
    // Held in memory because the overall summary stands ahead of these lines in the quote, while
    // its sums are known only after the last system.
    std::vector<std::string> lines;
    std::int64_t hardwareSum = 0;
    std::int64_t servicesSum = 0;
};

// The configuration report file: header, section, classification, every
// system with its filler, and the closing record. Gathers the quote's body
// on the way, since both come from the same draws.
bool writeConfiguration(const GeneratorSettings& settings, const std::string& configName,
                        GeneratedCounts& counts, QuoteBody& body, std::string& problem) {
    OutputFile config(configName);
    config.line(headerLine());
    config.line(laidOut("01", 85, {{2, "1Generated hardware"}}));
    config.line(laidOut("03", 25, {{2, "0Unclassified"}}));
    // A requested total leaves for filler what the fixed records do not use. The subtraction
    // cannot wrap, since settingsProblem has refused smaller totals.
    const std::size_t fillerTotal = settings.records != 0
                                        ? settings.records - fixedRecordCount(settings)
                                        : settings.fillerPerSystem * settings.systems;
    Random random(settings.seed);
    for (std::size_t s = 1; s <= settings.systems; ++s) {
        GeneratedSystem system = drawSystem(s, settings, random);
        // The remainder goes to the first systems, one record each. With 100 records, 10 systems
        // and 2 products, 36 are filler: six systems get 4 and four get 3, which makes the file
        // exactly 100 records long.
        const std::size_t filler =
            fillerTotal / settings.systems + (s <= fillerTotal % settings.systems ? 1 : 0);
        writeSystemRecords(config, system, settings, filler, random);
        counts.pricedProducts += settings.productsPerSystem;
        // Drawn after the filler, so changing the filler can change the amounts and the systems
        // that follow.
        system.hardware = static_cast<std::int64_t>(random.between(500000, 9000000));
        system.services = static_cast<std::int64_t>(random.between(10000, 500000));
        // A system counts as often as its quantity says: two at 600000 cents add 1200000.
        body.hardwareSum += system.hardware * static_cast<std::int64_t>(system.quantity);
        body.servicesSum += system.services * static_cast<std::int64_t>(system.quantity);
        systemQuoteLines(body.lines, system);
    }
    // Filler may begin with 99 as well; this record is the last line and carries the number of
    // systems.
    config.line("99" + number(settings.systems, 10));
    counts.records = config.lines();
    return config.close(problem);
}

// The text quote: its head, the overall summary of the sums, then each
// system's part.
bool writeQuote(const GeneratorSettings& settings, const std::string& quoteName,
                const QuoteBody& body, GeneratedCounts& counts, std::string& problem) {
    OutputFile quote(quoteName);
    quote.line("                           Q U O T A T I O N");
    quote.line("");
    quote.line("Quote:        BENCH-" + std::to_string(settings.seed) +
               "                        Valid until: 31.01.2027");
    quote.line("Customer:     Generated customer");
    quote.line("");
    quote.line("Overall Summary");
    quote.line("");
    // summaryLines appends to a list, so the overall block is gathered here before it is written.
    std::vector<std::string> overall;
    summaryLines(overall, body.hardwareSum, body.servicesSum);
    for (const std::string& line : overall) quote.line(line);
    for (const std::string& line : body.lines) quote.line(line);
    quote.line("End of quote");
    counts.quoteLines = quote.lines();
    return quote.close(problem);
}

}  // namespace

// The result depends on the arguments alone, not on which machines were made before. `features`
// and `featurePrices` belong together by index.
GeneratedMachine generatedMachine(std::uint64_t seed, std::size_t index, std::size_t featureCount) {
    // The factor keeps neighbouring seeds apart: with a plain sum, seed 1 and index 1 would give
    // the same generator as seed 2 and index 0.
    Random random(seed * 0x100000001B3ull + index);
    GeneratedMachine machine;
    // Type and model together identify a machine. Index 0 gives 1000 and K00, 8999 gives 9999 and
    // K00, and 9000 starts again at 1000 with K01. The pairs repeat only after 9000 * 36 * 36 =
    // 11664000 machines.
    machine.type = std::to_string(1000 + index % 9000);
    const std::size_t series = index / 9000;
    machine.model = std::string("K") + kBase36[series / 36 % 36] + kBase36[series % 36];
    // With 4 features the codes start from 1000, 3249, 5499 and 7749, and the draw adds at most 8.
    // With 999 features the starts are still at least 9 apart and the last code is at most 9997,
    // which is why kMostFeatures is the limit.
    for (std::size_t f = 0; f < featureCount; ++f) {
        // Distinct four-digit codes: a step from the previous one.
        const std::uint64_t code = 1000 + (f * 8999 / featureCount) + random.between(0, 8);
        machine.features.push_back(std::to_string(code));
        // Drawn before the case is chosen, so the four cases use the same number of draws.
        const std::uint64_t amount = random.between(5, 400);
        switch (random.next() % 4) {
            case 0:
                machine.featurePrices.push_back(std::to_string(amount) + ".00");
                break;
            case 1:
                // Brings the amount into the range 1 to 40: 85 becomes 6M.
                machine.featurePrices.push_back(std::to_string(amount % 40 + 1) + "M");
                break;
            case 2:
                machine.featurePrices.push_back(std::to_string(amount) + ".50Y");
                break;
            default:
                machine.featurePrices.push_back(std::to_string(amount) + "A");
                break;
        }
    }
    machine.hwma = std::to_string(random.between(200, 4000)) + ".00Y";
    machine.wsu = std::to_string(random.between(20, 600)) + ".00";
    return machine;
}

// For 10 systems with 2 products each this gives 4 + 10 * 6 = 64, the smallest total that can be
// requested for them.
std::size_t fixedRecordCount(const GeneratorSettings& settings) {
    // Header, section, classification, the closing record; per system its
    // system record, group, machine, pricing switch and products.
    return 4 + settings.systems * (4 + settings.productsPerSystem);
}

bool generateInputs(const GeneratorSettings& settings, const std::string& configName,
                    const std::string& quoteName, const std::string& catalogueName,
                    GeneratedCounts& counts, std::string& problem) {
    // Cleared first because pricedProducts is added up system by system and would otherwise run on
    // from an earlier call.
    counts = GeneratedCounts();
    const std::string invalid = settingsProblem(settings);
    if (!invalid.empty()) {
        problem = invalid;
        return false;
    }
    QuoteBody body;
    // The quote must come last, as it prints the lines and sums that writeConfiguration leaves in
    // `body`. The first failure ends the chain with its reason in `problem`; files written before
    // it stay, and `counts` is then only partly filled.
    return writeCatalogue(settings, catalogueName, counts, problem) &&
           writeConfiguration(settings, configName, counts, body, problem) &&
           writeQuote(settings, quoteName, body, counts, problem);
}

}  // namespace rovezizi::bench
