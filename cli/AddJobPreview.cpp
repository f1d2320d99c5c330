#include "AddJobPreview.h"

#include <cstdint>

#include "model/HwmaProduct.h"
#include "model/KeyValueText.h"
#include "records/HeaderRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {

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
    step.pricingEnabled = pricingEnabled_;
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
    switch (type) {
        case 0: {
            const HeaderRecord header(record);
            country_ = header.countryCode();
            pb_ = header.pbCode();
            language_ = header.languageCode();
            step.action = AddAction::readHeader;
            break;
        }
        case 3:
            step.action = AddAction::addCurrency;
            currencyLines_.push_back(recordsRead_);
            break;
        case 6: {
            const TextRecord text(record);
            std::string value;
            const bool productText =
                text.tag() == "EMA" && findValue(text.content(), "product", value);
            if (productText && pricingEnabled_) {
                step.action = AddAction::priceProduct;
                HwmaProduct product;
                product.parseProductText(text.content());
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
            } else if (productText) {
                step.reason = CopyReason::productWhilePricingOff;
            }
            break;
        }
        case 7:
            pricingEnabled_ = false;
            systemLine_ = recordsRead_;
            step.action = AddAction::pricingOff;
            break;
        case 8:
            if (pricingEnabled_) {
                step.reason = CopyReason::machineWhilePricingOn;
            } else {
                keptProduct_ = ProductRecord(record);
                keptLine_ = recordsRead_;
                step.action = AddAction::keepMachine;
            }
            break;
        case 25:
        case 26:
            step.reason = CopyReason::machineOfOtherType;
            break;
        case 95: {
            const Type95Record marking(record);
            step.column61 = marking.column61();
            if (marking.isColumn61One()) {
                pricingEnabled_ = true;
                step.action = AddAction::pricingOn;
            } else {
                step.reason = CopyReason::column61NotOne;
            }
            break;
        }
        default:
            break;
    }
    return step;
}

std::string AddJobPreview::keptMachine() const {
    return keptProduct_.machineType() + "-" + keptProduct_.model();
}

}  // namespace rovezizi
