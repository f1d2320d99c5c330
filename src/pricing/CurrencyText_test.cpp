#include "pricing/CurrencyText.h"

#include <gtest/gtest.h>

#include <string>

#include "ConfigFixture.h"
#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

// A file priced before is known by its currency record: the form must be
// the one the add job writes, whatever values the pricing library gave.
TEST(CurrencyText, RecognisesTheRecordTheAddJobWrites) {
    const struct {
        std::string line;
        bool currency;
    } cases[] = {
        {test::textLine("EMA", currencyText("EUR", ".", ",")), true},
        {test::textLine("EMA", currencyText("", "", "")), true},
        {test::textLine("EMA", currencyText("^thousend=", "^", "^decimal=")), true},
        {test::textLine("EMA", "currency=CHF^thousend='^decimal=.^\r"), true},
        {test::textLine("EMA", "currency=EUR^thousend=.^decimal=,"), false},
        {test::textLine("EMA", "currency=EUR^thousand=.^decimal=,^"), false},
        {test::textLine("EMA", "currency=EUR^decimal=,^thousend=.^"), false},
        {test::textLine("EMA", "currency=EUR^thousend=.^"), false},
        {test::textLine("EMA", "note=1^currency=EUR^thousend=.^decimal=,^"), false},
        {test::textLine("REP", currencyText("EUR", ".", ",")), false},
        {test::textLine("EMA", "currency=EUR^thousend=.^decimal^"), false},
        {"060012001EMA", false},
    };
    for (const auto& c : cases) {
        ConfigRecord record;
        record.appendText(c.line.data(), c.line.size());
        EXPECT_EQ(isCurrencyTextRecord(record), c.currency) << c.line;
    }
}

}  // namespace
}  // namespace rovezizi
