#ifndef ROVEZIZI_MONEY_NOTATIONLEARNING_H
#define ROVEZIZI_MONEY_NOTATIONLEARNING_H

#include <optional>
#include <string>

#include "money/AmountDigits.h"
#include "money/AmountNotation.h"

namespace rovezizi {

// What the amounts of a text told of its notation so far; unset parts are
// still open. A mark taken as one part is never taken as the other.
class NotationLearning {
public:
    // Learns what `amount` tells: a decimal mark; digit groups (and their
    // pattern); or, with decimals and four or more integer digits without
    // groups, that there are none. An amount such as 3.400 tells nothing.
    void learnFrom(const AmountDigits& amount);

    // Takes `mark` as the decimal mark, unless something is known already.
    void decimalIs(const std::string& mark);
    // Takes `mark` as the group separator, unless something is known already.
    void thousandIs(const std::string& mark);

    // Decides an amount such as 3.400 (`mark` "."), from what is known;
    // false when that does not tell.
    bool decide(const std::string& mark);

    // The notation learnt; open parts are empty.
    AmountNotation notation() const;

private:
    std::optional<std::string> decimal_;
    std::optional<std::string> thousand_;
    bool indian_ = false;
};

}  // namespace rovezizi

#endif
