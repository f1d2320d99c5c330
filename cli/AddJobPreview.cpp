/*
 * Replays the add job's decisions record by record, without pricing or writing anything. next()
 * counts the record, checks that the first one is a header, and lets stepFor() ask the shared
 * rules for the action and update what is remembered: header values, kept machine, line numbers.
 * It then copies that state into the step, so a step shows the state after its own record. For
 * records that are only copied, the helpers above the class code work out why. Records must come
 * in file order, each exactly once, because both the rules and the line numbers depend on what
 * came before.
 */
#include "AddJobPreview.h"

#include <cctype>
#include <cstdint>
#include <string_view>

#include "DisplayText.h"
#include "model/HwmaProduct.h"
#include "model/KeyValueText.h"
#include "pricing/ProductTextRecord.h"
#include "records/HeaderRecord.h"
#include "records/TextRecord.h"
#include "records/Type95Record.h"

namespace rovezizi {
namespace {

// The cast to unsigned char is needed: std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// What keeps a type 06 text that is not a product text from being one, when
// a person would take it for one: the tag or the key in other letters, or
// the word "product" there but not as an item key. Empty otherwise.
std::string notProductTextBecause(const ConfigRecord& record) {
    // Right only for a record that isProductTextRecord has refused, which copyReasonOf checks
    // first: a true product text would be told here that its key is in the wrong letters.
    const std::string_view tag = TextRecord::tagViewOf(record);
    const std::string_view content = TextRecord::contentViewOf(record);
    const std::string lowerContent = lowerCase(content);
    const bool keyInAnyCase = holdsKeyValue(lowerContent, "product");
    if (tag != "EMA" && lowerCase(tag) == "ema" && keyInAnyCase) {
        return "its tag is " + quotedText(std::string(tag)) +
               ": only \"EMA\" in capitals marks a product text";
    }
    // With another tag such as "REP" the text is no lookalike, even if it has the key "product".
    if (tag != "EMA") return std::string();
    if (keyInAnyCase) {
        return "its key is not \"product\" in small letters: the add job and the check read "
               "only that key";
    }
    // For example "products=1^": the word is there, but the key is another one.
    if (lowerContent.find("product") != std::string::npos) {
        return "\"product\" is not the key of an item (KEY=VALUE, items separated by '^'): "
               "the add job and the check do not see a product";
    }
    return std::string();
}

// Why a record of type `type` that the job only copies might have mattered.
CopyReason copyReasonOf(const ConfigRecord& record, int type) {
    // The type is enough for most reasons because only copied records come here: a type 08 record
    // met while pricing was off would have been kept, not copied.
    switch (type) {
        case 6:
            if (isProductTextRecord(record)) return CopyReason::productWhilePricingOff;
            return notProductTextBecause(record).empty() ? CopyReason::none
                                                         : CopyReason::lookalikeProductText;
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
        // The rules are not asked any more, so the state stays as it was; the record still counts
        // in recordsRead_.
        step.action = AddAction::notReached;
    } else if (recordsRead_ == 1 && type != HeaderRecord::kTypeCode) {
        rejected_ = true;
        step.action = AddAction::rejectHeader;
    } else {
        step = stepFor(record, type);
    }
    // Filled in after stepFor, so that a header's step already has its own country and a system
    // record's step shows pricing off.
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
    // Asking the rules also moves them on, so this must happen once a record.
    step.action = rules_.next(record, type);
    switch (step.action) {
        case AddAction::readHeader: {
            // A later header replaces all three values for the records after it.
            const HeaderRecord header(record);
            country_ = header.countryCode();
            pb_ = header.pbCode();
            language_ = header.languageCode();
            break;
        }
        case AddAction::addCurrency:
            // next() has already counted this record, so the number is its line, starting from 1.
            currencyLines_.push_back(recordsRead_);
            break;
        case AddAction::priceProduct: {
            HwmaProduct product;
            // The levels come from the product text, but the features from the kept machine,
            // whatever name the text gives.
            product.parseProductText(TextRecord(record).content());
            step.hwmaLevel = product.desiredHwma;
            step.wsuLevel = product.desiredWsu;
            std::string code;
            std::uint32_t quantity = 0;
            for (std::size_t i = 0; i < keptProduct_.entryCount(); ++i) {
                // Entries for which this returns false are left out; the quantity is read but
                // plays no part in the step.
                if (keptProduct_.entryCodeAndQuantity(i, code, quantity)) {
                    step.featureCodes.push_back(code);
                }
            }
            productLines_.push_back(recordsRead_);
            break;
        }
        case AddAction::pricingOff:
            // The kept machine is not cleared: a system without a machine of its own is priced for
            // the earlier one.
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
    if (step.reason == CopyReason::lookalikeProductText) {
        step.notProductBecause = notProductTextBecause(record);
    }
    return step;
}

std::string AddJobPreview::keptMachine() const {
    return keptProduct_.machineType() + "-" + keptProduct_.model();
}

}  // namespace rovezizi
