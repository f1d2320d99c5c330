/*
 * Applies the rules to one record at a time and keeps just the outcome: a failure with its cause,
 * or a count of the systems that hold product texts. A system record moves the current system
 * number on, and a product text is credited to the number current when it comes, so records must
 * be taken in file order. reason() turns this state into a verdict wherever reading stopped, and
 * eligibilityReasonText() words it from the same state.
 */
#include "pricing/EligibilityRules.h"

#include "pricing/EnabledCountries.h"
#include "pricing/ProductTextRecord.h"
#include "records/HeaderRecord.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// 10000 as "10,000": counts of systems are read by people.
std::string groupedDigits(std::size_t value) {
    std::string digits = std::to_string(value);
    // Works from the right, so the positions still to come are not shifted: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string systemName(std::int32_t system) {
    return system == 0 ? std::string("before the first system record")
                       : "in system " + std::to_string(system);
}

}  // namespace

bool EligibilityRules::takeRuled(const ConfigRecord& record, int type) {
    switch (type) {
        case HeaderRecord::kTypeCode:
            country_ = HeaderRecord(record).countryCode();
            if (!isEnabledCountry(country_)) {
                failed_ = true;
                failedBy_ = EligibilityReason::countryNotEnabled;
            }
            break;
        case SectionRecord::kTypeCode: {
            const int kind = SectionRecord(record).sectionKind();
            if (kind != 1) {
                sectionKind_ = kind;
                failed_ = true;
                failedBy_ = EligibilityReason::upgradeSection;
            }
            break;
        }
        // lastSystemWithProducts_ starts at -1, a number no system has, so texts before the first
        // system record are counted too.
        case TextRecord::kTypeCode:
            // System numbers only grow: a system already counted is the last.
            if (lastSystemWithProducts_ != system_ && isProductTextRecord(record)) {
                // Past four systems only the count goes on, which keeps the index inside
                // firstSystems_.
                if (systemsWithProducts_ < kNamedSystems) {
                    firstSystems_[systemsWithProducts_] = system_;
                }
                lastSystemWithProducts_ = system_;
                // Counted as far as asked: no rule reads texts any more.
                if (++systemsWithProducts_ == countLimit_)
                    ruledTypes_ &= ~typeBit(TextRecord::kTypeCode);
            }
            break;
        case SystemRecord::kTypeCode:
            ++system_;
            break;
        default:
            break;
    }
    return !failed_;
}

bool EligibilityRules::takeRuledLine(std::string_view line, int type) {
    // line_ is reused for line after line, so it is emptied before the new text goes in.
    line_.assignCounted(0, nullptr);
    line_.appendText(line.data(), line.size());
    return takeRuled(line_, type);
}

EligibilityReason EligibilityRules::reason() const {
    // A failure outranks the counts: products in two systems followed by a section of kind 2 give
    // upgradeSection.
    if (failed_) return failedBy_;
    if (systemsWithProducts_ == 0) return EligibilityReason::noProducts;
    if (systemsWithProducts_ > 1) return EligibilityReason::severalSystems;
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
            const std::size_t count = rules.systemsWithProducts();
            // Five systems are written as three names and "2 more", since naming four would leave
            // a lone "1 more".
            const std::size_t named = count <= EligibilityRules::kNamedSystems
                                          ? count
                                          : EligibilityRules::kNamedSystems - 1;
            std::string list;
            for (std::size_t i = 0; i < named; ++i) {
                // The " and " here goes before the last system of all, which a shortened list
                // never reaches; there the line after the loop adds it.
                if (i > 0) list += i + 1 == count ? " and " : ", ";
                list += systemName(rules.systemWithProducts(i));
            }
            if (named < count) list += " and " + groupedDigits(count - named) + " more";
            return "product texts of " + groupedDigits(count) + " systems: " + list;
        }
        case EligibilityReason::noProducts:
            return "no product texts (type 06, tag EMA, key product)";
        case EligibilityReason::eligible:
            break;
    }
    return "product texts of one system";
}

}  // namespace rovezizi
