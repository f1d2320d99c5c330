/*
 * Checks the add job's preview in two ways. The first test writes whole report files, runs both
 * the preview and the real job on each, and walks the job's output and its recorded pricing calls
 * next to the preview's steps, so the job itself is the measure. The second feeds one preview a
 * fixed list of records and compares each step with a table, which covers what the job's output
 * cannot show: the reason for a copy and the lines of the kept machine and system. Small helpers
 * build the records and split the output.
 */
#include "AddJobPreview.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "RecordFile.h"
#include "ScriptedPricing.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

// The levels bring their own semicolon and so fill two fields: productText("A") gives
// "product=A;CF;;;;;3;HW3;WS1;;^". The two fields after them, for the prices, stay empty.
std::string productText(const std::string& name, const std::string& levels = "HW3;WS1") {
    return "product=" + name + ";CF;;;;;3;" + levels + ";;^";
}

// A system with its machine, the record that marks it for pricing and one
// product text.
std::vector<std::string> markedSystem(
    const std::string& type, const std::string& model,
    const std::vector<std::pair<std::string, unsigned>>& features) {
    // The order matters: the system record switches pricing off, the machine is kept only while it
    // is off, the '1' switches it on, and only then is the product text priced.
    return {systemLine("System", type, model), productLine(type, model, features), type95Line('1'),
            textLine("EMA", productText(type + "-" + model))};
}

// Lets a case mix single lines with whole systems: a group of two lines followed by a markedSystem
// gives six lines in that order.
std::vector<std::string> joined(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// Takes the record's own length, so a zero byte within it does not cut the text short.
std::string lineText(const ConfigRecord& record) {
    return std::string(record.text(), record.length());
}

// A line feed at the very end adds no empty line, but an empty line in between is kept: "a\n\nb"
// gives "a", "" and "b". A last line without a line feed counts too; substr then simply takes the
// rest.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Every code is closed by "!", the last one too: 1001 and 2002 give "1001!2002!", and no codes
// give an empty list.
std::string featureList(const std::vector<std::string>& codes) {
    std::string list;
    for (const std::string& code : codes) list += code + "!";
    return list;
}

// The preview against the add job itself: on each file, the job, answered
// with prices for every call, must copy, add and price exactly the records
// the preview names, and ask the pricing library exactly what the preview
// says it asks.
class AddJobPreviewMirror : public TempFolderTest {
protected:
    ScriptedPricing script;
};

TEST_F(AddJobPreviewMirror, NamesWhatTheAddJobDoesWithEveryRecord) {
    const std::string header = headerLine("DE", "PB4410", "DE");
    const std::string classification = classificationLine();
    std::string zeroBeforeColumn61 = type95Line('1');
    // Index 40 is column 41, so the '1' at column 61 is still there, behind the zero byte.
    zeroBeforeColumn61[40] = '\0';
    // A case gives only a name and a file, with no expected result: whatever the job does with the
    // file is what the preview must have said. A new case therefore needs no further data.
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"two marked systems, a group text and a note",
         fileOf(joined(
             {{header, sectionLine('1'), classification},
              markedSystem("4711", "K2B", {{"1001", 2}, {"2002", 1}}),
              {systemLine("Storage", "4712", "K2B"), textLine("REP", "GROUP002005STORE0012")},
              {productLine("4712", "K2B", {{"3003", 4}}), type95Line('1'),
               textLine("EMA", productText("4712-K2B", "HW4;WS2")),
               textLine("EMA", "note=cabling by the customer^"), type99Line()}}))},
        {"product texts before the marking, after a '0' marking and a machine while on",
         fileOf({header, classification, systemLine("S", "4711", "K2B"),
                 productLine("4711", "K2B", {{"F1", 1}}), textLine("EMA", productText("A")),
                 type95Line('0'), textLine("EMA", productText("B")), type95Line('1'),
                 productLine("9999", "ZZZ", {{"F9", 9}}), type95Line('0'),
                 textLine("EMA", productText("C")), type95Line(' '),
                 textLine("EMA", productText("D"))})},
        {"a system without a machine of its own keeps the earlier one",
         fileOf(joined({{header, classification},
                        markedSystem("4711", "K2B", {{"F1", 2}}),
                        {systemLine("S2", "4712", "K2B"), type95Line('1'),
                         textLine("EMA", productText("X"))}}))},
        {"pricing on with no machine kept at all, and machines of types 25 and 26",
         fileOf({header, classification, systemLine("S", "4711", "K2B"),
                 productLine("4711", "K2B", {{"F1", 1}}, "25"),
                 productLine("4711", "K2B", {{"F2", 1}}, "26"), type95Line('1'),
                 textLine("EMA", productText("4711-K2B"))})},
        {"texts that are not product texts of the EMA tag",
         fileOf(joined({{header, classification},
                        markedSystem("4711", "K2B", {{"F1", 1}}),
                        {textLine("REP", productText("R")), textLine("ema", productText("L")),
                         textLine("EMA", "products=1^"), textLine("EMA", "product="),
                         textLine("EMA", "note=1^product=N;;;;;;;H;W^"), "06", "", "x"}}))},
        {"no classification record, then two, and a second header",
         fileOf(joined({{header},
                        markedSystem("4711", "K2B", {{"F1", 1}}),
                        {classification, headerLine("SE", "PB9", "SV"), classification,
                         textLine("EMA", productText("P"))}}))},
        {"a file priced before: the currency records right after the classification",
         fileOf(
             joined({{header, classification, textLine("EMA", "currency=EUR^thousend=.^decimal=,^"),
                      textLine("EMA", "currency=^thousend=^decimal=^")},
                     markedSystem("4711", "K2B", {{"F1", 1}}),
                     {textLine("EMA", "currency=EUR^thousend=.^decimal=,^")}}))},
        {"a zero byte before column 61 hides the marking",
         fileOf(joined({{header, classification, systemLine("S", "4711", "K2B"),
                         productLine("4711", "K2B", {{"F1", 1}}), zeroBeforeColumn61,
                         textLine("EMA", productText("Z"))}}))},
        {"Windows line ends and a last line without one",
         header + "\r\n" + classification + "\r\n" + systemLine("S", "4711", "K2B") + "\r\n" +
             productLine("4711", "K2B", {{"F1", 3}}) + "\r\n" + type95Line('1') + "\r\n" +
             textLine("EMA", productText("4711-K2B"))},
        {"the first record is not a header",
         fileOf(joined({{classification, header}, markedSystem("4711", "K2B", {{"F1", 1}})}))},
        {"an empty first line",
         fileOf(joined({{"", header, classification}, markedSystem("4711", "K2B", {})}))},
        {"an empty file", ""},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls recorded for an earlier case must not remain: a rejected file expects none at all,
        // and the walk below takes the calls by position from the first.
        script.reset();
        script.setCurrency({1, "EUR", ".", ","});
        script.setDefaultProduct({1, "100.00", "50.00"});
        script.setDefaultFeature({1, "10.00!"});
        writeFile("order.rpt", c.file);

        std::vector<ConfigRecord> records;
        const Status read = readRecordFile("order.rpt", records);
        ASSERT_TRUE(read.ok()) << read.text();
        // One preview for each file, since pricing state, kept machine and header values carry
        // over from record to record.
        AddJobPreview preview;
        std::vector<AddStep> steps;
        steps.reserve(records.size());
        for (const ConfigRecord& record : records) steps.push_back(preview.next(record));

        // A new output each time: a failed job leaves an existing one as it was.
        std::remove("priced.rpt");
        Pemx_HWMA pricing;
        const int result = pricing.addHWMA_Prices("order.rpt", "priced.rpt");
        // A rejected file has no output to walk, so its checks end with the continue. If a file
        // gives no record, next is never called and nothing is rejected; it goes on below, where
        // the job must return 0 and write no line.
        if (preview.rejected()) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(pricing.errorText(), "File 'order.rpt' does not have the expected header!");
            EXPECT_EQ(readFile("priced.rpt"), "");
            EXPECT_TRUE(script.calls().empty());
            EXPECT_EQ(steps.front().action, AddAction::rejectHeader);
            // Starts at 1, as the first record is the one that was refused; all later ones must be
            // marked as not reached.
            for (std::size_t i = 1; i < steps.size(); ++i) {
                EXPECT_EQ(steps[i].action, AddAction::notReached);
            }
            continue;
        }
        // The job returns how many product texts it priced. A mismatch ends the whole test here,
        // because the walk below would compare records that do not belong together.
        ASSERT_EQ(result, static_cast<int>(preview.productLines().size())) << pricing.errorText();

        // The output, record by record, as the preview has it.
        const std::vector<std::string> output = linesOf(readTextFile("priced.rpt"));
        std::vector<RecordedCall> currencyCalls = script.calls(PricingFunction::currency);
        std::vector<RecordedCall> productCalls = script.calls(PricingFunction::product);
        std::vector<RecordedCall> featureCalls = script.calls(PricingFunction::feature);
        std::size_t out = 0;
        std::size_t currencyCall = 0;
        std::size_t productCall = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            const AddStep& step = steps[i];
            if (step.action == AddAction::dropCurrency) continue;  // not written
            ASSERT_LT(out, output.size());
            if (step.action == AddAction::priceProduct) {
                const std::string written = "product=" + step.machine + ";";
                // Compares the record type and, from index 9, the tag and the start of the text;
                // the seven characters between are left out. The name must be the kept machine's,
                // whatever the input said: a text named "X" comes out as "product=4711-K2B;", or
                // as "product=-;" when no machine was kept.
                EXPECT_EQ(output[out].substr(0, 2) + output[out].substr(9, 3 + written.size()),
                          "06EMA" + written);
                // Needed where the input already names the kept machine: there the check above
                // would also pass for a record that was merely copied.
                EXPECT_NE(output[out], lineText(records[i]));
                ASSERT_LT(productCall, productCalls.size());
                const RecordedCall& asked = productCalls[productCall];
                // The same index serves both lists: the job's nth product call and nth feature
                // call belong to the same product text.
                const RecordedCall& featuresAsked = featureCalls[productCall];
                ++productCall;
                // Holds without a kept machine too: an empty type and an empty model joined this
                // way give "-", which is what the step says then.
                EXPECT_EQ(asked.type + "-" + asked.model, step.machine);
                EXPECT_EQ(asked.country + "|" + asked.pb, step.country + "|" + step.pb);
                EXPECT_EQ(asked.hwmaLevel + "|" + asked.wsuLevel,
                          step.hwmaLevel + "|" + step.wsuLevel);
                EXPECT_EQ(featuresAsked.featureList, featureList(step.featureCodes));
                EXPECT_EQ(featuresAsked.level, step.hwmaLevel);
            } else {
                // Every action but pricing leaves the record itself unchanged, including those
                // that only switch pricing or keep a machine.
                EXPECT_EQ(output[out], lineText(records[i]));
            }
            ++out;
            // The classification record was compared and counted just above, so the added currency
            // record must be the very next output line.
            if (step.action == AddAction::addCurrency) {
                ASSERT_LT(out, output.size());
                // Skips type, the seven characters after it and the tag, 2 + 7 + 3 = 12, so only
                // the text is compared. Its values are the ones scripted at the top of the loop.
                EXPECT_EQ(output[out].substr(12), "currency=EUR^thousend=.^decimal=,^");
                ++out;
                ASSERT_LT(currencyCall, currencyCalls.size());
                EXPECT_EQ(currencyCalls[currencyCall].country + "|" +
                              currencyCalls[currencyCall].language,
                          step.country + "|" + step.language);
                ++currencyCall;
            }
        }
        // The walk only proves that what the preview names is there. These counts prove that there
        // is nothing more: no further output line and no pricing call the preview did not
        // announce.
        EXPECT_EQ(out, output.size());
        EXPECT_EQ(currencyCall, currencyCalls.size());
        EXPECT_EQ(productCall, productCalls.size());
        EXPECT_EQ(productCall, featureCalls.size());
    }
}

TEST(AddJobPreview, TellsWhyARecordIsOnlyCopied) {
    AddJobPreview preview;
    const std::vector<std::string> lines{
        headerLine("DE"),                         // 1
        textLine("EMA", productText("A")),        // 2: before any system
        systemLine("S", "4711", "K2B"),           // 3
        productLine("4711", "K2B", {{"F1", 1}}),  // 4
        textLine("EMA", productText("B")),        // 5: pricing off since line 3
        type95Line('2'),                          // 6: stays off
        type95Line('1'),                          // 7: on
        productLine("9999", "ZZZ", {}),           // 8: not kept
        productLine("9999", "ZZZ", {}, "26"),     // 9: never kept
        type95Line('0'),                          // 10: stays on
    };
    struct Expected {
        AddAction action;
        CopyReason reason;
        bool pricingEnabled;
        std::size_t machineLine;
        std::size_t systemLine;
    } expected[] = {
        {AddAction::readHeader, CopyReason::none, false, 0, 0},
        {AddAction::copy, CopyReason::productWhilePricingOff, false, 0, 0},
        {AddAction::pricingOff, CopyReason::none, false, 0, 3},
        {AddAction::keepMachine, CopyReason::none, false, 4, 3},
        {AddAction::copy, CopyReason::productWhilePricingOff, false, 4, 3},
        {AddAction::copy, CopyReason::column61NotOne, false, 4, 3},
        {AddAction::pricingOn, CopyReason::none, true, 4, 3},
        {AddAction::copy, CopyReason::machineWhilePricingOn, true, 4, 3},
        {AddAction::copy, CopyReason::machineOfOtherType, true, 4, 3},
        {AddAction::copy, CopyReason::column61NotOne, true, 4, 3},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ConfigRecord record;
        record.assignText(lines[i].c_str());
        const AddStep step = preview.next(record);
        EXPECT_EQ(step.action, expected[i].action);
        EXPECT_EQ(step.reason, expected[i].reason);
        EXPECT_EQ(step.pricingEnabled, expected[i].pricingEnabled);
        EXPECT_EQ(step.machineLine, expected[i].machineLine);
        EXPECT_EQ(step.systemLine, expected[i].systemLine);
        EXPECT_EQ(step.machine, expected[i].machineLine == 0 ? "-" : "4711-K2B");
        EXPECT_EQ(step.country, "DE");
    }
    EXPECT_EQ(preview.recordsRead(), lines.size());
    EXPECT_TRUE(preview.productLines().empty());
}

}  // namespace
}  // namespace rovezizi
