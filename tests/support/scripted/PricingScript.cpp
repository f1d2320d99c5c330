// The scripted test pricing library. Built three times from this source: in
// full, without getFeatureHWMA_Price (XQR_SCRIPT_WITHOUT_FEATURE) and without
// getProductHWMA_Price (XQR_SCRIPT_WITHOUT_PRODUCT), for the tests of entry
// points that are missing.

#include "scripted/PricingScript.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "rovezizi.h"

namespace rovezizi::test {
namespace {

// getCurrencySymbols receives no buffer sizes, so these are assumed, in the order symbol,
// thousand, decimal. A caller's buffers must be at least this large.
constexpr int kCurrencySizes[] = {10, 10, 80};

// Being in the unnamed namespace, this type is distinct from the ScriptedText of the test side;
// only C types and the raw bits pass between the two.
struct ScriptedText {
    std::string text;
    bool raw = false;
};

// The texts stand in the order of the call's output buffers, with the error last for product and
// feature calls. A feature answer fills two and leaves the third empty.
struct ScriptedAnswer {
    int result = 0;
    std::array<ScriptedText, 3> texts;
};

// A null text is stored as an empty string, so nullTexts, which runs parallel to texts, is what
// separates null from empty. nullPointer also covers the output buffers, which have no entry of
// their own.
struct RecordedCall {
    PricingFunction function = PricingFunction::currency;
    std::vector<std::string> texts;
    std::vector<bool> nullTexts;
    std::vector<int> sizes;
    bool nullPointer = false;
};

// The default values of the members are the reset state: empty queues, no calls, and answers of
// result 0 with empty texts. A new member needs a default that fits this.
struct Script {
    ScriptedAnswer currency;
    std::deque<ScriptedAnswer> products;
    std::deque<ScriptedAnswer> features;
    ScriptedAnswer productDefault;
    ScriptedAnswer featureDefault;
    std::vector<RecordedCall> calls;
};

// Built on first use and then shared by all entry points, so a script set through the controls is
// the one the pricing calls play.
Script& script() {
    static Script instance;
    return instance;
}

// Bit 0 of raw belongs to the first text: raw 5 marks the first and third. The list may hold at
// most three texts, the size of the array; a null text counts as empty.
ScriptedAnswer answerOf(int result, std::initializer_list<const char*> texts, int raw) {
    ScriptedAnswer answer;
    answer.result = result;
    int bit = 1;
    std::size_t i = 0;
    for (const char* text : texts) {
        answer.texts[i].text = text == nullptr ? "" : text;
        answer.texts[i].raw = (raw & bit) != 0;
        bit <<= 1;
        ++i;
    }
    return answer;
}

void writeText(const ScriptedText& text, char* buffer, int size) {
    // Besides skipping null buffers, this keeps room - 1 below from wrapping round at size 0.
    if (buffer == nullptr || size <= 0) return;
    const std::size_t room = static_cast<std::size_t>(size);
    // An empty raw text takes the ordinary path, because the remainder below would divide by zero.
    if (text.raw && !text.text.empty()) {
        // Repeats the text up to the last byte without a terminator: "AB" in a buffer of 5 gives
        // ABABA. This lets tests see how a caller copes with an unterminated buffer.
        for (std::size_t i = 0; i < room; ++i) buffer[i] = text.text[i % text.text.size()];
        return;
    }
    // One byte is kept for the terminator, so "120Y" in a buffer of 4 arrives as "120".
    const std::size_t count = std::min(text.text.size(), room - 1);
    std::memcpy(buffer, text.text.data(), count);
    buffer[count] = '\0';
}

// Takes the oldest queued answer, or the fallback, which is not used up. The answer is returned by
// value because pop_front destroys the queued one.
ScriptedAnswer nextAnswer(std::deque<ScriptedAnswer>& queue, const ScriptedAnswer& fallback) {
    if (queue.empty()) return fallback;
    ScriptedAnswer answer = queue.front();
    queue.pop_front();
    return answer;
}

// Stores one incoming call. The order of texts and sizes fixes the positions by which callText and
// callSize find them later. Output buffers are only compared with null, neither read nor kept.
void record(PricingFunction function, std::initializer_list<const char*> texts,
            std::initializer_list<int> sizes, std::initializer_list<const void*> buffers) {
    RecordedCall call;
    call.function = function;
    for (const char* text : texts) {
        call.texts.push_back(text == nullptr ? "" : text);
        call.nullTexts.push_back(text == nullptr);
        call.nullPointer = call.nullPointer || text == nullptr;
    }
    for (const void* buffer : buffers) call.nullPointer = call.nullPointer || buffer == nullptr;
    call.sizes = sizes;
    script().calls.push_back(std::move(call));
}

// Null for an index outside the recorded calls. The pointer refers into the vector, so it holds
// only until the next call is recorded or the script is reset.
const RecordedCall* recorded(int index) {
    const std::vector<RecordedCall>& calls = script().calls;
    if (index < 0 || static_cast<std::size_t>(index) >= calls.size()) return nullptr;
    return &calls[static_cast<std::size_t>(index)];
}

}  // namespace
}  // namespace rovezizi::test

using rovezizi::test::answerOf;
using rovezizi::test::kCurrencySizes;
using rovezizi::test::nextAnswer;
using rovezizi::test::PricingFunction;
using rovezizi::test::record;
using rovezizi::test::recorded;
using rovezizi::test::script;
using rovezizi::test::ScriptedAnswer;
using rovezizi::test::writeText;

extern "C" {

XQR_SCRIPT_EXPORT void xqrScript_reset() {
    // Replacing the whole script also ends the life of text pointers handed out by
    // xqrScript_callText.
    script() = rovezizi::test::Script();
}

XQR_SCRIPT_EXPORT void xqrScript_setCurrency(int result, const char* symbol, const char* thousand,
                                             const char* decimal, int raw) {
    // Currency answers are not queued: this one holds for all currency calls until it is replaced
    // or reset.
    script().currency = answerOf(result, {symbol, thousand, decimal}, raw);
}

XQR_SCRIPT_EXPORT void xqrScript_pushProductAnswer(int result, const char* hwma, const char* wsu,
                                                   const char* error, int raw) {
    script().products.push_back(answerOf(result, {hwma, wsu, error}, raw));
}

XQR_SCRIPT_EXPORT void xqrScript_setDefaultProductAnswer(int result, const char* hwma,
                                                         const char* wsu, const char* error,
                                                         int raw) {
    // Replaces the fallback only; product answers already queued are still played first.
    script().productDefault = answerOf(result, {hwma, wsu, error}, raw);
}

XQR_SCRIPT_EXPORT void xqrScript_pushFeatureAnswer(int result, const char* prices,
                                                   const char* error, int raw) {
    script().features.push_back(answerOf(result, {prices, error}, raw));
}

XQR_SCRIPT_EXPORT void xqrScript_setDefaultFeatureAnswer(int result, const char* prices,
                                                         const char* error, int raw) {
    script().featureDefault = answerOf(result, {prices, error}, raw);
}

XQR_SCRIPT_EXPORT int xqrScript_callCount() {
    return static_cast<int>(script().calls.size());
}

XQR_SCRIPT_EXPORT int xqrScript_callFunction(int index) {
    const auto* call = recorded(index);
    // An unknown index gives 0, which can also be the number of a real function, so callers should
    // stay below xqrScript_callCount.
    return call == nullptr ? 0 : static_cast<int>(call->function);
}

XQR_SCRIPT_EXPORT const char* xqrScript_callText(int index, int position) {
    const auto* call = recorded(index);
    if (call == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= call->texts.size()) {
        return nullptr;
    }
    const std::size_t at = static_cast<std::size_t>(position);
    // Null stands both for an argument that was null and, above, for a position that does not
    // exist. Other pointers refer to the stored string and are not the caller's to free.
    return call->nullTexts[at] ? nullptr : call->texts[at].c_str();
}

XQR_SCRIPT_EXPORT int xqrScript_callSize(int index, int position) {
    const auto* call = recorded(index);
    if (call == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= call->sizes.size()) {
        return 0;
    }
    return call->sizes[static_cast<std::size_t>(position)];
}

XQR_SCRIPT_EXPORT int xqrScript_callHadNullPointer(int index) {
    const auto* call = recorded(index);
    return call != nullptr && call->nullPointer ? 1 : 0;
}

XQR_SCRIPT_EXPORT int ROVEZIZI_CALL getCurrencySymbols(const char* country, const char* language,
                                                       char* currency, char* thousand,
                                                       char* decimal) {
    // Recorded before any answer is written, with an empty size list, so xqrScript_callSize gives
    // 0 for currency calls.
    record(PricingFunction::currency, {country, language}, {}, {currency, thousand, decimal});
    // A reference is enough here, as nothing is taken off a queue.
    const ScriptedAnswer& answer = script().currency;
    char* const buffers[] = {currency, thousand, decimal};
    for (std::size_t i = 0; i < 3; ++i) {
        writeText(answer.texts[i], buffers[i], kCurrencySizes[i]);
    }
    return answer.result;
}

#ifndef XQR_SCRIPT_WITHOUT_PRODUCT
XQR_SCRIPT_EXPORT int ROVEZIZI_CALL getProductHWMA_Price(const char* country, const char* pb,
                                                         const char* third, const char* type,
                                                         const char* model, const char* hwmaLevel,
                                                         const char* wsuLevel, char* hwmaPrice,
                                                         int hwmaSize, char* wsuPrice, int wsuSize,
                                                         char* error, int errorSize) {
    record(PricingFunction::product, {country, pb, third, type, model, hwmaLevel, wsuLevel},
           {hwmaSize, wsuSize, errorSize}, {hwmaPrice, wsuPrice, error});
    // Each product call uses up one queued answer whatever its result, so a test must queue
    // answers in the order it expects the calls.
    const ScriptedAnswer answer = nextAnswer(script().products, script().productDefault);
    writeText(answer.texts[0], hwmaPrice, hwmaSize);
    writeText(answer.texts[1], wsuPrice, wsuSize);
    writeText(answer.texts[2], error, errorSize);
    return answer.result;
}
#endif

#ifndef XQR_SCRIPT_WITHOUT_FEATURE
XQR_SCRIPT_EXPORT int ROVEZIZI_CALL getFeatureHWMA_Price(const char* country, const char* pb,
                                                         const char* third, const char* type,
                                                         const char* model, const char* featureList,
                                                         const char* level, char* price,
                                                         int priceSize, char* error,
                                                         int errorSize) {
    // Seven texts as for a product call, but positions 5 and 6 hold the feature list and the
    // level, and there are two sizes instead of three.
    record(PricingFunction::feature, {country, pb, third, type, model, featureList, level},
           {priceSize, errorSize}, {price, error});
    const ScriptedAnswer answer = nextAnswer(script().features, script().featureDefault);
    writeText(answer.texts[0], price, priceSize);
    // The error is the second text here, not the third as in a product answer.
    writeText(answer.texts[1], error, errorSize);
    return answer.result;
}
#endif

}  // extern "C"
