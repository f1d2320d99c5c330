#ifndef ROVEZIZI_CLI_ADDJOBPREVIEW_H
#define ROVEZIZI_CLI_ADDJOBPREVIEW_H

#include <cstddef>
#include <string>
#include <vector>

#include "pricing/AddJobRules.h"
#include "records/ConfigRecord.h"
#include "records/ProductRecord.h"

namespace rovezizi {

// Why a record that might have mattered is only copied.
enum class CopyReason {
    none,
    productWhilePricingOff,  // an "EMA" product text while pricing is off
    machineWhilePricingOn,   // a type 08 record while pricing is on
    machineOfOtherType,      // a product record of type 25 or 26
    column61NotOne,          // a type 95 record without '1' at column 61
    lookalikeProductText,    // a type 06 text that looks like a product text but is none
};

// One record's step of the add job and what the job knows at that point.
struct AddStep {
    AddAction action = AddAction::copy;
    CopyReason reason = CopyReason::none;
    // Pricing on after the record.
    bool pricingEnabled = false;
    // The kept machine as type-model ("-" while none was kept) and the line
    // it was kept from (0 while none was kept).
    std::string machine;
    std::size_t machineLine = 0;
    // The line of the last system record, 0 before the first.
    std::size_t systemLine = 0;
    // The header's values, as the price calls get them.
    std::string country;
    std::string language;
    std::string pb;
    // priceProduct: the levels the product price call asks for and the kept
    // machine's feature codes, in the order the feature price call gets them.
    std::string hwmaLevel;
    std::string wsuLevel;
    std::vector<std::string> featureCodes;
    // A type 95 record: its column 61.
    char column61 = ' ';
    // lookalikeProductText: what keeps it from being a product text.
    std::string notProductBecause;
};

// Follows the add job through a configuration report file without pricing
// anything: given the records in file order, it tells for each what the job
// does with it, by the job's own rules (AddJobRules) and with what the job
// knows at that point. The first record must be a header
// (type 00), else the job fails there and reaches no other record. A header
// gives the country, language and PB code; a classification record (type 03)
// gets a currency record after it; a system record (type 07) switches pricing
// off; a type 08 record met while pricing is off becomes the kept machine; a
// type 95 record with '1' at column 61 switches pricing on; a type 06 record
// tagged "EMA" whose text has the key "product" is priced, for the kept
// machine, while pricing is on; every other record is copied (a type 06 text
// that differs from a product text only in letter case or in the form of
// its key is named as such). What the
// pricing library answers (and whether it fails) is outside its view.
class AddJobPreview {
public:
    // The step of the next record.
    AddStep next(const ConfigRecord& record);

    // Records taken so far.
    std::size_t recordsRead() const { return recordsRead_; }
    // The job failed at the first record.
    bool rejected() const { return rejected_; }
    // The lines of the product texts priced and of the records that get a
    // currency record after them, in file order.
    const std::vector<std::size_t>& productLines() const { return productLines_; }
    const std::vector<std::size_t>& currencyLines() const { return currencyLines_; }

private:
    AddStep stepFor(const ConfigRecord& record, int type);
    std::string keptMachine() const;

    std::size_t recordsRead_ = 0;
    bool rejected_ = false;
    AddJobRules rules_;
    ProductRecord keptProduct_{8};
    std::size_t keptLine_ = 0;
    std::size_t systemLine_ = 0;
    std::string country_;
    std::string language_;
    std::string pb_;
    std::vector<std::size_t> productLines_;
    std::vector<std::size_t> currencyLines_;
};

}  // namespace rovezizi

#endif
