#include "model/PricedCopyTee.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "model/JobDump.h"
#include "model/PricedConfigurationReader.h"

namespace rovezizi {
namespace {

const char* const kCopy = "order.rpt$$$";

// A priced copy of two systems, the second a copy of the first's group.
std::vector<std::string> pricedLines() {
    return {test::headerLine("DE"),
            test::textLine("EMA", "currency=EUR^thousend=.^decimal=,^"),
            test::sectionLine('A'),
            test::systemLine("first", "4711", "K2B"),
            test::textLine("REP", "GROUP002003ABC0013"),
            test::textLine("EMA",
                           "product=4711;K2B;S1;H1;L;1;3;R1;W1;120.00;80.00^"
                           "feature=F1;2;10.00^feature=F2;1;Not Found^"),
            test::systemLine("second", "4711", "K2B"),
            test::textLine("REP", "GROUP002003ABC0013"),
            test::textLine("EMA", "product=4711;K2B;S1;H1;L;1;3;R1;W1;99.50;0.50^"),
            test::type99Line()};
}

struct Reading {
    bool read = false;
    std::int32_t records = 0;
    std::string dump;
    double total = 0.0;
};

// Reads `kCopy` as the update does, through `tee` when there is one.
Reading readCopy(PricedCopyTee* tee) {
    JobState job;
    job.setRecordTee(tee);
    HwmaConfig config;
    Reading reading;
    reading.read = readPricedConfiguration(job, config, kCopy, ProductDetail::systemSums);
    reading.records = job.recsIn;
    writeJobDump(job, config, kCopy, [&reading](std::string_view piece) { reading.dump += piece; });
    reading.total = config.hwmaTotal(1) + config.wsuTotal(1) + config.hwmaTotal(2);
    return reading;
}

class PricedCopyTeeTest : public test::TempFolderTest {
protected:
    // The tee fed the lines as the add job writes them; the copy written
    // with the same lines.
    static void writeCopy(PricedCopyTee& tee, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) tee.take(line);
        test::writeFile(kCopy, test::fileOf(lines));
    }
};

// The model handed over is the one reading the copy back gives, its dump
// the same, and a record holding a line feed is two records as it is read
// back.
TEST_F(PricedCopyTeeTest, HandsOverWhatReadingTheCopyBackGives) {
    std::vector<std::string> split = pricedLines();
    split[2] += "\n" + test::textLine("EMA", "note");
    for (const auto& lines : {pricedLines(), split}) {
        PricedCopyTee tee(kCopy);
        writeCopy(tee, lines);
        const Reading readBack = readCopy(nullptr);
        const Reading handed = readCopy(&tee);
        ASSERT_TRUE(readBack.read);
        EXPECT_TRUE(handed.read);
        EXPECT_EQ(handed.records, readBack.records);
        EXPECT_EQ(handed.dump, readBack.dump);
        EXPECT_NE(handed.dump.find("Feature:  'F2'"), std::string::npos) << handed.dump;
        EXPECT_EQ(handed.total, readBack.total);
        EXPECT_GT(readBack.total, 0.0);
        // Handed over once: the next reading reads the file.
        std::int32_t records = 0;
        HwmaConfig config;
        EXPECT_FALSE(tee.handOver(kCopy, ProductDetail::systemSums, config, records));
    }
}

TEST_F(PricedCopyTeeTest, HandsNothingOverForAnotherFileOrDetailOrWithoutAHeader) {
    std::vector<std::string> headless = pricedLines();
    headless.erase(headless.begin());
    const struct {
        const char* label;
        const std::vector<std::string> lines;
        const char* name;
        ProductDetail detail;
    } cases[] = {
        {"another file", pricedLines(), "other.rpt", ProductDetail::systemSums},
        {"another detail", pricedLines(), kCopy, ProductDetail::whole},
        {"no header first", headless, kCopy, ProductDetail::systemSums},
    };
    for (const auto& c : cases) {
        PricedCopyTee tee(kCopy);
        writeCopy(tee, c.lines);
        HwmaConfig config;
        config.currency = "kept";
        std::int32_t records = -1;
        EXPECT_FALSE(tee.handOver(c.name, c.detail, config, records)) << c.label;
        EXPECT_EQ(config.currency, "kept") << c.label;
        EXPECT_EQ(records, -1) << c.label;
    }
    // A bad header is still found by reading the file.
    PricedCopyTee tee(kCopy);
    writeCopy(tee, headless);
    EXPECT_FALSE(readCopy(&tee).read);
}

}  // namespace
}  // namespace rovezizi
