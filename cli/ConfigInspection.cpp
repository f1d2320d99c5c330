/*
 * Writes a readable report of a configuration file: each record with its fields and what the add
 * job would do with it, then a summary and the eligibility answer. The records are read into
 * memory first and then go one by one, in file order, through a single AddJobPreview, whose
 * AddStep says what happens to the record. The helpers turn steps and descriptions into text and
 * decide nothing about pricing themselves. The summary reads totals from the same preview, so it
 * must come after the last record.
 */
#include "ConfigInspection.h"

#include <ostream>
#include <vector>

#include "AddJobPreview.h"
#include "DisplayText.h"
#include "EligibilityAnswer.h"
#include "RecordDescription.h"
#include "RecordFile.h"
#include "job/ErrorTexts.h"

namespace rovezizi {
namespace {

// Pads on the right and never cuts: a text longer than the width stays whole and pushes the rest
// of its line to the right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Two digits at least, so 8 gives "08" and 95 stays "95". A negative type must be kept out by the
// caller, as it would come out as "0-1".
std::string typeCodeText(int type) {
    return (type < 10 ? "0" : "") + std::to_string(type);
}

// "line 5: type 08 product, 39 characters" and what is unusual about the
// record's length.
std::string titleOf(std::size_t line, const ConfigRecord& record,
                    const RecordDescription& description) {
    const int type = record.typeCode();
    std::string title = "line " + std::to_string(line) + ": ";
    // A negative type code means there is no number to print, so the kind stands alone.
    if (type < 0) {
        title += description.kind;
    } else {
        title += "type " + typeCodeText(type);
        // A kind that itself begins with "type " is left out, or the title would name the type
        // twice.
        if (description.kind.compare(0, 5, "type ") != 0) title += " " + description.kind;
    }
    title += ", " + std::to_string(record.length()) + " characters";
    // A refused length is tested first, since it also differs from the nominal one and would
    // otherwise get the milder note. A nominal length of 0 means there is none to compare with.
    if (description.lengthRefused) {
        title += " (the kind takes only " + std::to_string(description.nominalLength) +
                 ": no field is read)";
    } else if (description.nominalLength != 0 && record.length() != description.nominalLength) {
        title += " (nominal " + std::to_string(description.nominalLength) + ")";
    }
    // The visible length doubles as the zero byte's column, counting from 0: after 12 visible
    // characters the byte is at column 12.
    if (record.visibleLength() < record.length()) {
        title += "; a zero byte at column " + std::to_string(record.visibleLength()) +
                 " ends its fields";
    }
    return title;
}

void writeFields(std::ostream& out, const ConfigRecord& record,
                 const RecordDescription& description) {
    std::size_t left = 0;
    for (const RecordField& field : description.fields) {
        // A blank field that the jobs read is still shown, because its blankness can affect them;
        // the other blank ones are only counted.
        if (field.blank && !field.readByJobs) {
            ++left;
            continue;
        }
        out << "    " << padded(columnRange(field.column, field.width), 9) << " "
            << padded(field.name, 18) << " " << field.value << "\n";
    }
    // Asks whether the description has fields, not whether one was printed, so a record with only
    // blank fields gets just the count below. The explicit length keeps zero bytes in the quoted
    // text, and the padding after "text" lines it up with the field names.
    if (description.fields.empty()) {
        out << "    text      " << quotedText(std::string(record.text(), record.length())) << "\n";
    }
    for (const std::string& item : description.items) out << "      " << item << "\n";
    if (left > 0) {
        out << "    (" << left << " blank field" << (left == 1 ? "" : "s") << " left out)\n";
    }
}

std::string machineAt(const AddStep& step) {
    if (step.machineLine == 0) return "an empty machine type and model (no machine kept)";
    return "machine " + step.machine + " (line " + std::to_string(step.machineLine) + ")";
}

std::string listOf(const std::vector<std::string>& codes) {
    std::string list;
    for (const std::string& code : codes) list += (list.empty() ? "" : ", ") + quotedText(code);
    return list;
}

// Explains a plain copy; the other actions have their own texts in whatTheJobDoes.
std::string copiedBecause(const AddStep& step) {
    switch (step.reason) {
        case CopyReason::productWhilePricingOff:
            // A system line of 0 means that no system record came before; otherwise the record
            // that left pricing off is named. Both endings close the parenthesis opened here.
            return "copied unpriced: pricing is off (no type 95 record with '1' at column 61 " +
                   (step.systemLine == 0 ? std::string("before it)")
                                         : "since the system record of line " +
                                               std::to_string(step.systemLine) + ")");
        case CopyReason::machineWhilePricingOn:
            return "copied; not kept, since pricing is on: the product texts that follow are "
                   "priced for " +
                   machineAt(step);
        case CopyReason::machineOfOtherType:
            return "copied; only a type 08 product record becomes the kept machine";
        case CopyReason::column61NotOne:
            return "copied; column 61 holds " + quotedCharacter(step.column61) +
                   ", not '1': pricing stays " + (step.pricingEnabled ? "on" : "off");
        case CopyReason::lookalikeProductText:
            return "copied; not a product text: " + step.notProductBecause;
        case CopyReason::none:
            break;
    }
    return "copied";
}

// The file name is used only in the rejected header's message, the same text that
// inspectConfiguration returns as its failure.
std::string whatTheJobDoes(const AddStep& step, const std::string& fileName) {
    switch (step.action) {
        case AddAction::rejectHeader:
            return "fails here: " + errors::unexpectedHeader(fileName);
        case AddAction::notReached:
            return "not reached";
        case AddAction::readHeader:
            return "copied; country " + quotedText(step.country) + ", language " +
                   quotedText(step.language) + " and PB code " + quotedText(step.pb) +
                   " go to the price calls";
        case AddAction::addCurrency:
            return "copied, then a currency record with what the pricing library answers for "
                   "country " +
                   quotedText(step.country) + ", language " + quotedText(step.language);
        case AddAction::dropCurrency:
            return "dropped: the currency record of an earlier pricing, which the new one "
                   "replaces; the product texts keep the feature quantities they list";
        case AddAction::pricingOff:
            return "copied; pricing off";
        case AddAction::keepMachine:
            return "copied; becomes the kept machine " + step.machine +
                   ", whose product texts are priced once pricing is on";
        case AddAction::pricingOn:
            return "copied; pricing on, for " + machineAt(step);
        case AddAction::priceProduct:
            return "priced for " + machineAt(step) +
                   ": replaced by its priced product text; product prices asked at HWMA level " +
                   quotedText(step.hwmaLevel) + ", WSU level " + quotedText(step.wsuLevel) +
                   (step.featureCodes.empty()
                        ? "; no features to price"
                        : "; feature prices for " + listOf(step.featureCodes));
        // A plain copy leaves the switch, so that its reason is spelled out below.
        case AddAction::copy:
            break;
    }
    return copiedBecause(step);
}

// Joins with commas and a final "and": 3, 7, 9 gives "3, 7 and 9", and a single line stands alone.
// An empty list gives an empty text, so callers test for that first.
std::string linesOf(const std::vector<std::size_t>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += i + 1 == lines.size() ? " and " : ", ";
        text += std::to_string(lines[i]);
    }
    return text;
}

void writeEligibility(std::ostream& out, const EligibilityAnswer& eligibility) {
    if (eligibility.answer < 0) return;  // the add job's line says it already
    // Only 1 reads as eligible; 0 or a higher answer gets the other wording.
    out << "  check: " << eligibility.answer
        << (eligibility.answer == 1 ? " (eligible for maintenance prices): "
                                    : " (not eligible for maintenance prices): ")
        << eligibility.reason;
    if (eligibility.decidingLine != 0) out << ", line " << eligibility.decidingLine;
    out << "\n";
}

void writeSummary(std::ostream& out, const AddJobPreview& preview) {
    out << "summary: " << preview.recordsRead() << " record"
        << (preview.recordsRead() == 1 ? "" : "s") << "\n";
    // The early returns keep the currency and product lines out when the job writes nothing or has
    // nothing to price.
    if (preview.rejected()) {
        out << "  the add job fails at line 1 and writes nothing\n";
        return;
    }
    if (preview.recordsRead() == 0) {
        out << "  the add job writes an empty copy and prices nothing\n";
        return;
    }
    const auto& currency = preview.currencyLines();
    out << "  currency record: "
        << (currency.empty()
                ? std::string("none (no classification record, type 03)")
                : "after line" + std::string(currency.size() == 1 ? " " : "s ") + linesOf(currency))
        << "\n";
    const auto& products = preview.productLines();
    if (products.empty()) {
        out << "  product texts to price: none; the add job gives 0, and the price command\n"
            << "  fails with \"" << errors::kNoPricesFound << "\"\n";
    } else {
        out << "  product texts to price: " << products.size() << ", line"
            << (products.size() == 1 ? " " : "s ") << linesOf(products)
            << "; each counts as priced when the pricing library answers with prices\n";
    }
}

}  // namespace

// Returns a read failure with nothing written to the stream. A rejected header also ends in a
// failure, but only after the full report is out, so a caller can't take a failed status to mean
// an empty stream.
Status inspectConfiguration(const std::string& fileName, std::ostream& out) {
    // The whole file first, so that a read error leaves nothing half written.
    std::vector<ConfigRecord> records;
    Status read = readRecordFile(fileName, records);
    if (!read.ok()) return read;

    AddJobPreview preview;
    for (const ConfigRecord& record : records) {
        // Must run once for each record and in file order, since a step depends on the machine and
        // pricing state left by earlier records. It also comes before the title, which takes
        // recordsRead() as the line number: 1 for the first record. A rejected header does not
        // stop the loop, so later records are still described.
        const AddStep step = preview.next(record);
        const RecordDescription description = describeRecord(record);
        out << titleOf(preview.recordsRead(), record, description) << "\n";
        writeFields(out, record, description);
        out << "  add job: " << whatTheJobDoes(step, fileName) << "\n\n";
    }
    writeSummary(out, preview);
    // Works from the whole list of records rather than from the preview, and is written even when
    // the header was rejected.
    writeEligibility(out, answerEligibility(records, fileName));
    if (preview.rejected()) return Status::failure(errors::unexpectedHeader(fileName));
    return Status();
}

}  // namespace rovezizi
