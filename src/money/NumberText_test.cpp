/*
 * Runs the text-to-number conversions over tables of inputs and expected results, among them white
 * space, signs, trailing characters, missing digits and values out of range. Decimal readings are
 * also held against std::from_chars and against each other, so that the quick and the full
 * conversion cannot drift apart. The locale test changes a setting of the whole process and puts
 * it back before it checks its results.
 */
#include "money/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <string>

namespace rovezizi {
namespace {

TEST(NumberTextTest, DecimalValueReadsLeadingDecimalsOnly) {
    // "1e" gives 1 because no digit follows the exponent letter, and "+-5" gives 0 because only
    // one sign is taken.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"120", 120.0}, {"10.5", 10.5},  {" 12", 12.0}, {"12.50abc", 12.5}, {"\t-3.25", -3.25},
        {"+7", 7.0},    {".5", 0.5},     {"5.", 5.0},   {"1e3", 1000.0},    {"1e", 1.0},
        {"", 0.0},      {"abc", 0.0},    {".", 0.0},    {"-", 0.0},         {"+-5", 0.0},
        {"INF", 0.0},   {"Info", 0.0},   {"-inf", 0.0}, {"nan", 0.0},       {"NAN(1)", 0.0},
        {"1e999", 0.0}, {"-1e999", 0.0}, {"0x1F", 0.0}, {"12,50", 12.0},    {"1 000", 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(decimalValue(c.text), c.value) << "'" << c.text << "'";
    }
}

// Short plain decimals take a quicker road than the full conversion; both
// must give the very same double, last bit included, on each side of the
// digit count where the roads part.
TEST(NumberTextTest, DecimalValueIsTheCorrectlyRoundedDouble) {
    // "123456789012345" has 15 digits and "1234567890123456" has 16, one on each side of the
    // limit. "9007199254740993" is 2^53 + 1, which no double holds, so it must round to the even
    // neighbour 9007199254740992.
    const char* const texts[] = {
        "0.1",
        "0.3",
        "2.675",
        "1234.56",
        "33.33",
        "0.000000001",
        ".000000000000001",
        "999999999999999",
        "99999999999999.9",
        "123456789012345",
        "1234567890123456",
        "9007199254740993",
        "0.1234567890123456",
        "4294967295.99",
        "17976931348623157",
        "1.5e-7",
        "7.",
    };
    for (const char* text : texts) {
        double expected = 0.0;
        const std::string whole = text;
        std::from_chars(whole.data(), whole.data() + whole.size(), expected,
                        std::chars_format::general);
        // EXPECT_EQ is needed here: EXPECT_DOUBLE_EQ lets a difference of a few last-place units
        // pass.
        EXPECT_EQ(decimalValue(text), expected) << text;
        EXPECT_EQ(decimalValue(std::string("-") + text), -expected) << "-" << text;
    }
}

TEST(NumberTextTest, ExactPlainDecimalTakesOnlyAWholePlainDecimal) {
    // With a wider format exactPlainDecimal refuses every text, so the first loop would fail
    // there.
    if (FLT_EVAL_METHOD != 0) GTEST_SKIP() << "doubles are computed in a wider format here";
    for (const char* text : {"385", "115.50", "5.", "0.1", "2.675", "999999999999999", "0"}) {
        // No accepted text has a sign, so -1.0 can only be the value set here, never a result.
        double value = -1.0;
        EXPECT_TRUE(exactPlainDecimal(text, value)) << text;
        EXPECT_EQ(value, decimalValue(text)) << text;
    }
    for (const char* text : {"", ".5", " 5", "+5", "-5", "5Y", "1.2.3", "1e3", "5 ", "12,50",
                             "1234567890123456", "NF"}) {
        double value = -1.0;
        EXPECT_FALSE(exactPlainDecimal(text, value)) << "'" << text << "'";
        EXPECT_EQ(value, -1.0) << text;
    }
}

TEST(NumberTextTest, DecimalValueIgnoresTheLocaleDecimalPoint) {
    // A host may run with a locale whose decimal point is a comma; the price
    // texts still use a period. Not every system has such a locale.
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "German"};
    // The copy is needed because a later setlocale call may overwrite the string that this one
    // returns.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
    // Both texts are read under the comma locale, which is left again before the checks, so that
    // neither their messages nor later tests run under it.
    const double period = decimalValue("12.5");
    const double comma = decimalValue("12,5");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_DOUBLE_EQ(period, 12.5);
    EXPECT_DOUBLE_EQ(comma, 12.0);
}

TEST(NumberTextTest, UnsignedValueBehavesAsA32BitConversion) {
    // "-2" wraps to 2^32 - 2 = 4294967294, while "-99999999999" is already too large before its
    // sign counts and gives the maximum.
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"3", 3u},
        {"  42x", 42u},
        {"007", 7u},
        {"", 0u},
        {"x1", 0u},
        {"+5", 5u},
        {"-1", 4294967295u},
        {"-2", 4294967294u},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"99999999999999999999999", 4294967295u},
        {"-99999999999", 4294967295u},
        {"1.9", 1u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unsignedValue(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(NumberTextTest, SignedValueClampsToThe32BitRange) {
    // INT32_MIN stands by name because 2147483648, without its minus, does not fit a 32-bit int.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"002", 2},
        {" -7", -7},
        {"", 0},
        {"ab", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-2147483649", INT32_MIN},
        {"99999999999999999999", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(signedValue(c.text), c.value) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace rovezizi
