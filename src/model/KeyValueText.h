#ifndef ROVEZIZI_MODEL_KEYVALUETEXT_H
#define ROVEZIZI_MODEL_KEYVALUETEXT_H

#include <string>
#include <string_view>

namespace rovezizi {

// Lookups in the key-value text that type-06 records carry: items separated
// by "^", each of the form key "=" value. Keys are compared byte by byte,
// case-sensitive. Each lookup takes time linear in the text and never fails.

// Finds the first item whose key is `key` and gives its value in `value`.
// Items are separated by "^" and by white space other than the blank, which a
// value may hold; within an item the "="s separate the key (the first
// non-empty part) from the value (the second non-empty part), so the value
// ends at a further "=". A "|" in the value is given as a blank. Inside a
// quoted value (quotedValueEnd) opening right after "=" or ";", "^", "=",
// "|" and white space are the value's own characters; the value is given
// with its quotes, for the field split to read. An item with the key but no
// value gives true with an empty value; no match gives false with an empty
// value. An item key that holds a blank never matches.
bool findValue(std::string_view text, std::string_view key, std::string& value);

// findValue giving the value as a view: into `text` when no "|" of it reads
// as a blank (most values), else into `spare`, which then holds the value.
// `value` is valid while `text` and `spare` stay unchanged.
bool findValueView(std::string_view text, std::string_view key, std::string& spare,
                   std::string_view& value);

// True exactly when findValue(text, key, ...) is; reads no further than the
// key it finds.
bool holdsKeyValue(std::string_view text, std::string_view key);

// True when some word of `text` (words separated by "^" and white space,
// blanks included) starts with `key` as its first non-empty "="-separated
// part. So "note=two words" has the keys "note" and "words".
bool hasKey(std::string_view text, std::string_view key);

// Gives in `value` everything after the first occurrence of `key` followed by
// "=" anywhere in `item`; true only when that rest is not empty. `value` is
// empty when the result is false.
bool valueAfterKey(const std::string& item, const std::string& key, std::string& value);

}  // namespace rovezizi

#endif
