#ifndef ROVEZIZI_MODEL_SYSTEMTOTALS_H
#define ROVEZIZI_MODEL_SYSTEMTOTALS_H

#include <cstddef>
#include <cstdint>

#include "model/HwmaSystem.h"

namespace rovezizi {

// The amounts the quote update takes from one system, each computed once
// here so that the update and the price report cannot differ.
struct SystemTotals {
    double hwma = 0.0;           // the system's HWMA total for one copy
    double wsu = 0.0;            // its WSU total for one copy
    double unit = 0.0;           // hwma + wsu: the maintenance feature line's amount
    double extended = 0.0;       // unit x the group quantity: all copies
    std::size_t notFound = 0;    // "NF" prices of its products and features
    std::uint32_t quantity = 1;  // the group quantity

    // An "NF" price: the quote shows "Not Found" in place of an amount.
    bool showsNotFound() const { return notFound != 0; }
    // No "NF" price and a unit total of 0.0: the update leaves the system as
    // the configurator printed it.
    bool skipped() const { return !showsNotFound() && unit == 0.0; }
};

// The totals of `system` as the update computes them.
SystemTotals systemTotalsOf(const HwmaSystem& system);

// The order's overall "Extended HWMA" amount as the update sums it: the
// extended totals of the systems whose amount reached the quote, in system
// order from 0.0; "No Price" instead once any system shows "Not Found".
class OrderSum {
public:
    // Takes one system's totals; `written` says whether its amount reached
    // its feature line (a system the quote does not show adds nothing).
    void add(const SystemTotals& totals, bool written);

    bool notFound() const { return notFound_; }
    double extended() const { return extended_; }

private:
    bool notFound_ = false;
    double extended_ = 0.0;
};

}  // namespace rovezizi

#endif
