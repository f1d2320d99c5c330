/*
 * Drives the scripted pricing library from the test side through C entry points looked up by name.
 * Answers go in as C strings plus one integer of raw flags; recorded calls come back value by
 * value and are rebuilt as RecordedCall objects. The constructor has to resolve all the entry
 * points first, since the other methods depend on loaded_. Text and size positions used here must
 * match the order in which the library records them.
 */
#include "ScriptedPricing.h"

#include <gtest/gtest.h>

#include "platform/DynamicLibrary.h"

namespace rovezizi::test {
namespace {

constexpr const char* kLibraryName = "HWMA_XQR_APIS";

// Packs the raw flags into one integer, the first text in bit 0: plain, raw, raw gives 2 + 4 = 6.
// The library unpacks them in the same order, so the list must follow the order of the text
// arguments.
int rawBits(std::initializer_list<const ScriptedText*> texts) {
    int bits = 0;
    int bit = 1;
    for (const ScriptedText* text : texts) {
        if (text->raw) bits |= bit;
        bit <<= 1;
    }
    return bits;
}

template <typename Function>
bool findControl(LibraryHandle library, const char* name, Function& function) {
    // The lookup yields an untyped address; the cast gives it the type of the member passed in,
    // which comes from the declaration in PricingScript.h.
    function = reinterpret_cast<Function>(findSymbol(library, name));
    if (function == nullptr) ADD_FAILURE() << "the scripted " << kLibraryName << " lacks " << name;
    return function != nullptr;
}

}  // namespace

ScriptedText rawText(std::string text) {
    ScriptedText raw(std::move(text));
    raw.raw = true;
    return raw;
}

ScriptedPricing::ScriptedPricing() {
    // The members set below hold addresses inside this library, so they are usable only while it
    // stays loaded.
    const LibraryHandle library = loadLibrary(kLibraryName);
    if (library == nullptr) {
        ADD_FAILURE() << "cannot load the scripted " << kLibraryName << " (error "
                      << lastLibraryError() << ")";
        return;
    }
    // Using &= instead of && runs each lookup even after a failure, so one test run names all the
    // entry points that were not found.
    bool found = true;
    found &= findControl(library, "xqrScript_reset", reset_);
    found &= findControl(library, "xqrScript_setCurrency", setCurrency_);
    found &= findControl(library, "xqrScript_pushProductAnswer", pushProduct_);
    found &= findControl(library, "xqrScript_setDefaultProductAnswer", setDefaultProduct_);
    found &= findControl(library, "xqrScript_pushFeatureAnswer", pushFeature_);
    found &= findControl(library, "xqrScript_setDefaultFeatureAnswer", setDefaultFeature_);
    found &= findControl(library, "xqrScript_callCount", callCount_);
    found &= findControl(library, "xqrScript_callFunction", callFunction_);
    found &= findControl(library, "xqrScript_callText", callText_);
    found &= findControl(library, "xqrScript_callSize", callSize_);
    found &= findControl(library, "xqrScript_callHadNullPointer", callHadNullPointer_);
    loaded_ = found;
    // Has to follow the assignment of loaded_, because reset() does nothing while that is false.
    // It clears what an earlier test in the process left in the shared script.
    reset();
}

void ScriptedPricing::reset() const {
    if (loaded_) reset_();
}

void ScriptedPricing::setCurrency(const CurrencyAnswer& answer) const {
    if (!loaded_) return;
    // The c_str() pointers need to live only for this call, as the library copies the texts into
    // its own strings. A text is passed up to its first zero byte.
    setCurrency_(answer.result, answer.symbol.text.c_str(), answer.thousand.text.c_str(),
                 answer.decimal.text.c_str(),
                 rawBits({&answer.symbol, &answer.thousand, &answer.decimal}));
}

void ScriptedPricing::pushProduct(const ProductAnswer& answer) const {
    if (!loaded_) return;
    pushProduct_(answer.result, answer.hwma.text.c_str(), answer.wsu.text.c_str(),
                 answer.error.text.c_str(), rawBits({&answer.hwma, &answer.wsu, &answer.error}));
}

void ScriptedPricing::setDefaultProduct(const ProductAnswer& answer) const {
    if (!loaded_) return;
    setDefaultProduct_(answer.result, answer.hwma.text.c_str(), answer.wsu.text.c_str(),
                       answer.error.text.c_str(),
                       rawBits({&answer.hwma, &answer.wsu, &answer.error}));
}

void ScriptedPricing::pushFeature(const FeatureAnswer& answer) const {
    if (!loaded_) return;
    pushFeature_(answer.result, answer.prices.text.c_str(), answer.error.text.c_str(),
                 rawBits({&answer.prices, &answer.error}));
}

void ScriptedPricing::setDefaultFeature(const FeatureAnswer& answer) const {
    if (!loaded_) return;
    setDefaultFeature_(answer.result, answer.prices.text.c_str(), answer.error.text.c_str(),
                       rawBits({&answer.prices, &answer.error}));
}

std::vector<RecordedCall> ScriptedPricing::calls() const {
    std::vector<RecordedCall> calls;
    if (!loaded_) return calls;
    const int count = callCount_();
    for (int index = 0; index < count; ++index) {
        // Copies the argument into a string at once, since the returned pointer refers to the
        // library's own record. A null argument becomes empty here, as std::string cannot be built
        // from null; nullPointer still tells the two apart.
        const auto text = [&](int position) {
            const char* argument = callText_(index, position);
            return std::string(argument == nullptr ? "" : argument);
        };
        RecordedCall call;
        call.function = static_cast<PricingFunction>(callFunction_(index));
        call.nullPointer = callHadNullPointer_(index) != 0;
        call.country = text(0);
        // The currency call records two texts, country and language; the other two record seven,
        // the first five of them in common.
        if (call.function == PricingFunction::currency) {
            call.language = text(1);
        } else {
            call.pb = text(1);
            call.third = text(2);
            call.type = text(3);
            call.model = text(4);
        }
        // Sizes have their own positions, counted apart from the texts. The error size is third
        // for a product call but second for a feature call, which has a single price buffer.
        if (call.function == PricingFunction::product) {
            call.hwmaLevel = text(5);
            call.wsuLevel = text(6);
            call.hwmaSize = callSize_(index, 0);
            call.wsuSize = callSize_(index, 1);
            call.errorSize = callSize_(index, 2);
        } else if (call.function == PricingFunction::feature) {
            call.featureList = text(5);
            call.level = text(6);
            call.priceSize = callSize_(index, 0);
            call.errorSize = callSize_(index, 1);
        }
        calls.push_back(call);
    }
    return calls;
}

std::vector<RecordedCall> ScriptedPricing::calls(PricingFunction function) const {
    std::vector<RecordedCall> chosen;
    for (const RecordedCall& call : calls()) {
        if (call.function == function) chosen.push_back(call);
    }
    return chosen;
}

}  // namespace rovezizi::test
