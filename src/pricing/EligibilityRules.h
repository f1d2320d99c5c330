#ifndef ROVEZIZI_PRICING_ELIGIBILITYRULES_H
#define ROVEZIZI_PRICING_ELIGIBILITYRULES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/ConfigRecord.h"
#include "records/HeaderRecord.h"
#include "records/SectionRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {

// Why a configuration may or may not carry maintenance prices.
enum class EligibilityReason {
    eligible,           // products of exactly one system
    countryNotEnabled,  // the header's country has no maintenance prices
    upgradeSection,     // a section of an upgrade kind
    severalSystems,     // product texts in two or more systems
    noProducts,         // no product text at all
};

// How far the rules count the systems with product texts: the check's answer
// needs to know only whether there are two, a reason for people says how many.
enum class SystemsCounted { upToTwo, all };

// The eligibility check's rules, in one place for the check itself and for
// the host program, which tells people which rule decided: the header's
// country must be an enabled one, every section must be of kind 1, and the
// product texts must all belong to one system (those before the first
// system record count as system 0). The header check of the first record is
// the caller's; the rules read nothing but the records (or lines) they are
// given, and keep a fixed amount of memory whatever the size of the file.
class EligibilityRules {
public:
    // The systems with product texts that the rules remember by number: the
    // first ones met, as many as a reason text names.
    static constexpr std::size_t kNamedSystems = 4;

    // Rules that count the systems with product texts as far as `counted`
    // asks; once that far, product texts are no longer looked for.
    explicit EligibilityRules(SystemsCounted counted = SystemsCounted::all)
        : countLimit_(counted == SystemsCounted::upToTwo ? 2 : SIZE_MAX) {}

    // Applies the rules to `record`, whose type code is `type`, in file
    // order. Gives false when the record fails the check (a header of a
    // country without maintenance prices, a section of an upgrade kind): the
    // check stops reading there. Once false, it stays false. Inline for the
    // records of the many types that no rule reads, met on nearly every line.
    bool take(const ConfigRecord& record, int type) {
        if (failed_) return false;
        return !isRuled(type) || takeRuled(record, type);
    }

    // As take() for a record of the text `line`, for a reader that holds
    // its lines as views: only a line that a rule reads is made a record.
    bool take(std::string_view line, int type) {
        if (failed_) return false;
        return !isRuled(type) || takeRuledLine(line, type);
    }

    // The check's answer for the records taken so far: 1 for products of
    // exactly one system, 0 otherwise.
    int answer() const { return reason() == EligibilityReason::eligible ? 1 : 0; }
    EligibilityReason reason() const;

    // The header's country code as the check compared it (trimmed).
    const std::string& country() const { return country_; }
    // The kind of the section that failed the check (2, 3, or 4 for any
    // other character), 0 while none did.
    int sectionKind() const { return sectionKind_; }
    // The number of systems that hold product texts, each counted once (at
    // most 2 for rules that count up to two).
    std::size_t systemsWithProducts() const { return systemsWithProducts_; }
    // The number of the `index`th of them in the order met (0 for texts
    // before the first system record); `index` below kNamedSystems and
    // below systemsWithProducts().
    std::int32_t systemWithProducts(std::size_t index) const { return firstSystems_[index]; }

private:
    // Whether a rule reads records of type `type`: headers 00, sections 01,
    // systems 07, and texts 06 while the systems with product texts are
    // counted.
    bool isRuled(int type) const {
        return static_cast<unsigned>(type) < 32 &&
               ((ruledTypes_ >> static_cast<unsigned>(type)) & 1U) != 0;
    }
    // take() for a record of a ruled type; for a line, once its text is
    // made the record line_.
    bool takeRuled(const ConfigRecord& record, int type);
    bool takeRuledLine(std::string_view line, int type);

    static constexpr std::uint32_t typeBit(int type) { return std::uint32_t{1} << type; }

    std::uint32_t ruledTypes_ = typeBit(HeaderRecord::kTypeCode) |
                                typeBit(SectionRecord::kTypeCode) | typeBit(TextRecord::kTypeCode) |
                                typeBit(SystemRecord::kTypeCode);
    std::size_t countLimit_;
    bool failed_ = false;
    EligibilityReason failedBy_ = EligibilityReason::eligible;
    std::string country_;
    int sectionKind_ = 0;
    std::int32_t system_ = 0;
    std::int32_t lastSystemWithProducts_ = -1;
    std::size_t systemsWithProducts_ = 0;
    std::array<std::int32_t, kNamedSystems> firstSystems_{};
    ConfigRecord line_;  // the last line taken that a rule reads
};

// The reason for people, one sentence without a final full stop, such as
// "the country 'US' of the header has no maintenance prices" or "product
// texts of 2 systems: before the first system record and in system 1"
// (systems are numbered by their system records, from 1). Up to
// kNamedSystems systems are all named; of more, the first ones and how many
// more there are ("product texts of 10,000 systems: in system 1, in system 2,
// in system 3 and 9,997 more").
std::string eligibilityReasonText(const EligibilityRules& rules);

}  // namespace rovezizi

#endif
