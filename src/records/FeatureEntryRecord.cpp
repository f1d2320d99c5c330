/*
 * Implements records made of a header of H characters followed by entries of E characters, each
 * with a feature code and a quantity. The member functions translate an entry index and a field
 * offset into calls of the shared entry functions, with kLayout describing the record. Adding a
 * feature first appends an entry and then fills it through setEntry().
 */
#include "records/FeatureEntryRecord.h"

#include <cstring>

namespace rovezizi {

namespace {

constexpr std::size_t kCodeWidth = 7;
constexpr std::size_t kQuantityOffset = 7;
// Code and quantity take 7 + 5 = 12 characters, so in layouts with entries of 13 the last one is
// not touched by the field calls here.
constexpr std::size_t kQuantityWidth = 5;

}  // namespace

template <std::size_t H, std::size_t E>
std::size_t FeatureEntryRecord<H, E>::entryCount() const {
    // The qualified name is needed: inside the class, a plain entryCount would find this member,
    // which takes no arguments.
    return rovezizi::entryCount(*this, kLayout);
}

template <std::size_t H, std::size_t E>
bool FeatureEntryRecord<H, E>::setEntry(std::size_t index, const std::string& code,
                                        std::uint32_t quantity) {
    // When the code cannot be set, the quantity is not tried.
    return setEntryCode(index, code) && setEntryQuantity(index, quantity);
}

template <std::size_t H, std::size_t E>
bool FeatureEntryRecord<H, E>::setEntryCode(std::size_t index, const std::string& code) {
    return setEntryLeft(*this, kLayout, index, 0, kCodeWidth, code);
}

template <std::size_t H, std::size_t E>
bool FeatureEntryRecord<H, E>::setEntryQuantity(std::size_t index, std::uint32_t quantity) {
    return setEntryNumber(*this, kLayout, index, kQuantityOffset, kQuantityWidth, quantity);
}

template <std::size_t H, std::size_t E>
std::uint32_t FeatureEntryRecord<H, E>::entryQuantity(std::size_t index) const {
    // The result of entryNumber() is not checked, so the start value keeps a failed read from
    // returning an indeterminate number.
    std::uint32_t quantity = 0;
    entryNumber(*this, kLayout, index, kQuantityOffset, kQuantityWidth, quantity);
    return quantity;
}

template <std::size_t H, std::size_t E>
bool FeatureEntryRecord<H, E>::entryCode(std::size_t index, std::string& code) const {
    return entryText(*this, kLayout, index, 0, kCodeWidth, code);
}

template <std::size_t H, std::size_t E>
bool FeatureEntryRecord<H, E>::entryCodeAndQuantity(std::size_t index, std::string& code,
                                                    std::uint32_t& quantity) const {
    return entryCode(index, code) &&
           entryNumber(*this, kLayout, index, kQuantityOffset, kQuantityWidth, quantity);
}

template <std::size_t H, std::size_t E>
void FeatureEntryRecord<H, E>::addFeature(const std::string& code, std::uint32_t quantity) {
    const std::size_t count = appendEntry(*this, kLayout);
    // A count of 0 means there is no entry to fill, and count - 1 would wrap around to a huge
    // index.
    if (count > 0) {
        setEntry(count - 1, code, quantity);
    }
}

template <std::size_t H, std::size_t E>
void FeatureEntryRecord<H, E>::convertEntries(const ConfigRecord& record, bool accepted,
                                              int typeCode) {
    // Room for the header and the entries counted in the source: 3 entries in the 15/12 layout
    // give 15 + 3 * 12 = 51.
    if (!convertFrom(record, accepted, H + E * rovezizi::entryCount(record, kLayout))) {
        setTypeCode(typeCode);
    }
}

template <std::size_t H, std::size_t E>
void FeatureEntryRecord<H, E>::assignEntryLine(const std::string& line) {
    const char* text = line.c_str();
    // Sizes the record to whole entries and fills what the line leaves open with spaces; 2 entries
    // in the 15/12 layout give 39 characters.
    assignPadded(H + E * entryCountOf(std::strlen(text), kLayout), text);
}

// The layouts of ProductRecord, Type19Record, Type38Record, Type47Record and
// Type50Record.
template class FeatureEntryRecord<15, 12>;
// The member templates are defined in this source file, so a further layout needs its own
// instantiation here to link.
template class FeatureEntryRecord<17, 13>;
template class FeatureEntryRecord<35, 13>;
template class FeatureEntryRecord<14, 12>;
template class FeatureEntryRecord<10, 13>;

}  // namespace rovezizi
