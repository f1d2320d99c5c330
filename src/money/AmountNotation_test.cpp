/*
 * Checks how amounts are written in a given notation, with and without the currency. One table
 * covers marks, grouping, rounding and decimals with no affixes; a second puts currencies, sign
 * marks and another digit script around the same formatting.
 */
#include "money/AmountNotation.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

TEST(AmountNotation, FormatsInTheNotation) {
    struct Case {
        double value;
        AmountNotation notation;
        std::string want;
    };
    // The braces fill the notation by position: decimal mark, group mark, Indian grouping, number
    // of decimals, groups only from five digits. With an empty decimal mark 1234.5 rounds up to
    // 1,235.
    const Case cases[] = {
        {1234567.891, {".", ",", false}, "1,234,567.89"},
        {1234567.891, {".", ",", true}, "12,34,567.89"},
        {123456789.0, {".", ",", true}, "12,34,56,789.00"},
        {999.5, {".", ",", true}, "999.50"},
        {1234.5, {"", ",", false}, "1,235"},
        {1234567.5,
         {",", "\xE2\x80\xAF", false},
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,50"},
        {-1234.5, {",", ".", false}, "-1.234,50"},
        {-123456.0, {".", ",", true}, "-1,23,456.00"},
        {6481.1245, {".", ",", false, 3}, "6,481.125"},
        {3703.5, {",", ".", false, 2, true}, "3703,50"},
        {12345.5, {",", ".", false, 2, true}, "12.345,50"},
    };
    // The affixes of the quote around the digits, its negative form, its
    // digits; without a negative form, a minus before the positive one.
    AmountNotation glued{",", ".", false};
    glued.positive = {"\xE2\x82\xAC ", ""};
    AmountNotation arabic{"\xD9\xAB", "\xD9\xAC", false};
    arabic.positive = {"", " \xD8\xAC.\xD9\x85."};
    // The sign marks U+061C and "-" stand before the digits, the currency after them, so dropping
    // the currency leaves both marks in place.
    arabic.negative = {"\xD8\x9C-", " \xD8\xAC.\xD9\x85."};
    arabic.negativeModel = true;
    arabic.digitZero = 0x0660;
    // Keeps the positive form of `glued` and adds a negative model, so the minus follows the
    // digits instead of preceding the currency.
    AmountNotation trailing = glued;
    trailing.negative = {"\xE2\x82\xAC ", "-"};
    trailing.negativeModel = true;
    const Case formed[] = {
        {1234.5, glued, "\xE2\x82\xAC 1.234,50"},
        {-1234.5, glued, "-\xE2\x82\xAC 1.234,50"},
        {-1234.5, trailing, "\xE2\x82\xAC 1.234,50-"},
        {-3703.5, arabic,
         "\xD8\x9C-\xD9\xA3\xD9\xAC\xD9\xA7\xD9\xA0\xD9\xA3\xD9\xAB\xD9\xA5\xD9\xA0 "
         "\xD8\xAC.\xD9\x85."},
    };
    for (const Case& c : formed) EXPECT_EQ(formatInNotation(c.value, c.notation), c.want) << c.want;
    EXPECT_EQ(formatWithoutCurrency(-3703.5, arabic),
              "\xD8\x9C-\xD9\xA3\xD9\xAC\xD9\xA7\xD9\xA0\xD9\xA3\xD9\xAB\xD9\xA5\xD9\xA0");
    // The currency and its blank go, while the minus after the digits stays.
    EXPECT_EQ(formatWithoutCurrency(-1234.5, trailing), "1.234,50-");

    for (const Case& c : cases) {
        EXPECT_EQ(formatInNotation(c.value, c.notation), c.want) << c.want;
    }
}

}  // namespace
}  // namespace rovezizi
