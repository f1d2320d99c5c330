#include "AddJobPreview.h"

#include <cstdint>

#include "model/HwmaProduct.h"
#include "pricing/ProductTextRecord.h"
#include "records/HeaderRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {
namespace {

// Why a record of type `type` that the job only copies might have mattered.
CopyReason copyReasonOf(const ConfigRecord& record, int type) {
    switch (type) {
        case 6:
            return isProductTextRecord(record) ? CopyReason::productWhilePricingOff
                                               : CopyReason::none;
        case 8:
            return CopyReason::machineWhilePricingOn;
        case 25:
        case 26:
            return CopyReason::machineOfOtherType;
        case 95:
            return CopyReason::column61NotOne;
        default:
            return CopyReason::none;
    }
}

}  // namespace

AddStep AddJobPreview::next(const ConfigRecord& record) {
    ++recordsRead_;
    const int type = record.typeCode();
    AddStep step;
    if (rejected_) {
        step.action = AddAction::notReached;
    } else if (recordsRead_ == 1 && type != HeaderRecord::kTypeCode) {
        rejected_ = true;
        step.action = AddAction::rejectHeader;
    } else {
        step = stepFor(record, type);
    }
    step.pricingEnabled = rules_.pricingEnabled();
    step.machine = keptMachine();
    step.machineLine = keptLine_;
    step.systemLine = systemLine_;
    step.country = country_;
    step.language = language_;
    step.pb = pb_;
    return step;
}

AddStep AddJobPreview::stepFor(const ConfigRecord& record, int type) {
    AddStep step;
    step.action = rules_.next(record, type);
    switch (step.action) {
        case AddAction::readHeader: {
            const HeaderRecord header(record);
            country_ = header.countryCode();
            pb_ = header.pbCode();
            language_ = header.languageCode();
            break;
        }
        case AddAction::addCurrency:
            currencyLines_.push_back(recordsRead_);
            break;
        case AddAction::priceProduct: {
            HwmaProduct product;
            product.parseProductText(TextRecord(record).content());
            step.hwmaLevel = product.desiredHwma;
            step.wsuLevel = product.desiredWsu;
            std::string code;
            std::uint32_t quantity = 0;
            for (std::size_t i = 0; i < keptProduct_.entryCount(); ++i) {
                if (keptProduct_.entryCodeAndQuantity(i, code, quantity)) {
                    step.featureCodes.push_back(code);
                }
            }
            productLines_.push_back(recordsRead_);
            break;
        }
        case AddAction::pricingOff:
            systemLine_ = recordsRead_;
            break;
        case AddAction::keepMachine:
            keptProduct_ = ProductRecord(record);
            keptLine_ = recordsRead_;
            break;
        default:
            break;
    }
    if (type == 95) step.column61 = Type95Record(record).column61();
    if (step.action == AddAction::copy) step.reason = copyReasonOf(record, type);
    return step;
}

std::string AddJobPreview::keptMachine() const {
    return keptProduct_.machineType() + "-" + keptProduct_.model();
}

}  // namespace rovezizi
