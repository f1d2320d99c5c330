#ifndef ROVEZIZI_MONEY_NOTATIONLEARNING_H
#define ROVEZIZI_MONEY_NOTATIONLEARNING_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "money/AmountDigits.h"
#include "money/AmountNotation.h"

namespace rovezizi {

// What the amounts of a text told of its notation so far; unset parts are
// still open. A mark taken as one part is never taken as the other.
class NotationLearning {
public:
    // Learns what `amount` tells: a decimal mark and how many digits follow
    // it; digit groups (and their pattern); with decimals and five or more
    // integer digits without groups, that there are none; four integer
    // digits without a group beside grouped amounts, that groups start at
    // five digits. An amount such as 3.400 tells nothing.
    void learnFrom(const AmountDigits& amount);

    // Learns the affixes of an amount (money/AmountNotation.h): the first
    // positive and the first negative one tell.
    void affixesFrom(const std::string& before, const std::string& after, bool negative);

    // True when the amounts disagree on the number of decimals or on the
    // script of their digits.
    bool disagrees() const { return disagrees_; }

    // Takes `mark` as the decimal mark, unless something is known already.
    void decimalIs(const std::string& mark);
    // Takes `count` digits after the decimal mark as what the amounts show.
    void fractionDigitsAre(std::size_t count);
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
    std::size_t decimals_ = 0;
    bool disagrees_ = false;
    std::optional<std::uint32_t> digitZero_;
    bool ungroupedFour_ = false;
    bool groupedFour_ = false;
    std::optional<AmountAffixes> positive_;
    std::optional<AmountAffixes> negative_;
};

}  // namespace rovezizi

#endif
