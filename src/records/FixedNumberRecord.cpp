/*
 * Builds fixed-length records that hold a type code and one number, from another record, a line of
 * text or a bare number, and instantiates the template for the kinds in use.
 */
#include "records/FixedNumberRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

template <int C, std::size_t L, std::size_t W>
FixedNumberRecord<C, L, W>::FixedNumberRecord(const ConfigRecord& record) {
    if (!convertFrom(record, record.typeCode() == C && record.length() == L, L)) {
        setTypeCode(C);
    }
}

template <int C, std::size_t L, std::size_t W>
FixedNumberRecord<C, L, W>::FixedNumberRecord(const std::string& line) {
    // The line replaces the whole record, so the type code has to be set after it.
    assignPadded(L, line.c_str());
    setTypeCode(C);
}

template <int C, std::size_t L, std::size_t W>
FixedNumberRecord<C, L, W>::FixedNumberRecord(std::uint32_t number) {
    makeBlankOfType(L, C);
    setNumber(number);
}

template <int C, std::size_t L, std::size_t W>
std::uint32_t FixedNumberRecord<C, L, W>::number() const {
    return numberField(*this, 2, W);
}

template <int C, std::size_t L, std::size_t W>
void FixedNumberRecord<C, L, W>::setNumber(std::uint32_t value) {
    setNumberField(*this, 2, W, value);
}

// The layouts of Type98Record and Type99Record.
template class FixedNumberRecord<98, 7, 5>;
// Here 2 + 10 = 12, so the digits run to the record's end, as 2 + 5 = 7 does above.
template class FixedNumberRecord<99, 12, 10>;

}  // namespace rovezizi
