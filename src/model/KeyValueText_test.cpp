/*
 * Checks the key-value lookups against tables of short texts and a few texts with quoted values.
 * Each row of the first table goes through findValue, holdsKeyValue and findValueView, so the
 * three must agree. hasKey and valueAfterKey have tables of their own because they find keys by
 * other rules: one also splits at blanks, the other searches the plain text.
 */
#include "model/KeyValueText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rovezizi {
namespace {

TEST(KeyValueTextTest, FindValueGivesTheFirstMatchingItem) {
    // In "a=x=y" the second "=" ends the value, so only "x" comes back. In "product\t=1" the tab
    // ends the item first, which leaves the key found but without a value. A blank in an item key
    // is compared as "|", so "two words=1" answers to "two|words" but not to "two".
    const struct {
        const char* text;
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"currency=EUR^thousand=.^decimal=,", "decimal", true, ","},
        {"currency=EUR^thousand=.^decimal=,", "currency", true, "EUR"},
        {"currency=EUR^thousand=.^decimal=,", "Decimal", false, ""},
        {"note=two words^x=1", "note", true, "two words"},
        {"note= padded ^x=1", "note", true, " padded "},
        {"a=1^a=2", "a", true, "1"},
        {"a=x=y", "a", true, "x"},
        {"a==x", "a", true, "x"},
        {"=a=x", "a", true, "x"},
        {"empty=^x=1", "empty", true, ""},
        {"empty^x=1", "empty", true, ""},
        {"bar=a|b", "bar", true, "a b"},
        {"decimal=,\r\n", "decimal", true, ","},
        {"x=1\tdecimal=,", "decimal", true, ","},
        {"two words=1", "words", false, ""},
        {"two words=1", "two", false, ""},
        {"two words=1", "two|words", true, "1"},
        {"product=TM1;;S1^feature=F1;2;10.00^", "product", true, "TM1;;S1"},
        {"product=TM1;;S1^feature=F1;2;10.00^", "feature", true, "F1;2;10.00"},
        {"", "product", false, ""},
        {"^^^", "product", false, ""},
        {"===", "", false, ""},
        {"x=1^=^product", "product", true, ""},
        {"xproduct=1^product=2", "product", true, "2"},
        {"product\t=1", "product", true, ""},
        {"a b=1^a|b=2", "a|b", true, "1"},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that a miss, or a key without a value, empties the output.
        std::string value = "stale";
        EXPECT_EQ(findValue(c.text, c.key, value), c.found) << c.text << " / " << c.key;
        EXPECT_EQ(value, c.value) << c.text << " / " << c.key;
        // The check without the value stops early and must agree.
        EXPECT_EQ(holdsKeyValue(c.text, c.key), c.found) << c.text << " / " << c.key;
        // So must the view, which points into the text unless a bar read
        // as a blank.
        const std::string_view text(c.text);
        // Starts empty, so characters in it afterwards mean the value had to be rewritten, as
        // "a|b" is into "a b".
        std::string spare;
        std::string_view view = "stale";
        EXPECT_EQ(findValueView(text, c.key, spare, view), c.found) << c.text << " / " << c.key;
        EXPECT_EQ(view, c.value) << c.text << " / " << c.key;
        // An empty view is left out: for the key ending "x=1^=^product" it points just past the
        // text and would count as outside although `spare` is empty.
        if (!view.empty()) {
            const bool inText =
                view.data() >= text.data() && view.data() < text.data() + text.size();
            EXPECT_EQ(inText, spare.empty()) << c.text << " / " << c.key;
        }
    }
}

TEST(KeyValueTextTest, HasKeySplitsAtBlanksToo) {
    // In "x=product" the key stands second in its word and does not count; in "=product=x" the
    // leading "=" is skipped, so it stands first. "a b" misses because the blank cuts the text
    // into "a" and "b=1".
    const struct {
        const char* text;
        const char* key;
        bool has;
    } cases[] = {
        {"product=TM1;;^feature=F1;1;5", "product", true},
        {"product=TM1;;^feature=F1;1;5", "feature", true},
        {"product=TM1;;^feature=F1;1;5", "Product", false},
        {"products=TM1", "product", false},
        {"note=two words", "words", true},
        {"note=two words", "two", false},
        {"=product=x", "product", true},
        {"product", "product", true},
        {"x=product", "product", false},
        {"x=1 product=\"a b\"^y", "product", true},
        {"x=\"a product=b\"", "product", false},
        {"product=", "product", true},
        {"a b=1", "a b", false},
        {"", "product", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasKey(c.text, c.key), c.has) << c.text << " / " << c.key;
    }
}

// Quoted values (a double quote right after "=" or ";") are never split:
// their "^", "=" and blanks belong to the value. A quote elsewhere is text.
TEST(KeyValueTextTest, LookupsNeverSplitInsideQuotedValues) {
    // The quoted "x=1" comes before the item "x=2", so a lookup that split inside the quotes would
    // give "1".
    const std::string text = "product=A;\"1450^x=1\";320^x=2^note=\"a b^c\"";
    std::string value;
    EXPECT_TRUE(findValue(text, "product", value));
    EXPECT_EQ(value, "A;\"1450^x=1\";320");
    EXPECT_TRUE(findValue(text, "x", value));
    EXPECT_EQ(value, "2");
    EXPECT_TRUE(findValue(text, "note", value));
    EXPECT_EQ(value, "\"a b^c\"");
    // The text does hold these characters, so the early exit for an absent key does not apply and
    // the walk itself must pass over the quoted part.
    EXPECT_FALSE(findValue(text, "c\"", value));

    EXPECT_FALSE(hasKey("a=\"b^x=1\"", "x"));
    EXPECT_FALSE(hasKey("a=\"b x=1", "x"));  // a quote left open runs to the end
    EXPECT_TRUE(hasKey("a=12\"^x=1", "x"));
    EXPECT_TRUE(findValue("a=12\"^x=1", "x", value));
    EXPECT_EQ(value, "1");
}

// Inside a quoted value whose inner quotes come in pairs, "|", "=", "^" and
// white space are the value's own; elsewhere "|" still reads as a blank.
TEST(KeyValueTextTest, QuotedValuesKeepWhatTheyHold) {
    const std::string text = "product=a|b;\"x=y|\"\"^z\";\"q\tr\"^note=c|d";
    std::string value;
    EXPECT_TRUE(findValue(text, "product", value));
    EXPECT_EQ(value, "a b;\"x=y|\"\"^z\";\"q\tr\"");
    EXPECT_TRUE(findValue(text, "note", value));
    EXPECT_EQ(value, "c d");
    EXPECT_FALSE(findValue(text, "z\"", value));
    EXPECT_FALSE(hasKey(text, "y|\"\""));
    // a quote that breaks the pairs keeps the token rules: the next quote
    // closes, and the "=" after it ends the value
    EXPECT_TRUE(findValue("a=\"x\"\"=y", "a", value));
    // The second quote of the pair follows a quote, not "=" or ";", so it opens nothing and stays
    // as text.
    EXPECT_EQ(value, "\"x\"\"");
}

TEST(KeyValueTextTest, ValueAfterKeyTakesTheRestAfterTheFirstOccurrence) {
    // "feature=" gives false because nothing follows the "=", where findValue would give true.
    // "xfeature=F1" matches since the search ignores where an item starts.
    const struct {
        const char* item;
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"feature=F1;2;10.00", "feature", true, "F1;2;10.00"},
        {"xfeature=F1", "feature", true, "F1"},
        {"feature=a=b", "feature", true, "a=b"},
        {"feature=", "feature", false, ""},
        {"feature", "feature", false, ""},
        {"product=TM1", "feature", false, ""},
    };
    for (const auto& c : cases) {
        std::string value = "stale";
        EXPECT_EQ(valueAfterKey(c.item, c.key, value), c.found) << c.item;
        EXPECT_EQ(value, c.value) << c.item;
    }
}

}  // namespace
}  // namespace rovezizi
