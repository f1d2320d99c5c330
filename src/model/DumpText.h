#ifndef ROVEZIZI_MODEL_DUMPTEXT_H
#define ROVEZIZI_MODEL_DUMPTEXT_H

#include <string>

namespace rovezizi {

// A total as the class dump shows it: fixed notation with two fraction
// digits and "." as decimal point, whatever the locale ("680.00", "-0.50").
std::string totalText(double total);

}  // namespace rovezizi

#endif
