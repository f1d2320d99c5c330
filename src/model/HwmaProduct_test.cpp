/*
 * Pins down how a product reads and writes its text, takes the defaults of its type-model, finds
 * features by name, adds up its totals and prints its dump lines. Most tests parse a text into a
 * fresh product and compare the result through ProductFields, with the features checked apart from
 * it. The round-trip tests go from product to text to a second product and back to text, so that
 * reading and writing have to agree. The expected strings are exact, so a change of format shows
 * up here.
 */
#include "model/HwmaProduct.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace rovezizi {
namespace {

// The fields of a product that its text carries, for comparing two products.
struct ProductFields {
    // The members stand in the order of the product text, from the name to wsu. The expected rows
    // below are filled by position, so each row reads like the text it belongs to, and moving a
    // member here would shift the values in every row.
    std::string name, carriedField, hwmaFeature, hwmaHierarchy, baseHwma;
    std::uint32_t warranty, duration;
    std::string desiredHwma, desiredWsu, hwma, wsu;

    // Copies the product's own fields only. The id, quantity, description and features take no
    // part in a comparison, so a test that cares about them checks them itself.
    static ProductFields of(const HwmaProduct& p) {
        return {p.name(),   p.carriedField, p.hwmaFeature, p.hwmaHierarchy, p.baseHwma, p.warranty,
                p.duration, p.desiredHwma,  p.desiredWsu,  p.hwma,          p.wsu};
    }
    // Every member is compared by hand. A member added to the struct but not here would differ
    // without failing a test.
    bool operator==(const ProductFields& o) const {
        return name == o.name && carriedField == o.carriedField && hwmaFeature == o.hwmaFeature &&
               hwmaHierarchy == o.hwmaHierarchy && baseHwma == o.baseHwma &&
               warranty == o.warranty && duration == o.duration && desiredHwma == o.desiredHwma &&
               desiredWsu == o.desiredWsu && hwma == o.hwma && wsu == o.wsu;
    }
};

// GoogleTest uses this operator to print both sides of a failed comparison. It stands in the
// namespace of ProductFields so that it is found by argument-dependent lookup; empty fields show
// as nothing between two bars.
std::ostream& operator<<(std::ostream& out, const ProductFields& f) {
    return out << f.name << "|" << f.carriedField << "|" << f.hwmaFeature << "|" << f.hwmaHierarchy
               << "|" << f.baseHwma << "|" << f.warranty << "|" << f.duration << "|"
               << f.desiredHwma << "|" << f.desiredWsu << "|" << f.hwma << "|" << f.wsu;
}

TEST(HwmaProductTest, KnownTypeModelsTakeTheirDefaultsAtCreation) {
    const HwmaProduct known("4711-K2B");
    EXPECT_EQ(known.qty(), 1u);
    EXPECT_EQ(known.id(), 0);
    EXPECT_EQ(known.warranty, 1u);
    EXPECT_EQ(known.baseHwma, "L");
    EXPECT_EQ(known.hwmaFeature, "5309-M14-0021");
    // The defaults cover the warranty, base text and service offering, but not the duration, which
    // stays 0 until a text or a caller sets it.
    EXPECT_EQ(known.duration, 0u);

    // The type-model is looked up whatever its letter case, while the name keeps the spelling it
    // was given.
    const HwmaProduct lower("4712-k2b");
    EXPECT_EQ(lower.hwmaFeature, "5309-M14-0022");
    EXPECT_EQ(lower.name(), "4712-k2b");

    const ProductFields untouched{"", "", "", "", "", 0, 0, "", "", "", ""};
    ProductFields unknown = ProductFields::of(HwmaProduct("9999-XYZ"));
    // The name is the one field that should differ from an empty product; with it cleared, a
    // single comparison shows that an unknown type-model filled in nothing else.
    unknown.name.clear();
    EXPECT_EQ(unknown, untouched);
    EXPECT_EQ(ProductFields::of(HwmaProduct()), untouched);

    HwmaProduct renamed;
    renamed.setName("4711-K2B");
    EXPECT_EQ(renamed.warranty, 0u) << "a plain rename takes no defaults";
}

// Each row gives a text, the fields it should leave in an empty product and the number of features
// read. In the row with blanks and quotes, the tokens are TM2, C;D, S2, two empty ones, then x as
// the warranty and 07 as the duration: x ends as 0 and 07 as 7, and the quotes keep the ";" of C;D
// from splitting the field.
TEST(HwmaProductTest, ParseProductTextSetsOnlyTheFieldsItGives) {
    const struct {
        const char* label;
        const char* text;
        ProductFields expected;
        std::size_t features;
    } cases[] = {
        {"all fields",
         "product=TM1;C;S1;H1;L;1;3;R1;W1;120.00;80.00^feature=F1;2;10.00^",
         {"TM1", "C", "S1", "H1", "L", 1, 3, "R1", "W1", "120.00", "80.00"},
         1},
        {"no product key leaves everything, features too",
         "feature=F1;2;10.00^x=1",
         {"", "", "", "", "", 0, 0, "", "", "", ""},
         0},
        {"empty warranty and duration keep the defaults",
         "product=4711-K2B;;;;;;;R1",
         {"4711-K2B", "", "5309-M14-0021", "", "L", 1, 0, "R1", "", "", ""},
         0},
        {"given fields win over the defaults",
         "product=4711-k2b;;S9;;X;3;5",
         {"4711-k2b", "", "S9", "", "X", 3, 5, "", "", "", ""},
         0},
        {"empty name applies no defaults",
         "product=;;;;;;4;R2",
         {"", "", "", "", "", 0, 4, "R2", "", "", ""},
         0},
        {"blanks and quotes around tokens go",
         "product= TM2 ;\"C;D\"; S2 ;;;x;07",
         {"TM2", "C;D", "S2", "", "", 0, 7, "", "", "", ""},
         0},
        {"no tokens at all", "product=", {"", "", "", "", "", 0, 0, "", "", "", ""}, 0},
        {"features after a bare product",
         "product=TM3^feature=A;1;1^feature=B;1;2^",
         {"TM3", "", "", "", "", 0, 0, "", "", "", ""},
         2},
    };
    for (const auto& c : cases) {
        // A new product for each row is needed because empty fields leave the old values in place;
        // a shared one would carry fields and features from row to row.
        HwmaProduct product;
        product.parseProductText(c.text);
        EXPECT_EQ(ProductFields::of(product), c.expected) << c.label;
        EXPECT_EQ(product.features().size(), c.features) << c.label;
    }
}

TEST(HwmaProductTest, ParseProductTextKeepsFieldsThatAreAlreadySet) {
    HwmaProduct product;
    product.hwma = "5";
    product.warranty = 2;
    // Counting the name as the first field, 4 is the seventh (duration) and 60 the eleventh (wsu).
    // The empty sixth and tenth fields must not reset the warranty to 0 or clear hwma.
    product.parseProductText("product=TM1;;;;;;4;;;;60");
    EXPECT_EQ(product.hwma, "5");
    EXPECT_EQ(product.warranty, 2u);
    EXPECT_EQ(product.duration, 4u);
    EXPECT_EQ(product.wsu, "60");
}

TEST(HwmaProductTest, ProductTextMatchesTheWrittenForm) {
    HwmaProduct product;
    product.parseProductText("product=TM1;;S1;H1;L;1;3;R1;W1;120.00;80.00^feature=F1;2;10.00^");
    EXPECT_EQ(product.productText(),
              "product=TM1;;S1;H1;L;1;3;R1;W1;120.00;80.00^feature=F1;2;10.00^");

    HwmaProduct bare("TM9");
    // Empty texts leave only their separators, but the two numbers are written as 0. Without
    // features there is no closing "^" either.
    EXPECT_EQ(bare.productText(), "product=TM9;;;;;0;0;;;;");
}

TEST(HwmaProductTest, ValuesHoldingTheDelimiterSurviveTheRoundTrip) {
    HwmaProduct written("T;M");
    // The delimiter stands in the middle, alone, at the end and at the start of a value across
    // these fields, since each position could go wrong in its own way.
    written.carriedField = "a;b";
    written.hwmaFeature = ";";
    written.hwmaHierarchy = "plain";
    written.baseHwma = "x;";
    written.warranty = 2;
    written.duration = 5;
    written.desiredHwma = ";lead";
    written.desiredWsu = "W 1;W 2";
    written.hwma = "1;2";
    written.wsu = "80";
    written.featureFor("F;1").setQty(2);
    // The second call finds the feature made by the first, because the whole name including its
    // ";" is compared; the product ends up with two features, not three.
    written.featureFor("F;1").setHwma("3;4");
    written.featureFor("F2").setQty(1);

    const std::string text = written.productText();
    // Only a value that needs quotes gets them: a;b is quoted, while plain is written as it is.
    EXPECT_NE(text.find(";\"a;b\";"), std::string::npos) << text;
    EXPECT_NE(text.find(";plain;"), std::string::npos) << text;

    HwmaProduct read;
    read.parseProductText(text);
    EXPECT_EQ(ProductFields::of(read), ProductFields::of(written)) << text;
    ASSERT_EQ(read.features().size(), 2u) << text;
    EXPECT_EQ(read.features()[0].name(), "F;1");
    EXPECT_EQ(read.features()[0].qty(), 2u);
    EXPECT_EQ(read.features()[0].hwma(), "3;4");
    EXPECT_EQ(read.features()[1].name(), "F2");
    // Writing the product that was read gives the same text again, so repeated reading and saving
    // does not pile up quotes.
    EXPECT_EQ(read.productText(), text);
}

// A value holding "^", the item delimiter, is written in quotes too: read
// back, the price after it and the features stay what they were.
TEST(HwmaProductTest, ValuesHoldingTheItemDelimiterSurviveTheRoundTrip) {
    HwmaProduct written("4711-K2B");
    written.carriedField = "a^b;c";
    written.duration = 3;
    written.hwma = "1450^x=1";
    written.wsu = "320";
    written.featureFor("F^1").setQty(2);
    written.featureFor("F^1").setHwma("5^6");
    written.featureFor("F2").setQty(1);

    const std::string text = written.productText();
    // The quoted price has to be followed by the next field, 320, and then by the "^" that starts
    // the features. A cut at the "^" inside the price would lose the 320.
    EXPECT_NE(text.find(";\"1450^x=1\";320^"), std::string::npos) << text;

    HwmaProduct read;
    read.parseProductText(text);
    EXPECT_EQ(ProductFields::of(read), ProductFields::of(written)) << text;
    ASSERT_EQ(read.features().size(), 2u) << text;
    EXPECT_EQ(read.features()[0].name(), "F^1");
    EXPECT_EQ(read.features()[0].hwma(), "5^6");
    EXPECT_EQ(read.productText(), text);
    // The name gave a warranty of 1 year and the text carries it, so both totals are 320 x 1.
    EXPECT_DOUBLE_EQ(read.wsuTotal(), written.wsuTotal());
}

// A double quote opens a quoted value only right after "=" or ";": an inch
// mark inside a value is text, and splits nothing.
TEST(HwmaProductTest, AStrayInchMarkIsText) {
    // Both marks stand inside a token, after 12 and after F. If either opened a quoted value, the
    // delimiters behind it would become text and the later prices or the second feature would be
    // lost.
    HwmaProduct read;
    read.parseProductText(
        "product=4711-K2B;12\" rack;;;;1;3;HW3;WS1;100;50^feature=F\"1;1;5^feature=F2;1;7^");
    EXPECT_EQ(read.carriedField, "12\" rack");
    EXPECT_EQ(read.hwma, "100");
    EXPECT_EQ(read.wsu, "50");
    ASSERT_EQ(read.features().size(), 2u);
    EXPECT_EQ(read.features()[0].name(), "F\"1");
    EXPECT_EQ(read.features()[1].hwma(), "7");
}

// A quoted value gives back exactly what was written, each pair of quotes
// one; the configurator's doubled quotes around a word keep the token rules.
TEST(HwmaProductTest, QuotedValuesAndTheConfiguratorsQuotes) {
    HwmaProduct read;
    read.parseProductText(
        "product=4711-K2B;\"\"CF\"\";\" S \";;;1;3;HW3;WS1;\"1\"\"2;3\";50"
        "^\"feature=X;1;1\"^feature=F1;1;\"feature=F9;9;9\"^");
    // Doubled quotes around the whole word fall away, whereas the single pair around " S " keeps
    // its blanks, which an unquoted token would lose. In the price, the doubled quote inside the
    // quoted value becomes one: 1"2;3.
    EXPECT_EQ(read.carriedField, "CF");
    EXPECT_EQ(read.hwmaFeature, " S ");
    EXPECT_EQ(read.hwma, "1\"2;3");
    EXPECT_EQ(read.wsu, "50");
    // a "feature=" inside a quoted value is that value's text
    ASSERT_EQ(read.features().size(), 1u);
    // The item that begins with a quote, before its "feature=", gives no feature, so F1 is the
    // only one, with the quoted text as its price.
    EXPECT_EQ(read.features()[0].name(), "F1");
    EXPECT_EQ(read.features()[0].hwma(), "feature=F9;9;9");
}

TEST(HwmaProductTest, ParseFeaturesAddsQuantitiesOfRepeatedNames) {
    HwmaProduct product;
    const std::size_t count = product.parseFeatures(
        "feature=F1;1;5.00^feature=F1;2;7.00^x=1^feature=F2;0;1.00^feature=F2;4;9,50^"
        "feature=f1;1;1.234,56");
    // The result counts items, not features: five items make three features, since F1 and F2 each
    // occur twice and f1 is a name of its own.
    EXPECT_EQ(count, 5u);
    ASSERT_EQ(product.features().size(), 3u);
    const HwmaFeature& f1 = product.features()[0];
    EXPECT_EQ(f1.name(), "F1");
    // The quantities add up to 1 + 2 = 3, but the price 5.00 of the first item stays and the 7.00
    // is dropped.
    EXPECT_EQ(f1.qty(), 3u);
    EXPECT_EQ(f1.hwma(), "5.00");
    // The first item left F2 at quantity 0, so the second one still sets its price.
    const HwmaFeature& f2 = product.features()[1];
    EXPECT_EQ(f2.qty(), 4u);
    // A decimal comma is stored as a point, and in 1.234,56 the grouping point goes, which gives
    // 1234.56.
    EXPECT_EQ(f2.hwma(), "9.50");
    EXPECT_EQ(product.features()[2].name(), "f1");
    EXPECT_EQ(product.features()[2].hwma(), "1234.56");

    EXPECT_EQ(product.parseFeatures(""), 0u);
    // An item with an empty "feature=" value is not counted and makes no feature.
    EXPECT_EQ(product.parseFeatures("product=TM1^feature=^note=x"), 0u);
}

TEST(HwmaProductTest, FeatureForFindsEachOfManyFeaturesByExactName) {
    HwmaProduct product;
    const int kFeatures = 5000;
    for (int i = 0; i < kFeatures; ++i) {
        // Each feature gets its index plus 1 as quantity, so the values are all different and none
        // is 0, the quantity of a newly made feature. A wrong or duplicate hit would show.
        product.featureFor("F" + std::to_string(i)).setQty(static_cast<std::uint32_t>(i) + 1);
    }
    ASSERT_EQ(product.features().size(), static_cast<std::size_t>(kFeatures));
    // Samples the features backwards, from F4999 down to F1 in steps of 7, so that the lookups do
    // not follow the order of creation.
    for (int i = kFeatures - 1; i >= 0; i -= 7) {
        HwmaFeature& feature = product.featureFor("F" + std::to_string(i));
        EXPECT_EQ(feature.qty(), static_cast<std::uint32_t>(i) + 1);
        // Comparing addresses shows that the reference is the stored element itself and not a
        // copy.
        EXPECT_EQ(&feature, &product.features()[static_cast<std::size_t>(i)]);
    }
    // The lookups above added nothing.
    EXPECT_EQ(product.features().size(), static_cast<std::size_t>(kFeatures));
    HwmaFeature& other = product.featureFor("f0");
    EXPECT_EQ(other.qty(), 0u) << "names compare case-sensitive";
    EXPECT_EQ(&other, &product.features().back());
}

// Few features are found by walking them, more through an index built on
// the way: every count around that change finds each feature it holds.
TEST(HwmaProductTest, FeatureForFindsEveryFeatureWhileTheirNumberGrows) {
    for (std::size_t count = 1; count <= 40; ++count) {
        HwmaProduct product;
        for (std::size_t i = 0; i < count; ++i) product.featureFor("F" + std::to_string(i));
        // The names are looked up only after all are added. From 11 features on, their order by
        // name differs from their order of creation (F10 sorts before F2), so a mix-up of the two
        // orders would give the wrong address.
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(&product.featureFor("F" + std::to_string(i)), &product.features()[i])
                << i << " of " << count;
        }
        EXPECT_EQ(product.features().size(), count);
    }
}

// In the first row 3 - 1 = 2 years are left after the warranty: 100 x 2 for the product, and for
// the feature 10M, a monthly price, 10 x 12 x quantity 2 x 2 years = 480, together 680. The
// warranty service is 50 x 1. With the duration below the warranty the maintenance is 0.0, yet the
// warranty service still counts all 3 years.
TEST(HwmaProductTest, TotalsFollowWarrantyAndDuration) {
    const struct {
        const char* label;
        std::uint32_t duration, warranty;
        const char* hwma;
        const char* wsu;
        const char* featureHwma;  // one feature of quantity 2
        double hwmaTotal, wsuTotal;
    } cases[] = {
        {"two years after warranty", 3, 1, "100", "50", "10M", 680.0, 50.0},
        {"duration equals warranty", 3, 3, "100", "50", "10M", 0.0, 150.0},
        {"duration below warranty", 1, 3, "100", "50", "10M", 0.0, 150.0},
        {"no warranty", 2, 0, "120Y", "50", "1", 244.0, 0.0},
        {"answers without a price", 3, 1, "NF", "NA", "NO", 0.0, 0.0},
        {"monthly product price", 2, 1, "10m", "2.5A", "", 120.0, 2.5},
        // 4294967295 - 0 is -1 as a signed difference: no maintenance years.
        {"huge duration", 4294967295u, 0, "1", "1", "1", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        HwmaProduct product;
        product.duration = c.duration;
        product.warranty = c.warranty;
        product.hwma = c.hwma;
        product.wsu = c.wsu;
        HwmaFeature& feature = product.featureFor("F1");
        feature.setQty(2);
        feature.setHwma(c.featureHwma);
        EXPECT_DOUBLE_EQ(product.hwmaTotal(), c.hwmaTotal) << c.label;
        EXPECT_DOUBLE_EQ(product.wsuTotal(), c.wsuTotal) << c.label;
    }
}

TEST(HwmaProductTest, DumpShowsTheProductLineThenItsFeatures) {
    HwmaProduct product;
    product.parseProductText(
        "product=TM1;C;S1;H1;L;1;3;R1;W1;100;50^feature=F1;2;10M^feature=F2;1;5^");
    std::string dump;
    product.appendDump(dump);
    // The carried field C does not appear in the dump, though the product text holds it. The
    // features follow in order of creation, a line each, with the price as stored (10M) and not
    // turned into a yearly amount.
    EXPECT_EQ(dump,
              "   Product:  'TM1' hwma feature 'S1' hwma hierarchy 'H1' req. hwma 'R1' "
              "req. wsu 'W1' base hwma 'L' duration '3' warranty '1' hwma '100' wsu '50' "
              "the features : \n"
              "    Feature:  'F1' description '' qty: 2 hwma: 10M\n"
              "    Feature:  'F2' description '' qty: 1 hwma: 5\n");
}

}  // namespace
}  // namespace rovezizi
