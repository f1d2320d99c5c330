#ifndef ROVEZIZI_MODEL_PRICEANSWERS_H
#define ROVEZIZI_MODEL_PRICEANSWERS_H

#include <string_view>

namespace rovezizi {

// The answers of the price service that stand where a price would: the
// pricing exceptions, which the quote update lists in the log.
inline constexpr std::string_view kNotFound = "NF";      // no price was found
inline constexpr std::string_view kNotAvailable = "NA";  // the service is not available
inline constexpr std::string_view kNotOffered = "NO";    // the service is not offered

// True when the stored price text `price` is one of these answers.
inline bool isPricingException(std::string_view price) {
    return price == kNotFound || price == kNotAvailable || price == kNotOffered;
}

}  // namespace rovezizi

#endif
