/*
 * Tests the price catalogue through its public calls alone. Most tests hand a few inline rows to
 * catalogueOf, which parses them and expects no problem, then query the result through askProduct,
 * askFeatures or askCurrency. Those helpers lend the call guarded buffers, check that nothing was
 * written past them, and pack the result and texts into one value that a table of cases can
 * compare. The malformed catalogues bypass catalogueOf, and the last two tests go through read
 * with names in the file system. Catalogues are built per test, so no state passes from one test
 * to the next.
 */
#include "xqr/PriceCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace rovezizi::xqr {
namespace {

constexpr std::size_t kGuard = 8;

// A caller's buffer of `size` bytes followed by guard bytes that no answer
// may touch.
class GuardedBuffer {
public:
    // A size of 0 or less leaves just the guard, so any write at all shows up. The fill of '#'
    // also means that a buffer the call never touched holds no zero byte and reads as
    // "<unterminated>", which tells it apart from one set to the empty text.
    explicit GuardedBuffer(std::int32_t size)
        : bytes_(static_cast<std::size_t>(size > 0 ? size : 0) + kGuard, '#') {}
    char* data() { return bytes_.data(); }
    // The text held, or "<unterminated>" when no zero ends it within the size.
    std::string text() const {
        // The guard is left out of the search, so a terminator written one byte too far counts as
        // missing.
        const std::string held(bytes_.data(), bytes_.size() - kGuard);
        const std::size_t zero = held.find('\0');
        return zero == std::string::npos ? "<unterminated>" : held.substr(0, zero);
    }
    bool guardIntact() const {
        return std::string(bytes_.end() - kGuard, bytes_.end()) == std::string(kGuard, '#');
    }

private:
    std::vector<char> bytes_;
};

// What one call answered: its result and the texts of its buffers.
struct Reply {
    // The cases fill this by position: result, first, second, error. For a product call, first and
    // second are the HWMA and WSU prices; for a feature call, first is the whole price list and
    // second stays empty.
    std::int32_t result;
    std::string first;
    std::string second;
    std::string error;
};

// EXPECT_EQ on two replies needs this operator; it compares the four members together, so a stray
// error text fails a case even when the prices are right.
bool operator==(const Reply& a, const Reply& b) {
    return a.result == b.result && a.first == b.first && a.second == b.second && a.error == b.error;
}

// Lets a failed EXPECT_EQ print readable replies. The quotes make empty texts and blanks visible.
std::ostream& operator<<(std::ostream& out, const Reply& reply) {
    return out << reply.result << " '" << reply.first << "' '" << reply.second << "' '"
               << reply.error << "'";
}

// Filled by position as well, so {8, 4, 512} gives 8 bytes to the first price, 4 to the second and
// 512 to the error text. Feature calls ignore second.
struct Sizes {
    std::int32_t first = 5120;
    std::int32_t second = 100;
    std::int32_t error = 512;
};

// `keys` must hold six entries in the order country, pb, type, model, HWMA level, WSU level: they
// are indexed without a check, so a shorter list would be read past its end. Single entries may be
// null.
Reply askProduct(const PriceCatalogue& catalogue, const std::vector<const char*>& keys,
                 Sizes sizes = {}) {
    GuardedBuffer hwma(sizes.first);
    GuardedBuffer wsu(sizes.second);
    GuardedBuffer error(sizes.error);
    const std::int32_t result =
        catalogue.productPrices(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], hwma.data(),
                                sizes.first, wsu.data(), sizes.second, error.data(), sizes.error);
    EXPECT_TRUE(hwma.guardIntact() && wsu.guardIntact() && error.guardIntact());
    return {result, hwma.text(), wsu.text(), error.text()};
}

// The product is fixed to DE, PB1, 4711, K2B, so rows meant to answer must name these keys or use
// wildcards.
Reply askFeatures(const PriceCatalogue& catalogue, const char* list, const char* level = "L1",
                  Sizes sizes = {}) {
    GuardedBuffer prices(sizes.first);
    GuardedBuffer error(sizes.error);
    const std::int32_t result =
        catalogue.featurePrices("DE", "PB1", "4711", "K2B", list, level, prices.data(), sizes.first,
                                error.data(), sizes.error);
    EXPECT_TRUE(prices.guardIntact() && error.guardIntact());
    return {result, prices.text(), "", error.text()};
}

struct CurrencyReply {
    std::int32_t result;
    std::string texts;  // symbol|thousand|decimal
};

CurrencyReply askCurrency(const PriceCatalogue& catalogue, const char* country,
                          const char* language) {
    // currencySymbols takes no sizes, so these three must stay equal to the 10, 10 and 80 bytes of
    // its contract.
    GuardedBuffer currency(10);
    GuardedBuffer thousand(10);
    GuardedBuffer decimal(80);
    const std::int32_t result = catalogue.currencySymbols(country, language, currency.data(),
                                                          thousand.data(), decimal.data());
    EXPECT_TRUE(currency.guardIntact() && thousand.guardIntact() && decimal.guardIntact());
    return {result, currency.text() + "|" + thousand.text() + "|" + decimal.text()};
}

PriceCatalogue catalogueOf(const std::string& text) {
    PriceCatalogue catalogue = PriceCatalogue::parse("prices.csv", text);
    // This expectation doesn't end the test: the catalogue is returned even with a problem, and
    // the calls that follow then fail too.
    EXPECT_EQ(catalogue.problem(), "");
    return catalogue;
}

// A product row is the kind, six keys, the result, then up to three texts: HWMA price, WSU price,
// error. The ERR row therefore leaves two fields empty before its error text, and the ZRO row may
// stop after its result. Quotes keep the comma inside 1.234,50A. The last two cases match no row,
// one by its level and one because keys are case-sensitive, and so give 0 with empty texts.
TEST(PriceCatalogue, ProductRowsGiveTheirResultAndTextsAsWritten) {
    const PriceCatalogue catalogue = catalogueOf(
        "product,DE,PB1,4711,K2B,L1,W1,1,120.00Y,80.00Y\n"
        "product,DE,PB1,4711,K2C,L1,W1,3,10M,\"1.234,50A\"\n"
        "product,DE,PB1,4711,NFO,*,*,1,NF,NO\n"
        "product,DE,PB1,4711,ERR,*,*,-7,,,model withdrawn\n"
        "product,DE,PB1,4711,ZRO,*,*,0\n");
    struct Case {
        std::vector<const char*> keys;
        Reply reply;
    } cases[] = {
        {{"DE", "PB1", "4711", "K2B", "L1", "W1"}, {1, "120.00Y", "80.00Y", ""}},
        {{"DE", "PB1", "4711", "K2C", "L1", "W1"}, {3, "10M", "1.234,50A", ""}},
        {{"DE", "PB1", "4711", "NFO", "L7", ""}, {1, "NF", "NO", ""}},
        {{"DE", "PB1", "4711", "ERR", "L1", "W1"}, {-7, "", "", "model withdrawn"}},
        {{"DE", "PB1", "4711", "ZRO", "L1", "W1"}, {0, "", "", ""}},
        {{"DE", "PB1", "4711", "K2B", "L2", "W1"}, {0, "", "", ""}},
        {{"de", "PB1", "4711", "K2B", "L1", "W1"}, {0, "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(askProduct(catalogue, c.keys), c.reply) << c.keys[3];
}

// For DE, PB1, 4712 the rows "pb" and "country" each match with one exact key; they first differ
// at the country, which only the latter names, so "country" wins. The quoted star is an exact key,
// not a wildcard: it matches a country that is literally *, where its one exact key beats the none
// of "any".
TEST(PriceCatalogue, TheRowWithTheMostExactKeysWinsThenTheEarlierExactKey) {
    const PriceCatalogue catalogue = catalogueOf(
        "product,*,*,*,*,*,*,1,any\n"
        "product,*,PB1,*,*,*,*,1,pb\n"
        "product,DE,*,*,*,*,*,1,country\n"
        "product,*,*,4711,K2B,*,*,1,model\n"
        "product,DE,*,4711,K2B,*,*,1,model in country\n"
        "product,DE,PB1,4711,K2B,L1,W1,1,exact\n"
        "product,\"*\",*,*,*,*,*,1,star\n");
    struct Case {
        std::vector<const char*> keys;
        const char* hwma;
    } cases[] = {
        {{"DE", "PB1", "4711", "K2B", "L1", "W1"}, "exact"},
        {{"DE", "PB1", "4711", "K2B", "L2", "W1"}, "model in country"},
        {{"FR", "PB1", "4711", "K2B", "L1", "W1"}, "model"},
        {{"DE", "PB2", "4712", "K2B", "L1", "W1"}, "country"},
        {{"DE", "PB1", "4712", "K2B", "L1", "W1"}, "country"},
        {{"FR", "PB1", "4712", "K2B", "L1", "W1"}, "pb"},
        {{"FR", "PB9", "4712", "K2B", "", ""}, "any"},
        {{"*", "PB9", "4712", "K2B", "", ""}, "star"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(askProduct(catalogue, c.keys).first, c.hwma)
            << c.keys[0] << c.keys[1] << c.keys[2];
    }
}

// With L1, F1!F2!F3! gives 1 + 0 + 1 = 2 and "12.50!!NF!", F2 having no row. With L2 the F1 row no
// longer matches, which leaves 1. F9 shows that a matched row with an empty price still counts,
// and "F1" that the last entry may lack its "!". After BAD fails, the walk goes on filling prices,
// but the -3 of WORSE neither replaces the -2 nor adds to it.
TEST(PriceCatalogue, FeaturePricesFollowTheListEntryByEntry) {
    const PriceCatalogue catalogue = catalogueOf(
        "feature,DE,PB1,4711,K2B,F1,L1,1,12.50\n"
        "feature,DE,PB1,4711,K2B,F3,*,1,NF\n"
        "feature,*,*,*,*,F9,*,1,\n"
        "feature,DE,PB1,4711,K2B,Z,*,0,5.00\n"
        "feature,DE,PB1,4711,K2B,BAD,*,-2,9.99,BAD is not sold\n"
        "feature,DE,PB1,4711,K2B,WORSE,*,-3,,second failure\n");
    struct Case {
        const char* list;
        const char* level;
        Reply reply;
    } cases[] = {
        {"F1!F2!F3!", "L1", {2, "12.50!!NF!", "", ""}},
        {"F1!F2!F3!", "L2", {1, "!!NF!", "", ""}},
        {"", "L1", {0, "", "", ""}},
        {"F2!", "L1", {0, "!", "", ""}},
        {"F9!F9!", "L1", {2, "!!", "", ""}},
        {"F1", "L1", {1, "12.50!", "", ""}},
        {"Z!F1!", "L1", {1, "5.00!12.50!", "", ""}},
        {"F1!BAD!WORSE!", "L1", {-2, "12.50!9.99!!", "", "BAD is not sold"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(askFeatures(catalogue, c.list, c.level), c.reply) << c.list << " " << c.level;
    }
}

// The empty list field is an exact key that matches an empty list. In a quoted field a doubled
// quote stands for one, so the second row's text reads "a!b"!7.00! with its quotes. At level L2
// that row does not match, and the call falls back to single entries: 1.00 for F1 and an empty
// text for F2.
TEST(PriceCatalogue, AFeaturelistRowAnswersTheWholeCall) {
    const PriceCatalogue catalogue = catalogueOf(
        "featurelist,DE,PB1,4711,K2B,,*,-1,,\"no features, no call\"\n"
        "featurelist,DE,PB1,4711,K2B,F1!F2!,L1,2,\"\"\"a!b\"\"!7.00!\"\n"
        "feature,DE,PB1,4711,K2B,F1,*,1,1.00\n");
    EXPECT_EQ(askFeatures(catalogue, ""), (Reply{-1, "", "", "no features, no call"}));
    EXPECT_EQ(askFeatures(catalogue, "F1!F2!"), (Reply{2, "\"a!b\"!7.00!", "", ""}));
    EXPECT_EQ(askFeatures(catalogue, "F1!F2!", "L2"), (Reply{1, "1.00!!", "", ""}));
}

TEST(PriceCatalogue, APriceThatDoesNotFitIsAFailureAndErrorTextsAreCut) {
    const PriceCatalogue catalogue = catalogueOf(
        "product,DE,PB1,4711,K2B,*,*,1,120.00Y,80Y\n"
        "product,DE,PB1,4711,ERR,*,*,-1,,,0123456789abcdef\n"
        "feature,DE,PB1,4711,K2B,F1,*,1,12.50\n");
    const std::vector<const char*> k2b = {"DE", "PB1", "4711", "K2B", "L1", "W1"};
    // The terminator needs a byte too: 7 characters fit in 8 bytes and 3 in 4, so these are the
    // smallest sizes that work.
    EXPECT_EQ(askProduct(catalogue, k2b, {8, 4, 512}), (Reply{1, "120.00Y", "80Y", ""}));
    // One price without room empties both, although 80Y would have fitted.
    EXPECT_EQ(askProduct(catalogue, k2b, {7, 4, 512}),
              (Reply{-1, "", "",
                     "price catalogue 'prices.csv' line 1: no room for the HWMA price "
                     "(7 characters) in a buffer of 7 bytes"}));
    EXPECT_EQ(askProduct(catalogue, k2b, {8, 3, 512}).error,
              "price catalogue 'prices.csv' line 1: no room for the WSU price (3 characters) in a "
              "buffer of 3 bytes");
    // Buffers of size 0 stay untouched, hence "<unterminated>", while the WSU buffer is still set
    // to the empty text.
    EXPECT_EQ(askProduct(catalogue, k2b, {0, 4, 0}),
              (Reply{-1, "<unterminated>", "", "<unterminated>"}));
    EXPECT_EQ(askProduct(catalogue, {"DE", "PB1", "4711", "ERR", "", ""}, {8, 4, 11}),
              (Reply{-1, "", "", "0123456789"}));
    // Two entries of "12.50!" make 12 characters and need 13 bytes. The message names no line, as
    // the text is joined from several entries.
    EXPECT_EQ(askFeatures(catalogue, "F1!F1!", "L1", {12, 0, 512}),
              (Reply{-1, "", "",
                     "price catalogue 'prices.csv': no room for the feature prices "
                     "(12 characters) in a buffer of 12 bytes"}));
}

// Quotes are needed around a comma, and around the blank of FR because blanks at the ends of a
// plain field are dropped; a single quote is an ordinary character. The XX texts fill their
// buffers to the last byte, and its -1 is the row's own result, so they are still delivered. FR
// with E matches no row: also -1, but with empty texts.
TEST(PriceCatalogue, CurrencyRowsFillTheThreeFixedBuffers) {
    const std::string longest(79, 'x');
    const PriceCatalogue catalogue = catalogueOf(
        "currency,DE,*,1,EUR,.,\",\"\n"
        "currency,CH,*,1,CHF,',.\n"
        "currency,FR,F,1,EUR,\" \",\",\"\n"
        "currency,US,*,0,$\n"
        "currency,XX,*,-1,123456789,123456789," +
        longest + "\n");
    struct Case {
        const char* country;
        const char* language;
        std::int32_t result;
        std::string texts;
    } cases[] = {
        {"DE", "D", 1, "EUR|.|,"},    {"CH", "F", 1, "CHF|'|."},
        {"FR", "F", 1, "EUR| |,"},    {"FR", "E", -1, "||"},
        {"US", "E", 0, "$||"},        {"XX", "", -1, "123456789|123456789|" + longest},
        {nullptr, nullptr, -1, "||"},
    };
    for (const Case& c : cases) {
        const CurrencyReply reply = askCurrency(catalogue, c.country, c.language);
        EXPECT_EQ(reply.result, c.result) << (c.country != nullptr ? c.country : "null");
        EXPECT_EQ(reply.texts, c.texts) << (c.country != nullptr ? c.country : "null");
    }
}

// `count` feature rows of distinct codes, from code `first` on.
std::string featureRows(int first, int count) {
    std::string rows;
    for (int code = first; code < first + count; ++code) {
        rows += "feature,DE,PB1,4711,K2B,F" + std::to_string(code) + ",*,1,1.00\n";
    }
    return rows;
}

TEST(PriceCatalogue, AMalformedCatalogueFailsEveryCallNamingTheFileAndLine) {
    const std::string place = "price catalogue 'prices.csv' line ";
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {"product,DE\n", "1: a product row has 8 to 11 fields, this one 2"},
        {"feature,DE,PB1,4711,K2B,F1,L1,1,1.00,error,more\n",
         "1: a feature row has 8 to 10 fields, this one 11"},
        {"# fine\n\ncurrency,DE,*,1,EUR\nprodcut,DE\n", "4: unknown row kind 'prodcut'"},
        {"currency,DE,*,one,EUR\n", "1: the result 'one' is not a whole number of 32 bits"},
        {"currency,DE,*,2147483648\n",
         "1: the result '2147483648' is not a whole number of 32 bits"},
        {"currency,DE,*,,EUR\n", "1: the result '' is not a whole number of 32 bits"},
        {"currency,DE,*,1,EURO-CENTS\n", "1: the currency symbol has more than 9 characters"},
        {"currency,DE,*,1,EUR,.," + std::string(80, 'x') + "\n",
         "1: the decimal separator has more than 79 characters"},
        {"feature,DE,PB1,4711,K2B,F1,*,1,1\r\nfeature, DE ,PB1,4711,K2B,F1,*,1,2\r\n",
         "2: the same keys as line 1"},
        {"product,DE,\"PB1\n", "1: field 3 opens a quote that is not closed"},
        // Rows are placed in the table a little after they are read: the
        // first fault in line order is still the one named.
        {featureRows(1, 3) + featureRows(2, 1) + "prodcut\n", "4: the same keys as line 2"},
        {featureRows(1, 40) + "prodcut\n" + featureRows(1, 1), "41: unknown row kind 'prodcut'"},
        {featureRows(1, 40) + featureRows(7, 1), "41: the same keys as line 7"},
        {featureRows(1, 40) + featureRows(40, 1), "41: the same keys as line 40"},
    };
    for (const Case& c : cases) {
        // Parsed directly, since catalogueOf would report the expected problem as a failure.
        const PriceCatalogue catalogue = PriceCatalogue::parse("prices.csv", c.text);
        const std::string problem = place + c.problem;
        EXPECT_EQ(catalogue.problem(), problem);
        // A fault in a row of one kind fails calls of the others too, with the same text as
        // problem().
        EXPECT_EQ(askProduct(catalogue, {"DE", "PB1", "4711", "K2B", "L1", "W1"}),
                  (Reply{-1, "", "", problem}));
        EXPECT_EQ(askFeatures(catalogue, "F1!"), (Reply{-1, "", "", problem}));
        EXPECT_EQ(askCurrency(catalogue, "DE", "D").result, -1) << c.text;
    }
}

// The text opens with a UTF-8 byte order mark, which must not hide the comment sign behind it, and
// its last row has no line end.
TEST(PriceCatalogue, SkipsCommentsAndBlankLinesAndAcceptsAnyLineEnd) {
    const PriceCatalogue catalogue = catalogueOf(
        "\xEF\xBB\xBF# prices\r\n\r\n \t\r\n  # indented\r\n"
        "currency,DE,*,1,EUR,.,\",\"\r\n"
        "product,DE,PB1,4711,K2B,L1,W1,1,120Y");
    EXPECT_EQ(askCurrency(catalogue, "DE", "D").texts, "EUR|.|,");
    EXPECT_EQ(askProduct(catalogue, {"DE", "PB1", "4711", "K2B", "L1", "W1"}).first, "120Y");
}

TEST(PriceCatalogue, NullTextsReadAsEmptyAndNullBuffersReceiveNothing) {
    const PriceCatalogue catalogue = catalogueOf(
        "product,,,,,,,1,120Y,80Y\n"
        "currency,,,1,EUR,.,\",\"\n");
    // The row matches, but a null buffer has no room for its price whatever size is passed, so the
    // result is -1.
    EXPECT_EQ(catalogue.productPrices(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      5120, nullptr, 100, nullptr, 512),
              -1);
    // The null list reads as empty, which with a real buffer would give 0; here even the empty
    // answer has nowhere to go. currencySymbols differs: it still gives the row's result of 1.
    EXPECT_EQ(catalogue.featurePrices(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      5120, nullptr, 512),
              -1);
    EXPECT_EQ(catalogue.currencySymbols(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(askProduct(catalogue, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}),
              (Reply{1, "120Y", "80Y", ""}));
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need the fixture have
// a suite name of their own.
class PriceCatalogueFile : public test::TempFolderTest {};

TEST_F(PriceCatalogueFile, ReadsTheFileOrSaysItCannot) {
    test::writeFile("prices.csv", "product,DE,PB1,4711,K2B,L1,W1,1,120Y\n");
    const PriceCatalogue catalogue = PriceCatalogue::read("prices.csv");
    EXPECT_EQ(catalogue.problem(), "");
    EXPECT_EQ(askProduct(catalogue, {"DE", "PB1", "4711", "K2B", "L1", "W1"}).first, "120Y");

    EXPECT_EQ(PriceCatalogue::read("missing.csv").problem(),
              "price catalogue 'missing.csv' cannot be read");
    EXPECT_EQ(PriceCatalogue::read(folder().string()).problem(),
              "price catalogue '" + folder().string() + "' cannot be read");
    // An empty file is a valid catalogue without rows, not an unreadable one.
    test::writeFile("empty.csv", "");
    EXPECT_EQ(PriceCatalogue::read("empty.csv").problem(), "");
}

// A catalogue that is no regular file is refused before it is opened: a FIFO
// without a writer would hold every job, a device would be read for ever.
TEST_F(PriceCatalogueFile, RefusesAnythingButARegularFile) {
    // Where FIFOs can be made, devices are files of their own kind too (not
    // so under Wine, whose /dev/null reads as an empty regular file).
    if (std::system("mkfifo prices.fifo 2>/dev/null") != 0) {
        // The skip leaves the test at once, so the device check below is not run either.
        GTEST_SKIP() << "no FIFOs here";
    }
    EXPECT_EQ(PriceCatalogue::read("prices.fifo").problem(),
              "price catalogue 'prices.fifo' cannot be read");
    EXPECT_EQ(PriceCatalogue::read("/dev/zero").problem(),
              "price catalogue '/dev/zero' cannot be read");
}

}  // namespace
}  // namespace rovezizi::xqr
