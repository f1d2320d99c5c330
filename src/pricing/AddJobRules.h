#ifndef ROVEZIZI_PRICING_ADDJOBRULES_H
#define ROVEZIZI_PRICING_ADDJOBRULES_H

#include "records/ConfigRecord.h"

namespace rovezizi {

// What the add job does with one record of a configuration report file.
enum class AddAction {
    rejectHeader,  // the first record is not a header: the job fails here
    notReached,    // the job stopped at an earlier record
    readHeader,    // copied; its country, language and PB code go to the price calls
    addCurrency,   // a classification record: copied, a currency record written after it
    dropCurrency,  // a currency record of an earlier pricing right after the classification
                   // record (or another such): dropped, the new one stands in its place
    pricingOff,    // a system record: copied, pricing switched off
    keepMachine,   // a type 08 record while pricing is off: copied, the kept machine
    pricingOn,     // a type 95 record with '1' at column 61: copied, pricing switched on
    priceProduct,  // an "EMA" product text while pricing is on: replaced by its priced form
    copy,          // copied unchanged
};

// The add job's rules for the records after the header check, in one place
// for the job itself and for anyone who previews it: a system record switches
// pricing off, a type 08 record met while pricing is off becomes the kept
// machine, a type 95 record with '1' at column 61 switches pricing on, and a
// product text record is priced while pricing is on. Pricing starts off.
// A file priced before is known by the currency record that stands directly
// after its classification record; such records are dropped, since the
// classification record gets the new one.
class AddJobRules {
public:
    // The action for `record`, whose type code is `type`, and the switch of
    // pricing that it makes. Never gives rejectHeader or notReached. Only
    // where readsRecord(type) must `record` hold the record; the others are
    // told by their type alone.
    AddAction next(const ConfigRecord& record, int type);

    // Whether the rules, or the action they give, read more of a record of
    // type `type` than its type: the header, text, product and type 95
    // records.
    static bool readsRecord(int type) { return type == 0 || type == 6 || type == 8 || type == 95; }

    // Pricing is on after the records taken so far.
    bool pricingEnabled() const { return pricingEnabled_; }

    // The records taken so far show a file priced before: a currency record
    // stood directly after a classification record.
    bool pricedBefore() const { return pricedBefore_; }

private:
    AddAction actionFor(const ConfigRecord& record, int type);

    bool pricingEnabled_ = false;
    bool pricedBefore_ = false;
    // The last record was a classification record or a dropped currency
    // record.
    bool afterClassification_ = false;
};

}  // namespace rovezizi

#endif
