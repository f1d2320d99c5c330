#ifndef ROVEZIZI_API_PEMX_HWMA_H
#define ROVEZIZI_API_PEMX_HWMA_H

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/HwmaConfig.h"

namespace rovezizi {

class ConfigRecord;
class TXT_Config;

// The pricing object: one per export call, private to that call. It holds the
// job's record counters, its error text and the priced configuration model,
// and offers the file and record helpers that every job uses. Its job methods
// are defined beside the subsystem that does the work (src/pricing,
// src/quote). Errors are values: an operation that fails stores an error text
// (the last one stored wins) and the job turns a non-empty text into -1.
class Pemx_HWMA {
public:
    Pemx_HWMA() = default;
    Pemx_HWMA(const Pemx_HWMA&) = delete;
    Pemx_HWMA& operator=(const Pemx_HWMA&) = delete;

    // The jobs behind the four exports. Each returns -1 on failure (errorText()
    // says why) or its own non-negative result.
    int addHWMA_Prices(const char* inputName, const char* outputName);
    int containsHWMA_Data(const char* fileName);
    int updateWithHWMA_Prices2(const char* textQuoteName, const char* pricedFileName,
                               const char* outputName);
    int updateWithHWMA_Prices(const char* textQuoteName, const char* configFileName,
                              const char* outputName);

    // Reads the logging switch, zeroes both counters and empties the model;
    // the error text is kept, so an error of an earlier step survives.
    void reset();

    // Replaces the error text and logs it as a one-step line.
    void setError(const std::string& text);
    // Replaces the error text without logging it (messages that the caller
    // logs in its own line).
    void storeError(const std::string& text) { errorText_ = text; }
    const std::string& errorText() const { return errorText_; }
    bool hasError() const { return !errorText_.empty(); }

    // Stores "File '<name>' does not have the expected header!".
    void reportBadHeader(const char* fileName);

    // Open a file in text mode; on failure (also for a null name) they store
    // "Unable to open file <name>" and give false.
    bool openInput(const char* fileName, std::ifstream& input);
    bool openOutput(const char* fileName, std::ofstream& output);
    // Both of the above; when the output fails the input is closed again.
    bool openFiles(const char* inputName, std::ifstream& input, const char* outputName,
                   std::ofstream& output);

    // Reads the next line into `record` and counts it in recsIn. A last line
    // without a line end is a line. False at end of file or on a read error.
    bool readRecord(std::istream& input, ConfigRecord& record);

    // After a reading loop: a stream that stopped on a read error rather than
    // at the end of the file stores "Unable to read file <name>" and gives false.
    bool checkReadComplete(const std::istream& input, const std::string& fileName);

    // Writes `text` whole (a zero byte read from the input included) and a
    // line end, flushes and counts it in recsOut. False, with "Unable to write
    // file <name>" stored, when the stream could not take it (a full disk, a
    // device error).
    bool writeRecord(std::ostream& output, std::string_view text, const std::string& fileName);

    // Copies `source` over `destination` byte for byte. True only when every
    // byte was read, written and the destination closed without error.
    bool copyFile(const std::string& source, const std::string& destination);

    // Copies the finished temporary file over the input it replaces and
    // deletes it. When the copy fails the temporary file, the only complete
    // result, is kept, and the error text names it.
    bool replaceInputWith(const std::string& temporaryName, const std::string& inputName);

    // The price service wrappers: each logs its call and stores a failure as
    // the error text. With an error already pending they return -1 and do not
    // call the pricing library.
    int getCurrencyData(const char* country, const char* language, char* currency, char* thousand,
                        char* decimal);
    int getProductHWMA_Price(const char* country, const char* pb, const char* third,
                             const char* machineType, const char* model, const char* hwmaLevel,
                             const char* wsuLevel, char* hwmaPrice, int hwmaPriceSize,
                             char* wsuPrice, int wsuPriceSize);
    int getFeatureHWMA_Price(const char* country, const char* pb, const char* third,
                             const char* machineType, const char* model, const char* featureList,
                             const char* level, char* price, int priceSize);

    // Reads a priced configuration report file into the model. True when the
    // whole file was read without an error.
    bool readPricedConfiguration(const char* fileName);

    // Reads a text quote into `quote`. True when the whole file was read and no
    // error is pending.
    bool readTextQuote(TXT_Config& quote, const char* fileName);

    // The readable dump of the object and its model, for the log.
    std::string dumpText() const;

    std::int32_t recsIn = 0;
    std::int32_t recsOut = 0;
    HwmaConfig config;

private:
    std::string errorText_;
};

// Copies at most n characters of `source` (up to its zero byte) into
// `destination`, fills the rest of its first n positions with zero bytes and
// stores a zero byte at position n. A null destination is left alone; a null
// source or n of 0 stores one zero byte.
void copyBounded(char* destination, const char* source, std::size_t n);

}  // namespace rovezizi

#endif
