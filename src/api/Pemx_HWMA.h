#ifndef ROVEZIZI_API_PEMX_HWMA_H
#define ROVEZIZI_API_PEMX_HWMA_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "job/JobState.h"
#include "model/HwmaConfig.h"

namespace rovezizi {

class ConfigRecord;
class TXT_Config;

// The pricing object: one per export call, private to that call, and the
// front of the library. It holds the job's state (record counters, error
// text) and the priced configuration model, and hands everything on: the
// file and record operations to the state, the jobs to their functions in
// src/pricing and src/quote, the price calls to the process's PriceService,
// the readers to src/model and src/quote. Errors are values: an operation
// that fails stores an error text (the last one stored wins) and the job
// turns a non-empty text into -1.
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

    // Resets the job state (the logging switch, both counters) and empties
    // the model; the error text is kept, so an error of an earlier step
    // survives.
    void reset();

    // The state's error text and file and record operations (JobState says
    // what each does). The jobs themselves work on `state`; these members
    // belong to the pricing object's published shape.
    void setError(const std::string& text) { state.setError(text); }
    const std::string& errorText() const { return state.errorText(); }
    void reportBadHeader(const char* fileName) { state.reportBadHeader(fileName); }
    bool openInput(const char* fileName, InputFile& input) {
        return state.openInput(fileName, input);
    }
    bool openOutput(JobOutput& output) { return state.openOutput(output); }
    bool readRecord(std::istream& input, ConfigRecord& record) {
        return state.readRecord(input, record);
    }
    bool writeRecord(std::ostream& output, std::string_view text, const std::string& fileName) {
        return state.writeRecord(output, text, fileName);
    }
    // The one-call job's check that its output names neither of its inputs.
    bool checkOutputApart(const std::string& outputName, const std::vector<std::string>& inputs) {
        return state.checkOutputApart(outputName, inputs);
    }

    // The price service calls on behalf of this job (PriceService says how
    // each logs and fails). With an error already pending they return -1 and
    // do not call the pricing library. Part of the published shape: the jobs
    // call PriceService themselves.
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
    // whole file was read without an error. Part of the published shape.
    bool readPricedConfiguration(const char* fileName);

    // Reads a text quote into `quote`. True when the whole file was read and no
    // error is pending. Part of the published shape.
    bool readTextQuote(TXT_Config& quote, const char* fileName);

    // The readable dump of the object and its model, for the log, with the
    // products the model holds (an update keeps only its systems' sums, and
    // its own dump reads the products again from its priced file). Part of
    // the published shape.
    std::string dumpText() const;

    // The job's state: recsIn, recsOut and the error text.
    JobState state;
    HwmaConfig config;
};

// Copies at most n characters of `source` (up to its zero byte) into
// `destination`, fills the rest of its first n positions with zero bytes and
// stores a zero byte at position n. A null destination is left alone; a null
// source or n of 0 stores one zero byte.
void copyBounded(char* destination, const char* source, std::size_t n);

}  // namespace rovezizi

#endif
