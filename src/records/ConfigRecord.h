#ifndef ROVEZIZI_RECORDS_CONFIGRECORD_H
#define ROVEZIZI_RECORDS_CONFIGRECORD_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <istream>
#include <string>
#include <string_view>

namespace rovezizi {

// One line of a configuration report file, held as its text and the text's
// length. Columns count from 0; columns 0-1 hold the two-digit record type.
// The text may hold zero bytes that came from the input; every field
// operation sees the text only up to its first zero byte. A record is a
// value: it owns its text, and copies duplicate it.
//
// Invariant: text()[length()] is a zero byte.
class ConfigRecord {
public:
    // An empty record: length 0, no type code.
    ConfigRecord() = default;
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord(ConfigRecord&&) noexcept = default;
    // Deep copy of the text and the kind word; assigning a record to itself
    // changes nothing.
    ConfigRecord& operator=(const ConfigRecord&) = default;
    ConfigRecord& operator=(ConfigRecord&&) noexcept = default;
    virtual ~ConfigRecord() = default;

    // An extension point in the record's interface; it does nothing and no
    // kind overrides it.
    virtual void recordHook() {}

    // `length` characters `fill`; a length of 0 gives a one-character record.
    void makeBlank(std::size_t length, char fill = ' ');

    // Length `count`: the characters of `text` up to its terminating zero
    // byte (at most `count` of them), the remaining positions zero bytes. A
    // null `text` gives `count` zero bytes.
    void assignCounted(std::size_t count, const char* text);

    // The zero-terminated `text`; a null `text` gives the empty record.
    void assignText(const char* text);

    // Every character of `line` (zero bytes included), as readLine stores a
    // line read.
    void assignLine(std::string_view line) { text_.assign(line.data(), line.size()); }

    // As assignCounted, then every position from the end of the copied text
    // up to `length` becomes `fill`: `text` cut or filled to `length`.
    void assignPadded(std::size_t length, const char* text, char fill = ' ');

    // Appends `count` characters of `text` (zero bytes included) after the
    // text; a null `text` appends nothing.
    void appendText(const char* text, std::size_t count);

    // Appends the whole text of `record`, zero bytes included.
    void appendRecord(const ConfigRecord& record);

    // Appends `count` characters `fill`.
    void appendFill(std::size_t count, char fill);

    // The text, zero-terminated at length().
    const char* text() const { return text_.c_str(); }

    // The text for writing in place; the length never changes through it.
    char* mutableText() { return text_.data(); }

    // The number of characters of the text, zero bytes included.
    std::size_t length() const { return text_.size(); }

    // The length of the text up to its first zero byte: the part that field
    // operations see.
    std::size_t visibleLength() const;

    // The record type 0-99 from columns 0-1, or -1 when the record is shorter
    // than two characters or either column is not a decimal digit. Inline:
    // every job asks it of every line.
    int typeCode() const { return typeCodeOf(text_); }

    // The type code that a record of the text `line` has (typeCode), for a
    // reader that holds a line as a view.
    static int typeCodeOf(std::string_view line) {
        const auto digit = [line](std::size_t at) { return static_cast<unsigned>(line[at] - '0'); };
        if (line.size() < 2 || digit(0) > 9 || digit(1) > 9) return -1;
        return static_cast<int>(digit(0) * 10 + digit(1));
    }

    // Writes `code` modulo 100 as two digits into columns 0-1. Records shorter
    // than two characters and negative codes are left as they are.
    void setTypeCode(int code);

    // A decoded header value that a kind may cache with the record; 0 unless
    // the kind sets it. Copied with the record.
    std::uint32_t kindWord() const { return kindWord_; }
    // Caches `value` with the record (a field the kind decodes on setting).
    void setKindWord(std::uint32_t value) { kindWord_ = value; }

    // Reads one line from `in` up to `delimiter` (not stored; every other
    // character, a carriage return included, is). Lines of any length are read
    // whole. Gives 1 while the stream is good after the read, else 0: at the
    // end of the input the record is empty and the result 0, and a last line
    // without `delimiter` is read into the record with the result 0. Inline:
    // every job reads every line through it. The standard library's getline
    // scans the stream buffer a block at a time; it only differs in leaving
    // the fail bit clear after a last line without `delimiter`, which the end
    // of the input sets here as well.
    int readLine(std::istream& in, char delimiter) {
        text_.clear();
        std::getline(in, text_, delimiter);
        if (in.eof()) in.setstate(std::ios_base::failbit);
        return in.fail() ? 0 : 1;
    }

    // Writes the text up to its first zero byte and a line feed, then flushes.
    // Gives false when the stream failed (the record may be partly written).
    bool writeLine(std::ostream& out) const;

private:
    std::string text_;
    std::uint32_t kindWord_ = 0;
};

}  // namespace rovezizi

#endif
