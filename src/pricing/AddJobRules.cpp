#include "pricing/AddJobRules.h"

#include "pricing/CurrencyText.h"
#include "pricing/ProductTextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {

AddAction AddJobRules::next(const ConfigRecord& record, int type) {
    const AddAction action = actionFor(record, type);
    afterClassification_ = action == AddAction::addCurrency || action == AddAction::dropCurrency;
    return action;
}

AddAction AddJobRules::actionFor(const ConfigRecord& record, int type) {
    switch (type) {
        case 0:
            return AddAction::readHeader;
        case 3:
            return AddAction::addCurrency;
        case 6:
            if (afterClassification_ && isCurrencyTextRecord(record)) {
                pricedBefore_ = true;
                return AddAction::dropCurrency;
            }
            return pricingEnabled_ && isProductTextRecord(record) ? AddAction::priceProduct
                                                                  : AddAction::copy;
        case 7:
            pricingEnabled_ = false;
            return AddAction::pricingOff;
        case 8:
            return pricingEnabled_ ? AddAction::copy : AddAction::keepMachine;
        case 95:
            if (!Type95Record(record).isColumn61One()) return AddAction::copy;
            pricingEnabled_ = true;
            return AddAction::pricingOn;
        default:
            return AddAction::copy;
    }
}

}  // namespace rovezizi
