#ifndef ROVEZIZI_TESTS_SUPPORT_SCRIPTED_PRICINGSCRIPT_H
#define ROVEZIZI_TESTS_SUPPORT_SCRIPTED_PRICINGSCRIPT_H

// The control entry points of the scripted test pricing library, a library
// named HWMA_XQR_APIS like the real one, whose three pricing entry points
// play the answers a test scripted and record every call they receive. Tests
// reach these through test::ScriptedPricing, which finds them by name.
//
// A text of an answer is written into its buffer with a terminating zero,
// cut after size - 1 characters when it is longer. A raw text is repeated
// until it fills its buffer to the last byte, with no terminating zero (an
// empty raw text is written as an empty text). `raw` holds one bit per text
// of an answer, in order: 1 for the first text, 2 for the second, 4 for the
// third. The currency call, which is given no sizes, has buffers of 10, 10
// and 80 bytes.

#ifndef XQR_SCRIPT_EXPORT
#define XQR_SCRIPT_EXPORT
#endif

namespace rovezizi::test {

// Which pricing entry point a recorded call went to.
enum class PricingFunction : int { currency = 1, product = 2, feature = 3 };

}  // namespace rovezizi::test

extern "C" {

// Forgets every scripted answer and recorded call. The currency answer and
// the default answers become result 0 with empty texts.
XQR_SCRIPT_EXPORT void xqrScript_reset();

// The answer of every currency call from now on: the result and the texts
// for the currency symbol, thousands and decimal separator.
XQR_SCRIPT_EXPORT void xqrScript_setCurrency(int result, const char* symbol, const char* thousand,
                                             const char* decimal, int raw);

// Queues an answer for the next product call: result, HWMA price, WSU price
// and error text. Answers are played in the order they were queued.
XQR_SCRIPT_EXPORT void xqrScript_pushProductAnswer(int result, const char* hwma, const char* wsu,
                                                   const char* error, int raw);

// The answer of product calls when no queued answer is left.
XQR_SCRIPT_EXPORT void xqrScript_setDefaultProductAnswer(int result, const char* hwma,
                                                         const char* wsu, const char* error,
                                                         int raw);

// Queues an answer for the next feature call: result, the whole text of the
// price buffer, and error text.
XQR_SCRIPT_EXPORT void xqrScript_pushFeatureAnswer(int result, const char* prices,
                                                   const char* error, int raw);

// The answer of feature calls when no queued answer is left.
XQR_SCRIPT_EXPORT void xqrScript_setDefaultFeatureAnswer(int result, const char* prices,
                                                         const char* error, int raw);

// How many calls were recorded since the last reset.
XQR_SCRIPT_EXPORT int xqrScript_callCount();

// The PricingFunction of recorded call `index` (from 0), or 0 when there is
// no such call.
XQR_SCRIPT_EXPORT int xqrScript_callFunction(int index);

// Text argument `position` (from 0, in the order of the call's parameters)
// of recorded call `index`; null when there is no such call or argument, or
// when the caller passed null. Valid until the next call into the library.
// Currency: country, language. Product: country, PB, third text, type, model,
// HWMA level, WSU level. Feature: country, PB, third text, type, model,
// feature list, level.
XQR_SCRIPT_EXPORT const char* xqrScript_callText(int index, int position);

// Size argument `position` (from 0, in parameter order) of recorded call
// `index`, or 0 when there is none. Product: HWMA price, WSU price and error
// buffer sizes. Feature: price and error buffer sizes.
XQR_SCRIPT_EXPORT int xqrScript_callSize(int index, int position);

// 1 when recorded call `index` was given a null pointer for a text or a
// buffer, 0 otherwise.
XQR_SCRIPT_EXPORT int xqrScript_callHadNullPointer(int index);

}  // extern "C"

#endif
