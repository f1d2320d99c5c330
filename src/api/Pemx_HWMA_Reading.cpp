// The pricing object's two readers: a priced configuration report file into
// its model, and a text quote into a quote model.
#include <string>
#include <unordered_set>

#include "api/Pemx_HWMA.h"
#include "model/GroupQuantity.h"
#include "quote/TXT_Config.h"
#include "records/ConfigRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {

bool Pemx_HWMA::readPricedConfiguration(const char* fileName) {
    // The error text survives this, so with an error already pending the loop below reads nothing
    // and the result is false.
    reset();
    if (fileName == nullptr) {
        setError("Bad Parms");
        return false;
    }
    std::ifstream input;
    if (!openInput(fileName, input)) return false;

    std::int32_t system = 0;
    // A group text met again belongs to a copy already counted.
    std::unordered_set<std::string> groupTextsSeen;
    ConfigRecord record;
    while (!hasError() && readRecord(input, record)) {
        const int type = record.typeCode();
        if (recsIn == 1 && type != 0) {
            reportBadHeader(fileName);
            continue;
        }
        // A "REP" text before the first type 7 record sets no quantity, as there is no system yet
        // to own it.
        if (type == 6 && system != 0) {
            const TextRecord text(record);
            if (text.tag() == "REP") {
                const std::string group = text.content();
                HwmaSystem& owner = config.systemFor(system);
                // If two systems carry the same group text, the first gets its quantity and the
                // second 0.
                owner.setQty(groupTextsSeen.insert(group).second ? groupQuantity(group) : 0);
            }
        } else if (type == 7) {
            // Raised before the record is added, so a type 7 record belongs to the system it
            // opens; records ahead of the first one are added under 0.
            ++system;
        }
        config.addRecord(record, system);
    }
    if (!hasError()) checkReadComplete(input, fileName);
    return !hasError();
}

// The quote is not emptied first, and after a failure it keeps the lines added so far.
bool Pemx_HWMA::readTextQuote(TXT_Config& quote, const char* fileName) {
    reset();
    if (fileName == nullptr) {
        setError("Bad Parms");
        return false;
    }
    std::ifstream input;
    if (!openInput(fileName, input)) return false;
    std::string line;
    while (!hasError() && std::getline(input, line)) quote.addLine(line);
    // getline ends the loop alike at the end of the file and on a read failure, so the stream is
    // checked afterwards.
    if (!hasError()) checkReadComplete(input, fileName);
    return !hasError();
}

}  // namespace rovezizi
