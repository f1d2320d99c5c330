#include "money/NotationLearning.h"

namespace rovezizi {

void NotationLearning::decimalIs(const std::string& mark) {
    if (!decimal_ && thousand_ != mark) decimal_ = mark;
}

void NotationLearning::thousandIs(const std::string& mark) {
    if (!thousand_ && decimal_ != mark) thousand_ = mark;
}

void NotationLearning::learnFrom(const AmountDigits& amount) {
    if (!amount.decimalMark.empty()) decimalIs(amount.decimalMark);
    if (!amount.groupMark.empty()) {
        thousandIs(amount.groupMark);
        indian_ = indian_ || amount.indian;
    } else if (amount.integerDigits > 3 && !amount.decimalMark.empty()) {
        thousandIs(std::string());
    }
}

bool NotationLearning::decide(const std::string& mark) {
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

AmountNotation NotationLearning::notation() const {
    AmountNotation notation;
    notation.decimal = decimal_.value_or(std::string());
    notation.thousand = thousand_.value_or(std::string());
    notation.indian = indian_ && !notation.thousand.empty();
    return notation;
}

}  // namespace rovezizi
