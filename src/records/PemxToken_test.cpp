/*
 * Pins how a text is cut into tokens: which delimiters split, which quotes hide them, and what is
 * stripped from a token afterwards. Many cases build one tokenizer, turn it into a vector through
 * tokensOf and compare the whole list, so a wrong count fails as well as a wrong token. The later
 * tests cover changing separators on a live object, copies that keep their own tokens, the dump
 * text and long input.
 */
#include "records/PemxToken.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rovezizi {
namespace {

std::vector<std::string> tokensOf(const PemxToken& tokens) {
    std::vector<std::string> list;
    // Positions start at 1, so the loop includes count() itself; position 0 would give an empty
    // text.
    for (std::size_t p = 1; p <= tokens.count(); ++p) {
        list.push_back(tokens.token(p));
    }
    return list;
}

TEST(PemxToken, SplitsAtTheDelimiterOutsideQuotes) {
    using List = std::vector<std::string>;
    // Blanks go before quotes and not again after them, so "\" x \"" keeps its inner blanks. In
    // p"q;r"s;t the quote opens in mid-token and hides the first delimiter, and both quotes stay
    // because neither is at an end.
    const struct {
        std::string source;
        List expected;
    } cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"a;b;", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {";", {""}},
        {";;", {"", ""}},
        {"", {}},
        {"abc", {"abc"}},
        {" a ", {"a"}},
        {"\t a\t; b ", {"a", "b"}},
        {"   ", {""}},
        {"\"x;y\";z", {"x;y", "z"}},
        {"\"x;y", {"x;y"}},
        {"\"x;y;z", {"x;y;z"}},
        {"a;\"b;c\";\"d\"", {"a", "b;c", "d"}},
        {"\" x \"", {" x "}},
        {" \"\"a\"\" ", {"a"}},
        {"\"", {""}},
        {"p\"q;r\"s;t", {"p\"q;r\"s", "t"}},
        {"\"a\";\"b", {"a", "b"}},
    };
    for (const auto& c : cases) {
        const PemxToken tokens(c.source, ";", "\"", "\"");
        EXPECT_EQ(tokensOf(tokens), c.expected) << c.source;
    }
}

TEST(PemxToken, QuotesOpeningOnlyWhereAValueStarts) {
    struct Case {
        std::string source;
        std::string delimiter;
        std::vector<std::string> expected;
    };
    // The inch mark in 12" rack follows a digit, so it opens nothing and the "^" after it still
    // splits. For the same reason p"q;r"s;t gives three tokens here but two when a quote may open
    // anywhere.
    const Case cases[] = {
        {"a=\"x^y\"^b=1", "^", {"a=\"x^y", "b=1"}},  // the end quote is stripped
        {"p;\"q;r\";s", ";", {"p", "q;r", "s"}},
        {"  \"q;r\" ;s", ";", {"q;r", "s"}},
        {"p\"q;r\"s;t", ";", {"p\"q", "r\"s", "t"}},
        {"feature=12\" rack;1^feature=F2;1", "^", {"feature=12\" rack;1", "feature=F2;1"}},
        {"a=\"x^y", "^", {"a=\"x^y"}},
    };
    for (const Case& c : cases) {
        const PemxToken tokens(c.source, c.delimiter, "\"", "\"", QuoteOpening::atValueStart);
        EXPECT_EQ(tokensOf(tokens), c.expected) << c.source;
    }
}

TEST(PemxToken, WithoutQuotesEveryDelimiterSplits) {
    const PemxToken tokens("\"x;y\";z", ";", "", "");
    EXPECT_EQ(tokensOf(tokens), (std::vector<std::string>{"\"x", "y\"", "z"}));
    // Grouping and stripping are separate: the quote hides the delimiter but stays in the token,
    // as no strip quote is set.
    const PemxToken grouped("'x;y';z", ";", "", "'");
    EXPECT_EQ(tokensOf(grouped), (std::vector<std::string>{"'x;y'", "z"}));
    const PemxToken noDelimiter("a;b", "", "", "");
    EXPECT_EQ(tokensOf(noDelimiter), (std::vector<std::string>{"a;b"}));
}

TEST(PemxToken, PositionsOutsideTheListGiveEmptyText) {
    const PemxToken tokens("a;b;c", ";", "\"", "\"");
    EXPECT_EQ(tokens.count(), 3u);
    EXPECT_EQ(tokens.token(3), "c");
    EXPECT_EQ(tokens.token(4), "");
    EXPECT_EQ(tokens.token(0), "");
}

TEST(PemxToken, ChangingASeparatorSplitsAgain) {
    PemxToken tokens("product=\"a^b\"^feature=x", "^", "", "");
    EXPECT_EQ(tokens.count(), 3u);
    tokens.setGroupingQuote("\"");
    EXPECT_EQ(tokensOf(tokens), (std::vector<std::string>{"product=\"a^b\"", "feature=x"}));
    // Splitting starts from the kept source, not from the current tokens, so the "^" that split
    // before is ordinary text now.
    tokens.setDelimiter("=");
    EXPECT_EQ(tokensOf(tokens), (std::vector<std::string>{"product", "\"a^b\"^feature", "x"}));
    tokens.setStripQuote("\"");
    EXPECT_EQ(tokens.token(2), "a^b\"^feature");
    tokens.setStripQuote("\"");
    EXPECT_EQ(tokens.count(), 3u);
}

TEST(PemxToken, CopiesAreIndependent) {
    PemxToken original("a!b", "!", "", "");
    PemxToken copy(original);
    original.setDelimiter(";");
    EXPECT_EQ(original.count(), 1u);
    EXPECT_EQ(tokensOf(copy), (std::vector<std::string>{"a", "b"}));
    // Assigning through a reference to the same object is a self-assignment, which must leave the
    // tokens whole.
    PemxToken& alias = copy;
    copy = alias;
    EXPECT_EQ(tokensOf(copy), (std::vector<std::string>{"a", "b"}));
    copy = original;
    EXPECT_EQ(tokensOf(copy), (std::vector<std::string>{"a!b"}));
}

TEST(PemxToken, DumpListsTheSourceAndEachToken) {
    std::ostringstream out;
    PemxToken("a;b", ";", "\"", "\"").dump(out);
    EXPECT_EQ(out.str(), "-->PemxToken : 'a;b'\n  Token 1 : a\n  Token 2 : b\n");
    std::ostringstream empty;
    PemxToken("", ";", "\"", "\"").dump(empty);
    EXPECT_EQ(empty.str(), "-->PemxToken : ''\n");
}

TEST(PemxToken, LongListsSplitWhole) {
    std::string source;
    for (int i = 0; i < 5000; ++i) {
        // An even i adds two tokens and an odd one adds one: 2500 * 2 + 2500 = 7500. The last
        // delimiter adds none.
        source += "f" + std::to_string(i) + (i % 2 == 0 ? ";\"q;q\";" : ";");
    }
    const PemxToken tokens(source, ";", "\"", "\"");
    EXPECT_EQ(tokens.count(), 7500u);
    EXPECT_EQ(tokens.token(1), "f0");
    EXPECT_EQ(tokens.token(2), "q;q");
    EXPECT_EQ(tokens.token(7500), "f4999");

    // An open quote near the start runs over every later delimiter.
    const PemxToken open("\"" + std::string(100000, ';'), ";", "", "\"");
    EXPECT_EQ(open.count(), 1u);
    EXPECT_EQ(open.token(1).size(), 100001u);
}

}  // namespace
}  // namespace rovezizi
