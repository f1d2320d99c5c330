#ifndef ROVEZIZI_RECORDS_PEMXTOKEN_H
#define ROVEZIZI_RECORDS_PEMXTOKEN_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace rovezizi {

// Where a grouping quote may open a quoted part: anywhere (a delimiter then
// splits only after an even number of quotes in the token), or only where a
// value starts in a key-value text: at the start of a token or right after
// "=" or ";", so that a stray inch mark elsewhere is ordinary text.
enum class QuoteOpening { anywhere, atValueStart };

// Splits a text into tokens numbered from 1 at a one-character delimiter.
// A delimiter inside an open grouping quote does not split; each token has its
// surrounding blanks removed and then the strip quote removed from both ends,
// repeatedly. A delimiter at the very end gives no empty last token; two in a
// row give an empty token between them. Splitting takes time linear in the
// text. Never fails: an empty source gives no tokens.
class PemxToken {
public:
    PemxToken(std::string source, std::string delimiter, std::string stripQuote,
              std::string groupingQuote, QuoteOpening opening = QuoteOpening::anywhere);
    PemxToken(const PemxToken&) = default;
    PemxToken& operator=(const PemxToken&) = default;
    virtual ~PemxToken() = default;

    // The number of tokens.
    std::size_t count() const { return tokens_.size(); }

    // The token at `position` (from 1); an empty text past the last one or at 0.
    const std::string& token(std::size_t position) const;

    // Each setter splits the source again when the new text differs.
    void setDelimiter(const std::string& delimiter);
    void setStripQuote(const std::string& stripQuote);
    void setGroupingQuote(const std::string& groupingQuote);

    // Writes "-->PemxToken : '<source>'\n" and a line "  Token <p> : <token>"
    // for each token.
    void dump(std::ostream& out) const;

private:
    void split();
    void splitValues();
    // The part [first, last) of the source without its blanks and, when
    // `stripped`, its strip quotes at both ends.
    std::string cleanToken(std::size_t first, std::size_t last, bool stripped) const;

    std::string source_;
    std::string delimiter_;
    std::string stripQuote_;
    std::string groupingQuote_;
    QuoteOpening opening_;
    std::vector<std::string> tokens_;
};

}  // namespace rovezizi

#endif
