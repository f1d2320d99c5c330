/*
 * Checks that a KeptMachine holds what its product record says: type, model, entries and the
 * feature list built from them. Each table row is a record line turned into a record by
 * recordOf(), and all four results are compared for it. A second test covers the
 * default-constructed machine.
 */
#include "pricing/KeptMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ConfigFixture.h"
#include "RecordText.h"
#include "records/ConfigRecord.h"

namespace rovezizi {
namespace {

using test::recordOf;

using Entries = std::vector<std::pair<std::string, std::uint32_t>>;

// KeptMachine::Entry declares no comparison, so the entries are turned into pairs, which can be
// compared as whole vectors with the order included.
Entries entriesOf(const KeptMachine& machine) {
    Entries entries;
    for (const KeptMachine::Entry& entry : machine.entries()) {
        entries.emplace_back(entry.code, entry.quantity);
    }
    return entries;
}

// The machine is read once for all its products: what each product's
// pricing used to read from the record itself must come out the same.
TEST(KeptMachine, ReadsTypeModelEntriesAndFeatureListOfTheRecord) {
    // The edge rows show where an entry ends: 12 blanks make a full entry with an empty code and
    // quantity 0, so the list is "!", while the six characters "3003  " are too short and add
    // nothing to either list.
    const struct {
        const char* what;
        std::string line;
        std::string type;
        std::string model;
        Entries entries;
        std::string featureList;
    } cases[] = {
        {"two entries",
         test::productLine("4711", "K2B", {{"1001", 2}, {"2002", 1}}),
         "4711",
         "K2B",
         {{"1001", 2}, {"2002", 1}},
         "1001!2002!"},
        {"no entries", test::productLine("4712", "K2B", {}), "4712", "K2B", {}, ""},
        {"short type and model trimmed",
         test::productLine("47", "K", {{"7", 30}}),
         "47",
         "K",
         {{"7", 30}},
         "7!"},
        {"a part entry is no entry",
         test::productLine("4711", "K2B", {{"1001", 2}}) + "3003  ",
         "4711",
         "K2B",
         {{"1001", 2}},
         "1001!"},
        {"a blank entry",
         test::productLine("4711", "K2B", {}) + std::string(12, ' '),
         "4711",
         "K2B",
         {{"", 0}},
         "!"},
        {"type 25 kept as it is",
         test::productLine("4711", "K2B", {{"1001", 4}}, "25"),
         "4711",
         "K2B",
         {{"1001", 4}},
         "1001!"},
    };
    for (const auto& c : cases) {
        // The machine is built from a temporary record and read after it is gone, so it has to own
        // its strings.
        const KeptMachine machine(recordOf(c.line));
        EXPECT_EQ(machine.machineType(), c.type) << c.what;
        EXPECT_EQ(machine.model(), c.model) << c.what;
        EXPECT_EQ(entriesOf(machine), c.entries) << c.what;
        EXPECT_EQ(machine.featureList(), c.featureList) << c.what;
    }
}

TEST(KeptMachine, NoMachineYetHasNothing) {
    const KeptMachine none;
    EXPECT_EQ(none.machineType(), "");
    EXPECT_EQ(none.model(), "");
    EXPECT_TRUE(none.entries().empty());
    EXPECT_EQ(none.featureList(), "");
}

}  // namespace
}  // namespace rovezizi
