/*
 * Tests HwmaConfig as owner and index of its systems: lookup by number, totals of one or all
 * systems, clear, header copies and the class dump. Each test builds its own configuration, so
 * none depends on another. Expected totals are worked out from small prices, with addPricedSystem
 * arranging that each price counts for exactly one year.
 */
#include "model/HwmaConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RecordText.h"
#include "model/JobDump.h"

namespace rovezizi {
namespace {

using test::recordOf;

// Adds to `config` system `number` with one product that has maintenance
// price `hwma` for one year after the warranty and service price `wsu` for
// one warranty year.
void addPricedSystem(HwmaConfig& config, std::int32_t number, const char* hwma, const char* wsu) {
    // Duration 2 less warranty 1 leaves one maintenance year, and warranty 1 gives one service
    // year. A second call with the same number adds another product to the same system.
    HwmaProduct& product = config.systemFor(number).addProduct();
    product.duration = 2;
    product.warranty = 1;
    product.hwma = hwma;
    product.wsu = wsu;
}

TEST(HwmaConfigTest, SystemForCreatesOnceAndKeepsCreationOrder) {
    HwmaConfig config;
    HwmaSystem& second = config.systemFor(2);
    HwmaSystem& first = config.systemFor(1);
    // System 1 is the last one by now, so this request gets past the shortcut in systemFor and is
    // answered by the index.
    EXPECT_EQ(&config.systemFor(2), &second);
    EXPECT_EQ(second.id(), 2);
    EXPECT_EQ(second.qty(), 1u);
    EXPECT_EQ(second.name(), "");
    ASSERT_EQ(config.systems().size(), 2u);
    EXPECT_EQ(config.systems()[0].get(), &second);
    EXPECT_EQ(config.systems()[1].get(), &first);

    EXPECT_EQ(config.findSystem(1), &first);
    EXPECT_EQ(config.findSystem(3), nullptr);
    const HwmaConfig& constant = config;
    EXPECT_EQ(constant.findSystem(2), &second);
    EXPECT_EQ(config.systems().size(), 2u) << "findSystem creates nothing";

    // A negative number is a key like any other; only 0 is special, and only for the totals.
    HwmaSystem& negative = config.systemFor(-5);
    EXPECT_EQ(negative.id(), -5);
    EXPECT_EQ(config.findSystem(-5), &negative);
}

TEST(HwmaConfigTest, SystemLookupStaysRightForManySystems) {
    HwmaConfig config;
    const std::int32_t kSystems = 100000;
    for (std::int32_t number = 1; number <= kSystems; ++number) {
        // The quantity is derived from the number, so a lookup that gives the wrong system is
        // noticed below.
        config.systemFor(number).setQty(static_cast<std::uint32_t>(number) * 2);
    }
    ASSERT_EQ(config.systems().size(), static_cast<std::size_t>(kSystems));
    // Samples 101 systems: 100000, 99003 and so on down to 300. The first is the last one created,
    // the others need the index.
    for (std::int32_t number = kSystems; number >= 1; number -= 997) {
        const HwmaSystem* system = config.findSystem(number);
        ASSERT_NE(system, nullptr) << number;
        EXPECT_EQ(system->qty(), static_cast<std::uint32_t>(number) * 2);
        EXPECT_EQ(&config.systemFor(number), system);
    }
    EXPECT_EQ(config.systems().size(), static_cast<std::size_t>(kSystems));
}

TEST(HwmaConfigTest, TotalsOfAllSystemsOrOfOne) {
    HwmaConfig config;
    EXPECT_DOUBLE_EQ(config.hwmaTotal(0), 0.0);
    addPricedSystem(config, 1, "100", "50");
    // System 2 gets two products. "10M" counts as 120 a year and "NO" as 0, which makes 120
    // maintenance; "NF" counts as 0 beside 2.5, which makes 2.5 service. With the 100 and 50 of
    // system 1, all systems give 220 and 52.5.
    addPricedSystem(config, 2, "10M", "NF");
    addPricedSystem(config, 2, "NO", "2.5");
    // Number 0 asks for all systems; 3 and -1 were never added and give 0.0.
    const struct {
        std::int32_t number;
        double hwma, wsu;
    } cases[] = {
        {0, 220.0, 52.5}, {1, 100.0, 50.0}, {2, 120.0, 2.5}, {3, 0.0, 0.0}, {-1, 0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(config.hwmaTotal(c.number), c.hwma) << c.number;
        EXPECT_DOUBLE_EQ(config.wsuTotal(c.number), c.wsu) << c.number;
    }
}

TEST(HwmaConfigTest, ClearEmptiesAllButTheCountry) {
    HwmaConfig config;
    config.currency = "EUR";
    config.decimal = ",";
    config.thousand = ".";
    config.country = "DE";
    config.addHeader(recordOf("00header"));
    HwmaSystem& old = config.systemFor(1);
    // Differs from the initial quantity 1, so that the last check can tell a new system from this
    // one.
    old.setQty(4);
    // Destroys the system that old refers to; the reference must not be used from here on.
    config.clear();
    EXPECT_EQ(config.currency, "");
    EXPECT_EQ(config.decimal, "");
    EXPECT_EQ(config.thousand, "");
    EXPECT_EQ(config.country, "DE");
    EXPECT_TRUE(config.headers().empty());
    EXPECT_TRUE(config.systems().empty());
    EXPECT_EQ(config.findSystem(1), nullptr);
    EXPECT_EQ(config.systemFor(1).qty(), 1u) << "a fresh system after clear";
}

TEST(HwmaConfigTest, HeadersAreCopiesInOrder) {
    HwmaConfig config;
    ConfigRecord header = recordOf("00first");
    config.addHeader(header);
    config.addHeader(recordOf("03second"));
    // Changing the source afterwards shows that the configuration holds a copy of its own.
    header.assignText("changed");
    ASSERT_EQ(config.headers().size(), 2u);
    EXPECT_STREQ(config.headers()[0].text(), "00first");
    EXPECT_STREQ(config.headers()[1].text(), "03second");
}

TEST(HwmaConfigTest, DumpOfAnEmptyConfigurationIsOneLine) {
    HwmaConfig config;
    // Text already in the dump has to survive, as the line is appended.
    std::string dump = "object line\n";
    config.appendDumpLine(dump);
    EXPECT_EQ(dump,
              "object line\n"
              " Config:  '' currency '' thousand '' decimal '' hwma total '0.00' "
              "wsu total '0.00' the systems : \n");
}

TEST(HwmaConfigTest, DumpShowsEveryLevelInOrderWithComputedTotals) {
    HwmaConfig config;
    config.currency = "EUR";
    config.thousand = ".";
    config.decimal = ",";
    // This record, the system's description and the product's second field, "hidden", must all be
    // absent from the dump.
    config.addHeader(recordOf("00not shown"));
    HwmaSystem& first = config.systemFor(1);
    first.setName("4711K2B");
    first.setDescription("not shown either");
    first.setQty(2);
    // Duration 3 less warranty 1 leaves two years: 100 x 2 for the product and 120 x 2 units x 2
    // years for F1 make 680.00. The service total is 50 x 1 year. The system's quantity 2 does not
    // multiply either of them.
    first.addProduct().parseProductText(
        "product=4711-K2B;hidden;S1;H1;L;1;3;R1;W1;100;50^feature=F1;2;10M^");
    // The largest 32-bit quantity, which a signed conversion would show as -1.
    config.systemFor(2).setQty(4294967295u);

    EXPECT_EQ(jobDumpText(JobState(), config),
              "Pemx_HWMA: records read '0' error buffer '' the hwma configuration : \n"
              " Config:  '' currency 'EUR' thousand '.' decimal ',' hwma total '680.00' "
              "wsu total '50.00' the systems : \n"
              "  System:  '4711K2B' qty '2' hwma total '680.00' wsu total '50.00' "
              "the products : \n"
              "   Product:  '4711-K2B' hwma feature 'S1' hwma hierarchy 'H1' req. hwma 'R1' "
              "req. wsu 'W1' base hwma 'L' duration '3' warranty '1' hwma '100' wsu '50' "
              "the features : \n"
              "    Feature:  'F1' description '' qty: 2 hwma: 10M\n"
              "  System:  '' qty '4294967295' hwma total '0.00' wsu total '0.00' "
              "the products : \n");
}

}  // namespace
}  // namespace rovezizi
