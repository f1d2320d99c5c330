#ifndef ROVEZIZI_TESTS_SUPPORT_SCRIPTEDPRICING_H
#define ROVEZIZI_TESTS_SUPPORT_SCRIPTEDPRICING_H

#include <string>
#include <utility>
#include <vector>

#include "scripted/PricingScript.h"

namespace rovezizi::test {

// One text of a scripted answer. Written into its buffer with a terminating
// zero (cut after size - 1 characters when longer), or, when `raw`, repeated
// to fill the buffer to its very last byte with no terminating zero.
struct ScriptedText {
    ScriptedText() = default;
    // Implicit, so that answers can be written as {1, "120Y", "80Y"}.
    ScriptedText(const char* text) : text(text) {}  // NOLINT(google-explicit-constructor)
    ScriptedText(std::string text)
        : text(std::move(text)) {}  // NOLINT(google-explicit-constructor)

    std::string text;
    bool raw = false;
};

// A text that fills its whole buffer, without a terminating zero.
ScriptedText rawText(std::string text);

// The answer of the currency call (buffers of 10, 10 and 80 bytes).
struct CurrencyAnswer {
    int result = 0;
    ScriptedText symbol;
    ScriptedText thousand;
    ScriptedText decimal;
};

// The answer of one product call.
struct ProductAnswer {
    int result = 0;
    ScriptedText hwma;
    ScriptedText wsu;
    ScriptedText error;
};

// The answer of one feature call: the whole text of the price buffer.
struct FeatureAnswer {
    int result = 0;
    ScriptedText prices;
    ScriptedText error;
};

// The arguments of one call the scripted library received. Texts that a call
// does not take are empty, sizes it does not take are 0; a null text argument
// reads as empty and sets `nullPointer`, as does a null buffer.
struct RecordedCall {
    PricingFunction function = PricingFunction::currency;
    std::string country;
    std::string language;     // currency
    std::string pb;           // product, feature
    std::string third;        // product, feature
    std::string type;         // product, feature
    std::string model;        // product, feature
    std::string hwmaLevel;    // product
    std::string wsuLevel;     // product
    std::string featureList;  // feature
    std::string level;        // feature
    int hwmaSize = 0;         // product
    int wsuSize = 0;          // product
    int priceSize = 0;        // feature
    int errorSize = 0;        // product, feature
    bool nullPointer = false;
};

// The scripted test pricing library, loaded by name exactly as the product
// code loads the pricing library (so both hold the same library), and its
// control entry points. The library's script is process-wide: every
// ScriptedPricing of a process drives the same one.
//
// The constructor resets the script: no queued answers, no recorded calls,
// currency and default answers result 0 with empty texts. When the library
// or one of its control entry points cannot be found, the constructor fails
// the running test; then loaded() is false, every setter does nothing and
// calls() is empty.
class ScriptedPricing {
public:
    ScriptedPricing();

    bool loaded() const { return loaded_; }

    // Back to the state the constructor leaves.
    void reset() const;

    // The answer of every currency call from now on.
    void setCurrency(const CurrencyAnswer& answer) const;

    // Queues the answer of the next product (feature) call; queued answers are
    // played in order, then the default answer.
    void pushProduct(const ProductAnswer& answer) const;
    void pushFeature(const FeatureAnswer& answer) const;

    // The answer of product (feature) calls once no queued answer is left.
    void setDefaultProduct(const ProductAnswer& answer) const;
    void setDefaultFeature(const FeatureAnswer& answer) const;

    // Every call received since the last reset, in the order received.
    std::vector<RecordedCall> calls() const;

    // The calls of one entry point only, in the order received.
    std::vector<RecordedCall> calls(PricingFunction function) const;

private:
    bool loaded_ = false;
    decltype(&xqrScript_reset) reset_ = nullptr;
    decltype(&xqrScript_setCurrency) setCurrency_ = nullptr;
    decltype(&xqrScript_pushProductAnswer) pushProduct_ = nullptr;
    decltype(&xqrScript_setDefaultProductAnswer) setDefaultProduct_ = nullptr;
    decltype(&xqrScript_pushFeatureAnswer) pushFeature_ = nullptr;
    decltype(&xqrScript_setDefaultFeatureAnswer) setDefaultFeature_ = nullptr;
    decltype(&xqrScript_callCount) callCount_ = nullptr;
    decltype(&xqrScript_callFunction) callFunction_ = nullptr;
    decltype(&xqrScript_callText) callText_ = nullptr;
    decltype(&xqrScript_callSize) callSize_ = nullptr;
    decltype(&xqrScript_callHadNullPointer) callHadNullPointer_ = nullptr;
};

}  // namespace rovezizi::test

#endif
