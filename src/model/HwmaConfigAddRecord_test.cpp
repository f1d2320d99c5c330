/*
 * Checks how addRecord sorts report records by system number and record type. The helpers build
 * header, text and raw records; the tables then feed one record to a fresh configuration and
 * compare the return value and the fields, headers and systems with what the record should have
 * changed. The last test runs a short file through one configuration, so that names, products and
 * totals of two systems come out in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HwmaConfig.h"
#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

ConfigRecord header(const std::string& country) {
    HeaderRecord record(1, "order");
    record.setTextOf("country", country);
    return record;
}

ConfigRecord text(const std::string& content, const std::string& tag = "EMA") {
    return TextRecord(content, tag);
}

// Takes the line as it stands, which allows cases with another record type or with none at all,
// such as "x".
ConfigRecord line(const char* textOfLine) {
    ConfigRecord record;
    record.assignText(textOfLine);
    return record;
}

TEST(HwmaConfigAddRecordTest, RecordsBeforeTheFirstSystemAreHeaders) {
    const struct {
        const char* label;
        ConfigRecord record;
        const char* country;
        const char* currency;
        const char* thousand;
        const char* decimal;
    } cases[] = {
        {"header sets the country", header("DE"), "DE", "c", "t", "d"},
        {"country is trimmed", header(" D"), "D", "c", "t", "d"},
        {"currency record of the add job", text("currency=EUR^thousend=.^decimal=,^"), "XX", "EUR",
         ".", ","},
        {"thousand wins over thousend", text("thousend=x^thousand='"), "XX", "c", "'", "d"},
        {"only decimal", text("decimal=."), "XX", "c", "t", "."},
        {"a key with no value empties its field", text("currency=^x=1"), "XX", "", "t", "d"},
        {"values keep their blanks", text("thousand= ^decimal=,"), "XX", "c", " ", ","},
        {"no product before the first system", text("product=TM1;;S1"), "XX", "c", "t", "d"},
        {"REP text is not read", text("currency=USD", "REP"), "XX", "c", "t", "d"},
        {"other record types", line("03classification"), "XX", "c", "t", "d"},
        {"a line without a type", line("x"), "XX", "c", "t", "d"},
    };
    for (const auto& c : cases) {
        HwmaConfig config;
        // Start values that no case feeds in, so a field that should be left alone is told apart
        // from one that was set or emptied.
        config.country = "XX";
        config.currency = "c";
        config.thousand = "t";
        config.decimal = "d";
        EXPECT_TRUE(config.addRecord(c.record, 0)) << c.label;
        EXPECT_EQ(config.country, c.country) << c.label;
        EXPECT_EQ(config.currency, c.currency) << c.label;
        EXPECT_EQ(config.thousand, c.thousand) << c.label;
        EXPECT_EQ(config.decimal, c.decimal) << c.label;
        ASSERT_EQ(config.headers().size(), 1u) << c.label;
        // Built with the length, so the comparison covers the whole record even if it held a zero
        // character.
        EXPECT_EQ(std::string(config.headers()[0].text(), config.headers()[0].length()),
                  std::string(c.record.text(), c.record.length()))
            << c.label;
        EXPECT_TRUE(config.systems().empty()) << c.label;
    }
}

// A later record overwrites what it names and leaves the rest: CHF replaces EUR, while the decimal
// comma of the first record and the point of the second stay.
TEST(HwmaConfigAddRecordTest, SeveralCurrencyRecordsEachContribute) {
    HwmaConfig config;
    config.addRecord(text("currency=EUR^decimal=,"), 0);
    config.addRecord(text("thousend=."), 0);
    config.addRecord(text("currency=CHF"), 0);
    EXPECT_EQ(config.currency, "CHF");
    EXPECT_EQ(config.thousand, ".");
    EXPECT_EQ(config.decimal, ",");
    EXPECT_EQ(config.headers().size(), 3u);
}

TEST(HwmaConfigAddRecordTest, RecordsInsideASystemFillIt) {
    const struct {
        const char* label;
        ConfigRecord record;
        bool kept;
        std::size_t products;
    } cases[] = {
        {"priced product", text("product=4711-K2B;;S1;H1;L;1;3;R1;W1;100;50^feature=F1;2;10M^"),
         true, 1},
        {"product without tokens", text("product="), true, 1},
        {"product key only", text("product"), true, 1},
        {"no product key", text("feature=F1;1;5"), false, 0},
        {"currency keys are not read here", text("currency=USD^decimal=."), false, 0},
        {"REP text", text("GROUP002003ABC0012", "REP"), false, 0},
        {"header inside a system", header("FR"), false, 0},
        {"machine record", line("08machine"), false, 0},
        {"a line without a type", line(""), false, 0},
    };
    for (const auto& c : cases) {
        HwmaConfig config;
        // Differs from the FR of the header case, so a country wrongly taken inside a system would
        // show.
        config.country = "DE";
        EXPECT_EQ(config.addRecord(c.record, 1), c.kept) << c.label;
        ASSERT_EQ(config.systems().size(), 1u) << c.label << ": systemFor creates the system";
        EXPECT_EQ(config.systems()[0]->products().size(), c.products) << c.label;
        EXPECT_TRUE(config.headers().empty()) << c.label;
        EXPECT_EQ(config.country, "DE") << c.label;
        EXPECT_EQ(config.currency, "") << c.label;
    }
}

TEST(HwmaConfigAddRecordTest, SystemsGetTheirNameAndProductsInFileOrder) {
    HwmaConfig config;
    config.addRecord(header("DE"), 0);
    EXPECT_TRUE(config.addRecord(SystemRecord("Rack system", "4711", "K2B", "x"), 1));
    config.addRecord(text("product=4711-K2B;;;;;;3;;;100^feature=F1;2;10M^"), 1);
    // The same product again must become a second entry, not merge with the first.
    config.addRecord(text("product=4711-K2B;;;;;;3;;;100"), 1);
    config.addRecord(SystemRecord("  Second  ", "4712", "K2B", ""), 2);
    config.addRecord(text("product=TM9;;;;;2;4;;;5;7"), 2);

    ASSERT_EQ(config.systems().size(), 2u);
    const HwmaSystem& first = *config.systems()[0];
    EXPECT_EQ(first.id(), 1);
    EXPECT_EQ(first.name(), "4711K2B");
    EXPECT_EQ(first.description(), "Rack system");
    EXPECT_EQ(first.qty(), 1u);
    ASSERT_EQ(first.products().size(), 2u);
    EXPECT_EQ(first.products()[0].features().size(), 1u);
    EXPECT_EQ(first.products()[0].warranty, 1u) << "defaults of the type-model";
    // Duration 3 less warranty 1 leaves 2 years: 100 x 2 = 200 for each product, and feature F1 at
    // 10M, 120 a year, gives 120 x 2 pieces x 2 years = 480.
    EXPECT_DOUBLE_EQ(first.hwmaTotal(), 200.0 + 480.0 + 200.0);

    const HwmaSystem& second = *config.systems()[1];
    EXPECT_EQ(second.name(), "4712K2B");
    EXPECT_EQ(second.description(), "Second");
    // Duration 4 less warranty 2 leaves 2 years at 5, so 10. The service price 7 runs for the 2
    // warranty years, so 14, and the first system has no service price to add.
    EXPECT_DOUBLE_EQ(config.hwmaTotal(2), 10.0);
    EXPECT_DOUBLE_EQ(config.wsuTotal(0), 14.0);
    EXPECT_EQ(config.headers().size(), 1u);
}

}  // namespace
}  // namespace rovezizi
