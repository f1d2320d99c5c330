/*
 * Reduces one system to its maintenance amounts and folds them into an order sum that stays marked
 * once a price was not found.
 */
#include "model/SystemTotals.h"

namespace rovezizi {

SystemTotals systemTotalsOf(const HwmaSystem& system) {
    SystemTotals totals;
    totals.hwma = system.hwmaTotal();
    totals.wsu = system.wsuTotal();
    totals.unit = totals.hwma + totals.wsu;
    totals.quantity = system.qty();
    totals.extended = totals.unit * totals.quantity;
    totals.notFound = system.notFoundCount();
    return totals;
}

void OrderSum::add(const SystemTotals& totals, bool written) {
    if (totals.showsNotFound()) {
        notFound_ = true;
        return;
    }
    // Sums gathered before a not-found system are kept.
    if (written && !totals.skipped()) extended_ += totals.extended;
}

}  // namespace rovezizi
