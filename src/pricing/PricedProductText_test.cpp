/*
 * Checks the priced record byte for byte against a second way of making it, and then checks that
 * its prices survive being read back. modelRecord() builds the expected record through HwmaProduct
 * and TextRecord, while pricedRecord() takes the same text, machine and answers through read(),
 * the two price calls and record(), in that order. One test compares with a literal record
 * instead, so that it does not lean on the model. The tables run on a single PricedProductText, so
 * state left by one product would show up in the next.
 */
#include "pricing/PricedProductText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ConfigFixture.h"
#include "RecordText.h"
#include "model/HwmaProduct.h"
#include "model/ListField.h"
#include "model/QuotedList.h"
#include "money/MoneyAmount.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

using Entries = std::vector<std::pair<std::string, unsigned>>;

// What the pricing library answered: null for a call that gave no prices.
struct Answers {
    // A null hwma means the product price call is left out altogether. wsu is read only when hwma
    // is set, and must then be set as well, because a std::string cannot be made from null.
    const char* hwma = nullptr;
    const char* wsu = nullptr;
    const char* featurePrices = nullptr;
};

// The priced record as the product model makes it: the product read from
// the text, the prices taken, each machine entry's price token taken into
// the feature of its code, the machine's name, the product text in an "EMA"
// text record.
std::string modelRecord(std::string_view text, const KeptMachine& machine, const Answers& answers) {
    HwmaProduct product;
    product.parseProductText(text);
    if (answers.hwma != nullptr) {
        product.hwma = normalizePriceAnswer(answers.hwma);
        product.wsu = normalizePriceAnswer(answers.wsu);
    }
    if (answers.featurePrices != nullptr) {
        UnquotedTexts unquoted;
        QuotedList tokens(answers.featurePrices, '!', unquoted);
        std::string_view price;
        for (std::size_t j = 1; tokens.next(price); ++j) {
            // A skipped empty token still advances j, so the price after it goes to the next entry
            // and not to the one passed over.
            if (price.empty() || j > machine.entries().size()) continue;
            const KeptMachine::Entry& entry = machine.entries()[j - 1];
            HwmaFeature& feature = product.featureFor(entry.code);
            // Only a feature at quantity 0 takes a price. With entries 1001 (2), 1001 (1) and X
            // (4) and prices 5!6!7!, feature 1001 keeps price 5 and reaches quantity 3, the 6 is
            // dropped, and X gets price 7 and quantity 4.
            if (feature.qty() != 0) {
                feature.setQty(feature.qty() + entry.quantity);
            } else {
                feature.setHwma(normalizePriceAnswer(std::string(price)));
                feature.setQty(entry.quantity);
            }
        }
    }
    product.setName(machine.machineType() + "-" + machine.model());
    const TextRecord record(product.productText(), "EMA");
    return std::string(record.text(), record.length());
}

// Leaves out the calls whose answers are null, so the text's own prices stay. Feature prices go in
// with the default entriesAdded, the rule that modelRecord() follows. The record is copied because
// its view ends with the next read().
std::string pricedRecord(PricedProductText& priced, std::string_view text,
                         const KeptMachine& machine, const Answers& answers) {
    priced.read(text);
    if (answers.hwma != nullptr) priced.setProductPrices(answers.hwma, answers.wsu);
    if (answers.featurePrices != nullptr) priced.addFeaturePrices(machine, answers.featurePrices);
    return std::string(priced.record(machine));
}

KeptMachine machineOf(const std::string& type, const std::string& model, const Entries& entries) {
    return KeptMachine(test::recordOf(test::productLine(type, model, entries)));
}

// Names the features from the highest number down to F1 and then lists F1 once more, so a name
// already met has to be found again behind all the others.
std::string manyFeatures(std::size_t count, const char* price) {
    std::string text = "product=4711-K2B;;;;;;3;HW3;WS1;;";
    for (std::size_t i = 0; i < count; ++i) {
        text += "^feature=F" + std::to_string(count - i) + ";2;" + price;
    }
    return text + "^feature=F1;5;9^";
}

// The text lists no features, so both machine entries add one: 1004 takes quantity 4 and 385A,
// 2125 takes quantity 2 and 175,00 written as 175.00.
TEST(PricedProductText, WritesTheUsualProductAsTheAddJobAlwaysDid) {
    PricedProductText priced;
    const KeptMachine machine = machineOf("1465", "K00", {{"1004", 4}, {"2125", 2}});
    const std::string written =
        pricedRecord(priced, "product=1465-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;;^", machine,
                     {"2074.00Y", "147,00", "385A!175,00!"});
    EXPECT_EQ(written,
              test::textLine("EMA",
                             "product=1465-K00;ITEM1-1;5309-M14-0022;;;1;4;HW3;WS1;"
                             "2074.00Y;147.00^feature=1004;4;385A^feature=2125;2;175.00^"));
}

// One object prices every product of a job: each record must be exactly the
// one the product model writes, whatever the product before it held.
TEST(PricedProductText, GivesTheProductModelsRecordForEveryShapeOfProduct) {
    // The cases hold references to these machines, so they are named objects that outlive the
    // table.
    const KeptMachine plain = machineOf("4711", "K2B", {{"1001", 2}, {"2002", 1}, {"3003", 3}});
    const KeptMachine repeated = machineOf("4712", "K2B", {{"1001", 2}, {"1001", 1}, {"X", 4}});
    Entries forty;
    for (int i = 1; i <= 40; ++i) forty.emplace_back("F" + std::to_string(i), 1);
    const KeptMachine large = machineOf("9999", "L01", forty);
    const KeptMachine none;
    // In the merge case 2002 already has a quantity from the text, so the machine's entry adds 1
    // and its price 2 is dropped, while 1001 and 3003 join with prices 1 and 3. The case of 700
    // features makes a text of over 15,000 characters, more than the four digits of the length
    // field can count, and both ways must still give the same bytes.
    const struct {
        const char* what;
        std::string text;
        const KeptMachine& machine;
        Answers answers;
    } cases[] = {
        {"both calls answered",
         "product=4711-K2B;C;SO;H;B;2;5;HW3;WS1;;^",
         plain,
         {"$1.234,50", "12", "10!20,5!30.25!"}},
        {"no call answered, the text's own prices kept",
         "product=4711-K2B;;;;;;3;HW3;WS1;7,5;1,25^feature=1001;1;4,5^",
         plain,
         {}},
        {"type-model defaults from the text's name",
         "product=4712-k2b;;;;;;;HW3;;;^",
         plain,
         {"100", "50", nullptr}},
        {"text features merged with the machine's by name",
         "product=4711-K2B;;;;;;3;HW3;WS1;;^feature=2002;2;7^feature=9;1;NF^feature=2002;1;8^",
         plain,
         {nullptr, nullptr, "1!2!3!"}},
        {"a feature at quantity 0 takes the next price",
         "product=4711-K2B;;;;;;3;;;;^feature=1001;0;5^feature=1001;2;6^",
         plain,
         {nullptr, nullptr, "!!9!"}},
        {"repeated entry codes add up",
         "product=4712-K2B;;;;;;3;;;;^",
         repeated,
         {"1", "2", "5!6!7!8!9!"}},
        {"fewer and empty tokens", "product=4711-K2B^", plain, {"NF", "NF", "!4!"}},
        {"values that need quotes",
         "product=\"4711;K2B\";\"a;b\";\"x^y\";;;1;2;\"H;3\";W;;^feature=\"q;r\";1;\"2;5\"^",
         plain,
         {"1!2", "3", "!a;b!^c"}},
        {"prices trimmed of exclamation marks",
         "product=4711-K2B;;;;;;3;HW3;;;^",
         plain,
         {"1!!!", "!2!", nullptr}},
        {"a key without a value", "product", plain, {"1", "2", "3!4!"}},
        {"no product value: the text's features are not read",
         "note=x^feature=1001;1;5^",
         plain,
         {nullptr, nullptr, "6!"}},
        {"more features than are walked",
         manyFeatures(40, "1,5"),
         large,
         {"1", "2",
          "1!2!3!4!5!6!7!8!9!10!11!12!13!14!15!16!17!18!19!20!21!22!23!24!25!26!27!28!"
          "29!30!31!32!33!34!35!36!37!38!39!40!"}},
        {"a record longer than its length field",
         manyFeatures(700, "123.45"),
         none,
         {"1", "2", nullptr}},
        {"no machine kept", "product=4711-K2B;;;;;;3;HW3;WS1;;^", none, {"1", "2", "3!"}},
    };
    // The case without a machine comes right after the one of 700 features, so a very short record
    // has to follow a very long one in the same buffers.
    PricedProductText priced;
    for (const auto& c : cases) {
        EXPECT_EQ(pricedRecord(priced, c.text, c.machine, c.answers),
                  modelRecord(c.text, c.machine, c.answers))
            << c.what;
    }
}

// A feature price token that the "!" split gives back as `price`, whatever
// it holds.
std::string tokenOf(const std::string& price) {
    // Quotes the whole price and doubles the quotes inside it, so a "!" in the price does not end
    // the token: a"b! becomes "a""b!".
    std::string token = "\"";
    for (const char c : price) token += c == '"' ? std::string(2, c) : std::string(1, c);
    return token + "\"";
}

// Every price the add job stores comes back equal when the priced record is
// read, and when the product read writes its text again and reads it.
TEST(PricedProductText, EveryPriceReadsBackAsStored) {
    // Mixes ordinary amounts with values made of the record's own syntax, such as separators,
    // quotes, outer blanks and pieces that look like whole fields. Written bare, these would
    // change how the record is split.
    const char* const prices[] = {
        "1\"2;3",
        "\"100\";x",
        "x=y",
        "a|b",
        " lead",
        "trail ",
        "\tx\v\f",
        "^",
        "\"\"CF\"\"",
        "\"",
        ";",
        "=",
        "feature=F;1;2",
        "product=x^",
        "a^feature=Z;9;9^",
        "1.450,00Y",
        "2,50M",
        "1'234,50A",
        "NF",
        "",
        "\"a\"b",
        "\" \"",
        "!",
        "x\"",
    };
    const KeptMachine machine = machineOf("4711", "K2B", {{"F1", 2}});
    PricedProductText priced;
    for (const char* price : prices) {
        SCOPED_TRACE(std::string("'") + price + "'");
        // The features may keep views into this string, so it has to live until the last hwma() of
        // the round is read.
        const std::string text =
            "product=4711-K2B;;;;;;3;HW3;WS1;;^feature=F9;1;" + listField(price) + "^";
        priced.read(text);
        // The "w" in front makes the two product prices differ, so a mix-up of hwma and wsu would
        // be noticed.
        priced.setProductPrices(price, std::string("w") + price);
        // Held in a variable for the same reason as the text: a temporary would be gone before
        // record() reads the price.
        const std::string answer = tokenOf(price) + "!";
        priced.addFeaturePrices(machine, answer);
        const std::string record(priced.record(machine));
        // The comparison is with the price as the object holds it after normalizing, not with the
        // raw input.
        const std::string stored = priced.product().hwma;
        const std::string listed(priced.featureFor("F9").hwma());
        // For the empty price this lookup itself adds F1, at quantity 0. It comes after record(),
        // so the record under test does not contain that feature.
        const std::string storedFeature(priced.featureFor("F1").hwma());

        HwmaProduct read;
        read.parseProductText(TextRecord::contentViewOf(test::recordOf(record)));
        EXPECT_EQ(read.hwma, stored);
        EXPECT_EQ(read.wsu, priced.product().wsu);
        EXPECT_EQ(read.featureFor("F9").hwma(), listed);
        // an empty token prices nothing
        ASSERT_EQ(read.features().size(), *price == '\0' ? 1u : 2u) << record;
        // featureFor() adds a missing feature, so these lookups have to follow the size check. For
        // the empty price they find a fresh F1 with quantity 0 and no price.
        EXPECT_EQ(read.featureFor("F1").hwma(), storedFeature);
        EXPECT_EQ(read.featureFor("F1").qty(), *price == '\0' ? 0u : 2u);

        HwmaProduct again;
        again.parseProductText(read.productText());
        // Comparing whole texts covers the names, levels and quantities along with the prices.
        EXPECT_EQ(again.productText(), read.productText());
    }
}

}  // namespace
}  // namespace rovezizi
