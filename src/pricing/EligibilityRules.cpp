#include "pricing/EligibilityRules.h"

#include "pricing/EnabledCountries.h"
#include "pricing/ProductTextRecord.h"
#include "records/HeaderRecord.h"
#include "records/SectionRecord.h"

namespace rovezizi {

bool EligibilityRules::take(const ConfigRecord& record, int type) {
    if (failed_) return false;
    switch (type) {
        case 0:
            country_ = HeaderRecord(record).countryCode();
            if (!isEnabledCountry(country_)) {
                failed_ = true;
                failedBy_ = EligibilityReason::countryNotEnabled;
            }
            break;
        case 1: {
            const int kind = SectionRecord(record).sectionKind();
            if (kind != 1) {
                sectionKind_ = kind;
                failed_ = true;
                failedBy_ = EligibilityReason::upgradeSection;
            }
            break;
        }
        case 6:
            // System numbers only grow: a system already listed is the last.
            if ((systemsWithProducts_.empty() || systemsWithProducts_.back() != system_) &&
                isProductTextRecord(record)) {
                systemsWithProducts_.push_back(system_);
            }
            break;
        case 7:
            ++system_;
            break;
        default:
            break;
    }
    return !failed_;
}

EligibilityReason EligibilityRules::reason() const {
    if (failed_) return failedBy_;
    if (systemsWithProducts_.empty()) return EligibilityReason::noProducts;
    if (systemsWithProducts_.size() > 1) return EligibilityReason::severalSystems;
    return EligibilityReason::eligible;
}

std::string eligibilityReasonText(const EligibilityRules& rules) {
    switch (rules.reason()) {
        case EligibilityReason::countryNotEnabled:
            return "the country '" + rules.country() + "' of the header has no maintenance prices";
        case EligibilityReason::upgradeSection:
            return "a section of upgrade kind " + std::to_string(rules.sectionKind()) +
                   " (only kind 1 may carry maintenance prices)";
        case EligibilityReason::severalSystems: {
            const auto& systems = rules.systemsWithProducts();
            std::string list;
            for (std::size_t i = 0; i < systems.size(); ++i) {
                if (i > 0) list += i + 1 == systems.size() ? " and " : ", ";
                list += systems[i] == 0 ? std::string("before the first system record")
                                        : "in system " + std::to_string(systems[i]);
            }
            return "product texts of " + std::to_string(systems.size()) + " systems: " + list;
        }
        case EligibilityReason::noProducts:
            return "no product texts (type 06, tag EMA, key product)";
        case EligibilityReason::eligible:
            break;
    }
    return "product texts of one system";
}

}  // namespace rovezizi
