// Micro benchmarks of the record layer: reading a record, the field codecs,
// token lists.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "records/ConfigRecord.h"
#include "records/FieldCodecs.h"
#include "records/PemxToken.h"
#include "records/ProductRecord.h"

namespace rovezizi {
namespace {

// A block of lines of the lengths a configuration report file has.
std::string linesOfAnOrder(std::size_t count) {
    const std::string lines[] = {
        "060067001EMAproduct=1002-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;;^",
        "081002 K00    11008       44002       27001       1",
        "95SRV1001" + std::string(52, ' ') + "1" + std::string(124, ' '),
        "07  1Generated system 1                              1002K00" + std::string(26, ' '),
    };
    std::string text;
    // The four lines take turns: 1024 lines hold each of them 256 times, and each ends in a line
    // feed.
    for (std::size_t i = 0; i < count; ++i) text += lines[i % 4] + "\n";
    return text;
}

void readRecord(benchmark::State& state) {
    const std::string text = linesOfAnOrder(1024);
    ConfigRecord record;
    for (auto _ : state) {
        // The last pass read its stream to the end, so each pass needs a new one. Copying the text
        // into it is part of the measured time.
        std::istringstream in(text);
        while (record.readLine(in, '\n') == 1) benchmark::DoNotOptimize(record.text());
    }
    // This must stay the count given to linesOfAnOrder above, or the rate of records per second is
    // wrong.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readRecord);

// Only a pointer is handed over, without a length, so a text with a zero byte inside would be cut
// there.
ConfigRecord recordOf(const std::string& text) {
    ConfigRecord record;
    record.assignText(text.c_str());
    return record;
}

void numberField(benchmark::State& state) {
    const ConfigRecord record = recordOf("060067001EMAproduct=1002-K00");
    for (auto _ : state) benchmark::DoNotOptimize(rovezizi::numberField(record, 2, 4));
}
BENCHMARK(numberField);

void setNumberField(benchmark::State& state) {
    ConfigRecord record = recordOf("060067001EMAproduct=1002-K00");
    std::uint32_t value = 0;
    for (auto _ : state) {
        // The remainder keeps the number within the field's four digits: after 9999 comes 0.
        rovezizi::setNumberField(record, 2, 4, ++value % 10000, '0');
        // The record is written but not read in the loop; this makes the compiler treat the
        // written memory as used, so that it keeps the writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(setNumberField);

void textField(benchmark::State& state) {
    const ConfigRecord record =
        recordOf("07  1Generated system 1                              1002K00");
    for (auto _ : state) benchmark::DoNotOptimize(rovezizi::textField(record, 5, 40));
}
BENCHMARK(textField);

void setLeftField(benchmark::State& state) {
    ConfigRecord record;
    // Sized once before the loop; the 40 characters of the field at 5 lie well within the 85.
    record.makeBlank(85);
    const std::string text = "Generated system 1";
    for (auto _ : state) {
        rovezizi::setLeftField(record, 5, 40, text);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(setLeftField);

void entryCodeAndQuantity(benchmark::State& state) {
    // Built outside the loop, so the time covers reading the entries but not making the record.
    // One pass reads all entries, so the figure is for the whole machine and not for one entry.
    const ProductRecord machine(recordOf("081002 K00    11008       44002       27001       1"));
    std::string code;
    std::uint32_t quantity = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < machine.entryCount(); ++i) {
            benchmark::DoNotOptimize(machine.entryCodeAndQuantity(i, code, quantity));
        }
    }
}
BENCHMARK(entryCodeAndQuantity);

// The three lists the jobs split: a product value, the feature prices of a
// machine, and a priced product text at "^".
void pemxToken(benchmark::State& state) {
    // The last list has its delimiter inside a quoted token, which brings the quote arguments into
    // play.
    const char* const sources[] = {
        "1002-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;;",
        "11M!200.00!9A!85.00!!10M!45.50Y!7!",
        ("product=1002-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;1726.00Y;561.00^feature=1008;4;11M^"
         "feature=4002;2;200.00^feature=7001;1;9A^"),
        "\"a;b\";\"c\";d",
    };
    // Matched to the sources by position: list 2, the priced product text, is split at "^". A new
    // source needs its delimiter here and a wider range in the registration below.
    const char* const delimiters[] = {";", "!", "^", ";"};
    const auto which = static_cast<std::size_t>(state.range(0));
    const std::string source = sources[which];
    for (auto _ : state) {
        // Splitting happens anew in every pass, and releasing the tokens is timed with it.
        const PemxToken tokens(source, delimiters[which], "\"", "\"");
        benchmark::DoNotOptimize(tokens.count());
    }
}
BENCHMARK(pemxToken)->ArgName("list")->DenseRange(0, 3);

}  // namespace
}  // namespace rovezizi
