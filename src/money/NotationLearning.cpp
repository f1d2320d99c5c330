/*
 * Gathers, amount by amount, which marks, digit counts, script and affixes a text uses, and turns
 * them into one notation. The first amount to tell a mark, the script or an affix pair fixes it; a
 * later one with another script or number of decimals sets disagrees_. Order matters: decide can
 * settle an ambiguous amount only from marks learnt before it.
 */
#include "money/NotationLearning.h"

namespace rovezizi {

void NotationLearning::decimalIs(const std::string& mark) {
    if (!decimal_ && thousand_ != mark) decimal_ = mark;
}

void NotationLearning::thousandIs(const std::string& mark) {
    if (!thousand_ && decimal_ != mark) thousand_ = mark;
}

void NotationLearning::fractionDigitsAre(std::size_t count) {
    // Zero means that no decimals were seen yet. On a disagreement the latest count is kept.
    if (decimals_ != 0 && decimals_ != count) disagrees_ = true;
    decimals_ = count;
}

void NotationLearning::learnFrom(const AmountDigits& amount) {
    if (amount.mixedScripts || (digitZero_ && *digitZero_ != amount.digitZero)) disagrees_ = true;
    if (!digitZero_) digitZero_ = amount.digitZero;
    const bool hasDecimals = !amount.decimalMark.empty();
    if (hasDecimals) {
        decimalIs(amount.decimalMark);
        fractionDigitsAre(amount.fractionDigits);
    }
    if (!amount.groupMark.empty()) {
        thousandIs(amount.groupMark);
        indian_ = indian_ || amount.indian;
        groupedFour_ = groupedFour_ || amount.integerDigits == 4;
    } else if (amount.integerDigits == 4) {
        ungroupedFour_ = true;
    } else if (amount.integerDigits > 4 && hasDecimals) {
        // An amount like 12345.50 shows that nothing groups; the empty string records this, unlike
        // an unset thousand_, which is still open.
        thousandIs(std::string());
    }
}

bool NotationLearning::decide(const std::string& mark) {
    // Once "," is the decimal mark, the "." of 3.400 can only group, and it is learnt as the
    // separator.
    if (thousand_ == mark || (decimal_ && decimal_ != mark)) {
        thousandIs(mark);
        return true;
    }
    if (decimal_ == mark || (thousand_ && thousand_ != mark)) {
        decimalIs(mark);
        return true;
    }
    return false;
}

void NotationLearning::affixesFrom(const std::string& before, const std::string& after,
                                   bool negative) {
    std::optional<AmountAffixes>& affixes = negative ? negative_ : positive_;
    if (!affixes) affixes = AmountAffixes{before, after};
}

AmountNotation NotationLearning::notation() const {
    AmountNotation notation;
    notation.decimal = decimal_.value_or(std::string());
    const bool groups = thousand_ && !thousand_->empty();
    notation.thousand = thousand_.value_or(std::string());
    notation.indian = indian_ && !notation.thousand.empty();
    notation.decimals = decimals_ == 0 ? 2 : static_cast<unsigned>(decimals_);
    // Holds when 1234 stood bare beside a grouped 12,345; a single grouped 1,234 overrules it.
    notation.groupsFromFive = groups && ungroupedFour_ && !groupedFour_;
    if (positive_) notation.positive = *positive_;
    if (negative_) notation.negative = *negative_;
    notation.negativeModel = negative_.has_value();
    notation.digitZero = digitZero_.value_or(kLatinZero);
    return notation;
}

}  // namespace rovezizi
