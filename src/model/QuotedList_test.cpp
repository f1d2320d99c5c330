#include "model/QuotedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/PemxToken.h"

namespace rovezizi {
namespace {

std::vector<std::string> walked(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    UnquotedTexts unquoted;
    QuotedList list(text, delimiter, unquoted);
    for (std::string_view field; list.next(field);) fields.emplace_back(field);
    return fields;
}

// Token positions count from 1 up to and including count().
std::vector<std::string> tokenized(const std::string& text, char delimiter) {
    const PemxToken tokens(text, std::string(1, delimiter), "\"", "\"", QuoteOpening::atValueStart);
    std::vector<std::string> fields;
    for (std::size_t p = 1; p <= tokens.count(); ++p) fields.push_back(tokens.token(p));
    return fields;
}

// The walk reads the product and feature texts that PemxToken read before:
// it must split every one of them into the same fields, but for quoted
// values whose inner quotes come in pairs (below).
TEST(QuotedListTest, GivesTheFieldsOfTheTokenList) {
    const char* const texts[] = {
        "",
        ";",
        ";;",
        "a",
        "a;",
        ";a",
        "a;;b",
        "  a ; b\t;\tc  ",
        "4711-K2B;;S1;H1;L;1;3;R1;W1;120.00;80.00",
        "\"F;1\";2;\"1;2\"",
        "\"open;never;closed",
        "a\"b;c\"d;e",
        "\" a \";b",
        "\"\";\"\";x",
        "\"",
        "; ;  ;",
        "product=TM1;;S1^feature=F1;2;10.00^feature=\"F^2\";1;5^",
        "^^feature=F1;1;5.00^^",
        "feature=\"F1^x\"^\"",
    };
    for (const char* text : texts) {
        for (const char delimiter : {';', '^'}) {
            EXPECT_EQ(walked(text, delimiter), tokenized(text, delimiter))
                << "'" << text << "' at '" << delimiter << "'";
        }
    }
}

// A quoted value gives back what was written inside its quotes, each pair
// of quotes one; a quote that breaks the pairs leaves the token rules.
TEST(QuotedListTest, QuotedValuesComeBackAsWritten) {
    const struct {
        const char* text;
        char delimiter;
        std::vector<std::string> fields;
    } cases[] = {
        {"\"\"\"F\"\"\";2", ';', {"\"F\"", "2"}},
        {"\"1\"\"2;3\";50", ';', {"1\"2;3", "50"}},
        {"\"\"\"100\"\"\";x", ';', {"\"100\"", "x"}},
        {"a;\"x=y\";\" b \"", ';', {"a", "x=y", " b "}},
        {"\"\"\"\"", ';', {"\""}},
        {"\"\";\"\"\"\"\"\"", ';', {"", "\"\""}},
        {"\"a\"\"b\"  ;c", ';', {"a\"b", "c"}},
        {"\"1\"\"2\"!x", '!', {"1\"2", "x"}},
        // the configurator's own quoting keeps the token rules
        {"\"\"CF\"\";x", ';', {"CF", "x"}},
        {"\"a\"b;c", ';', {"a\"b", "c"}},
        {"\"a\"\"b;c", ';', {"a\"\"b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(walked(c.text, c.delimiter), c.fields) << c.text;
    }
}

TEST(QuotedListTest, FieldsAreViewsIntoTheText) {
    const std::string text = "F1;2;10.00";
    UnquotedTexts unquoted;
    QuotedList list(text, ';', unquoted);
    std::string_view field;
    ASSERT_TRUE(list.next(field));
    EXPECT_EQ(field.data(), text.data());
    ASSERT_TRUE(list.next(field));
    ASSERT_TRUE(list.next(field));
    EXPECT_EQ(field, "10.00");
    EXPECT_FALSE(list.next(field));
    EXPECT_EQ(field, "10.00") << "the last field stays as it was";
}

}  // namespace
}  // namespace rovezizi
