#include "pricing/AddJobRules.h"

#include "pricing/CurrencyText.h"
#include "pricing/ProductTextRecord.h"
#include "records/HeaderRecord.h"
#include "records/ProductRecord.h"
#include "records/RecordLayouts.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {

AddAction AddJobRules::next(const ConfigRecord& record, int type) {
    const AddAction action = actionFor(record, type);
    afterClassification_ = action == AddAction::addCurrency || action == AddAction::dropCurrency;
    return action;
}

AddAction AddJobRules::actionFor(const ConfigRecord& record, int type) {
    switch (type) {
        case HeaderRecord::kTypeCode:
            return AddAction::readHeader;
        case kClassificationTypeCode:
            return AddAction::addCurrency;
        case TextRecord::kTypeCode:
            if (afterClassification_ && isCurrencyTextRecord(record)) {
                pricedBefore_ = true;
                return AddAction::dropCurrency;
            }
            return pricingEnabled_ && isProductTextRecord(record) ? AddAction::priceProduct
                                                                  : AddAction::copy;
        case SystemRecord::kTypeCode:
            pricingEnabled_ = false;
            return AddAction::pricingOff;
        case ProductRecord::kTypeCode:
            return pricingEnabled_ ? AddAction::copy : AddAction::keepMachine;
        case Type95Record::kTypeCode:
            if (!Type95Record(record).isColumn61One()) return AddAction::copy;
            pricingEnabled_ = true;
            return AddAction::pricingOn;
        default:
            return AddAction::copy;
    }
}

}  // namespace rovezizi
