#ifndef ROVEZIZI_CLI_REPORT_PRODUCTFACTS_H
#define ROVEZIZI_CLI_REPORT_PRODUCTFACTS_H

#include <cstdint>

#include "PriceReport.h"
#include "model/HwmaProduct.h"

namespace rovezizi {

// The years of maintenance after the warranty that `product`'s totals count:
// duration - warranty as a signed 32-bit difference, 0 below 1.
std::int64_t maintenanceYearsOf(const HwmaProduct& product);

// What the report shows of a feature of a product with `maintenanceYears`
// years of maintenance: its total is 0 without any.
double featureTotalOf(const HwmaFeature& feature, std::int64_t maintenanceYears);

// What the report shows of `product` and its features: the fields and price
// texts as stored, their yearly values, unit letters and totals.
ReportProduct describeProduct(const HwmaProduct& product);

}  // namespace rovezizi

#endif
