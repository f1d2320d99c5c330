/*
 * Looks up known, unknown and near-miss keys in the built-in table and checks the defaults of the
 * rows found, then pins the order of the table's rows.
 */
#include "model/TypeModel.h"

#include <gtest/gtest.h>

#include <string>

namespace rovezizi {
namespace {

TEST(TypeModelTest, FindTypeModelIgnoresLetterCase) {
    // The near misses are one character shorter or longer than a key, so a comparison of prefixes
    // would fail here.
    const struct {
        const char* typeModel;
        const char* offering;  // nullptr: no row
    } cases[] = {
        {"4711-K2B", "5309-M14-0021"}, {"4711-k2b", "5309-M14-0021"},
        {"4712-K2B", "5309-M14-0022"}, {"4712-k2B", "5309-M14-0022"},
        {"4713-K2B", nullptr},         {"4711-K2", nullptr},
        {"4711-K2BX", nullptr},        {"", nullptr},
    };
    for (const auto& c : cases) {
        const TypeModel* row = findTypeModel(c.typeModel);
        if (c.offering == nullptr) {
            EXPECT_EQ(row, nullptr) << c.typeModel;
        } else {
            // Ends the test on a null row, which the checks below would dereference.
            ASSERT_NE(row, nullptr) << c.typeModel;
            EXPECT_STREQ(row->serviceOffering, c.offering);
            EXPECT_STREQ(row->baseHwma, "L");
            EXPECT_EQ(row->warrantyYears, 1u);
        }
    }
}

TEST(TypeModelTest, TableEndsWithAnEmptyRowAfterTheTwoKnownModels) {
    EXPECT_STREQ(typeModelTable[0].typeModel, "4711-K2B");
    EXPECT_STREQ(typeModelTable[1].typeModel, "4712-K2B");
    // findTypeModel has no row count and relies on this empty key to stop.
    EXPECT_STREQ(typeModelTable[2].typeModel, "");
}

}  // namespace
}  // namespace rovezizi
