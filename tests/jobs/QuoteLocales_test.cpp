// The quote update on quotes whose amounts are printed as the C library's
// locale data formats them, in each locale's single-byte Windows code page
// and in UTF-8: every written amount comes out in the quote's own notation,
// byte for byte, lined up with the printed ones and writing over nothing.
// The rows come from scripts/quote-locale-table and are frozen here, so that
// the test never reads the machine's locale files.
#include <cstddef>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "UpdateJobRun.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// One locale's amounts: `printed` (3400), `net` (850) and `order` (1234567)
// as the quote shows them, `extended` the system's total 1234567.89 in the
// same form, `feature` that total as the feature line shows it (no currency).
struct LocaleRow {
    // Names the row when a check fails, and is read by the test as well: the part "utf-8" makes it
    // count columns by characters instead of bytes. A row whose texts are UTF-8 needs that part in
    // its name, spelled just so, or the expected blanks come out wrong. The other parts, such as
    // the locale and the code page, are for the reader.
    const char* name;
    // True puts a description between "Purchase" and the amount, as in "Purchase  Hardware list
    // price"; false leaves "Purchase" alone. Either way the amount ends at the same column, so the
    // flag changes the number of blanks and not the place of the amount.
    bool described;
    // The list amount, the first one in the quote. It has a single digit group: where the currency
    // shows no decimals, as in "3.400 kr", it does not tell by itself whether its mark groups
    // digits or starts the decimals.
    const char* printed;
    // Too small for a digit group, so it shows a decimal mark at most: "850,00 EUR" tells that the
    // comma starts the decimals, "850 kr" tells nothing.
    const char* net;
    // Seven digits hold two group marks, and a mark that comes twice cannot be a decimal mark.
    // This settles the notation in the rows without decimals: "1.234.567 kr" shows that the point
    // groups digits and that "3.400 kr" is 3400. The en_IN rows group by two above the thousands,
    // as in "12,34,567.00".
    const char* order;
    // Has the currency on the same side and with the same spacing as the printed amounts. Where
    // the quote shows no decimals the total is rounded: 1234567.89 becomes "1.234.568 kr" for
    // is_IS and "1,234,568 JPY" for ja_JP.
    const char* extended;
    // The same digits and marks as in extended, rounding included, without the currency text and
    // the blank beside it, if there is one. The two have to be changed together, since both state
    // the same total.
    const char* feature;
};

// A text with a digit right after a hex escape is cut in two, as in "3\xA0" "400,00": an escape
// has no fixed length and would otherwise take in the digits that follow. Neighbouring literals
// are joined after their escapes are read, so the parts still make one text. Before a blank no cut
// is needed, since a blank cannot belong to the escape. Each row states the same four sums,
// because one priced file serves them all.
const LocaleRow kRows[] = {
    {"fr_FR cp1252 symbol, described", true,
     "3\xA0"
     "400,00 \x80",
     "850,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,89 \x80",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_FR utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 \xE2\x82\xAC",
     "850,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"fr_FR cp1252 code after, described", true,
     "3\xA0"
     "400,00 EUR",
     "850,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,89 EUR",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_FR cp1252 code before", false,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_CA cp1252 symbol, described", true,
     "3\xA0"
     "400,00 $",
     "850,00 $",
     "1\xA0"
     "234\xA0"
     "567,00 $",
     "1\xA0"
     "234\xA0"
     "567,89 $",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_CA utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 $",
     "850,00 $",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 $",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 $",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"fr_CA cp1252 code after, described", true,
     "3\xA0"
     "400,00 CAD",
     "850,00 CAD",
     "1\xA0"
     "234\xA0"
     "567,00 CAD",
     "1\xA0"
     "234\xA0"
     "567,89 CAD",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_CA cp1252 code before", false,
     "CAD 3\xA0"
     "400,00",
     "CAD 850,00",
     "CAD 1\xA0"
     "234\xA0"
     "567,00",
     "CAD 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fr_BE cp1252 symbol, described", true, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"fr_BE utf-8 symbol", false, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"fr_BE cp1252 code after, described", true, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"fr_BE cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"fr_CH cp1252 symbol, described", true,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"fr_CH utf-8 symbol", false,
     "CHF 3\xE2\x80\x99"
     "400.00",
     "CHF 850.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89",
     "1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89"},
    {"fr_CH cp1252 code after, described", true,
     "3\x92"
     "400.00 CHF",
     "850.00 CHF",
     "1\x92"
     "234\x92"
     "567.00 CHF",
     "1\x92"
     "234\x92"
     "567.89 CHF",
     "1\x92"
     "234\x92"
     "567.89"},
    {"fr_CH cp1252 code before", false,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_DE cp1252 symbol, described", true, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"de_DE utf-8 symbol", false, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"de_DE cp1252 code after, described", true, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"de_DE cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"de_AT cp1252 symbol, described", true,
     "\x80 3\xA0"
     "400,00",
     "\x80 850,00",
     "\x80 1\xA0"
     "234\xA0"
     "567,00",
     "\x80 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"de_AT utf-8 symbol", false,
     "\xE2\x82\xAC 3\xE2\x80\xAF"
     "400,00",
     "\xE2\x82\xAC 850,00",
     "\xE2\x82\xAC 1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00",
     "\xE2\x82\xAC 1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"de_AT cp1252 code after, described", true,
     "3\xA0"
     "400,00 EUR",
     "850,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,89 EUR",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"de_AT cp1252 code before", false,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"de_CH cp1252 symbol, described", true,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_CH utf-8 symbol", false,
     "CHF 3\xE2\x80\x99"
     "400.00",
     "CHF 850.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89",
     "1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89"},
    {"de_CH cp1252 code after, described", true,
     "3\x92"
     "400.00 CHF",
     "850.00 CHF",
     "1\x92"
     "234\x92"
     "567.00 CHF",
     "1\x92"
     "234\x92"
     "567.89 CHF",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_CH cp1252 code before", false,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_LI cp1252 symbol, described", true,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_LI utf-8 symbol", false,
     "CHF 3\xE2\x80\x99"
     "400.00",
     "CHF 850.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89",
     "1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89"},
    {"de_LI cp1252 code after, described", true,
     "3\x92"
     "400.00 CHF",
     "850.00 CHF",
     "1\x92"
     "234\x92"
     "567.00 CHF",
     "1\x92"
     "234\x92"
     "567.89 CHF",
     "1\x92"
     "234\x92"
     "567.89"},
    {"de_LI cp1252 code before", false,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"it_IT cp1252 symbol, described", true, "\x80 3.400,00", "\x80 850,00", "\x80 1.234.567,00",
     "\x80 1.234.567,89", "1.234.567,89"},
    {"it_IT utf-8 symbol", false, "\xE2\x82\xAC 3.400,00", "\xE2\x82\xAC 850,00",
     "\xE2\x82\xAC 1.234.567,00", "\xE2\x82\xAC 1.234.567,89", "1.234.567,89"},
    {"it_IT cp1252 code after, described", true, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"it_IT cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"it_CH cp1252 symbol, described", true,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"it_CH utf-8 symbol", false,
     "CHF 3\xE2\x80\x99"
     "400.00",
     "CHF 850.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.00",
     "CHF 1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89",
     "1\xE2\x80\x99"
     "234\xE2\x80\x99"
     "567.89"},
    {"it_CH cp1252 code after, described", true,
     "3\x92"
     "400.00 CHF",
     "850.00 CHF",
     "1\x92"
     "234\x92"
     "567.00 CHF",
     "1\x92"
     "234\x92"
     "567.89 CHF",
     "1\x92"
     "234\x92"
     "567.89"},
    {"it_CH cp1252 code before", false,
     "CHF 3\x92"
     "400.00",
     "CHF 850.00",
     "CHF 1\x92"
     "234\x92"
     "567.00",
     "CHF 1\x92"
     "234\x92"
     "567.89",
     "1\x92"
     "234\x92"
     "567.89"},
    {"es_ES cp1252 symbol, described", true, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"es_ES utf-8 symbol", false, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"es_ES cp1252 code after, described", true, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"es_ES cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"es_MX cp1252 symbol, described", true, "$ 3 400.00", "$ 850.00", "$ 1 234 567.00",
     "$ 1 234 567.89", "1 234 567.89"},
    {"es_MX utf-8 symbol", false, "$ 3 400.00", "$ 850.00", "$ 1 234 567.00", "$ 1 234 567.89",
     "1 234 567.89"},
    {"es_MX cp1252 code after, described", true, "3 400.00 MXN", "850.00 MXN", "1 234 567.00 MXN",
     "1 234 567.89 MXN", "1 234 567.89"},
    {"es_MX cp1252 code before", false, "MXN 3 400.00", "MXN 850.00", "MXN 1 234 567.00",
     "MXN 1 234 567.89", "1 234 567.89"},
    {"es_AR cp1252 symbol, described", true, "$ 3.400,00", "$ 850,00", "$ 1.234.567,00",
     "$ 1.234.567,89", "1.234.567,89"},
    {"es_AR utf-8 symbol", false, "$ 3.400,00", "$ 850,00", "$ 1.234.567,00", "$ 1.234.567,89",
     "1.234.567,89"},
    {"es_AR cp1252 code after, described", true, "3.400,00 ARS", "850,00 ARS", "1.234.567,00 ARS",
     "1.234.567,89 ARS", "1.234.567,89"},
    {"es_AR cp1252 code before", false, "ARS 3.400,00", "ARS 850,00", "ARS 1.234.567,00",
     "ARS 1.234.567,89", "1.234.567,89"},
    {"pt_BR cp1252 symbol, described", true, "R$ 3.400,00", "R$ 850,00", "R$ 1.234.567,00",
     "R$ 1.234.567,89", "1.234.567,89"},
    {"pt_BR utf-8 symbol", false, "R$ 3.400,00", "R$ 850,00", "R$ 1.234.567,00", "R$ 1.234.567,89",
     "1.234.567,89"},
    {"pt_BR cp1252 code before, described", true, "BRL 3.400,00", "BRL 850,00", "BRL 1.234.567,00",
     "BRL 1.234.567,89", "1.234.567,89"},
    {"pt_PT cp1252 symbol", false, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"pt_PT utf-8 symbol, described", true, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"pt_PT cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"nl_NL cp1252 symbol, described", true, "\x80 3.400,00", "\x80 850,00", "\x80 1.234.567,00",
     "\x80 1.234.567,89", "1.234.567,89"},
    {"nl_NL utf-8 symbol", false, "\xE2\x82\xAC 3.400,00", "\xE2\x82\xAC 850,00",
     "\xE2\x82\xAC 1.234.567,00", "\xE2\x82\xAC 1.234.567,89", "1.234.567,89"},
    {"nl_NL cp1252 code before, described", true, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"nl_BE cp1252 symbol", false, "\x80 3.400,00", "\x80 850,00", "\x80 1.234.567,00",
     "\x80 1.234.567,89", "1.234.567,89"},
    {"nl_BE utf-8 symbol, described", true, "\xE2\x82\xAC 3.400,00", "\xE2\x82\xAC 850,00",
     "\xE2\x82\xAC 1.234.567,00", "\xE2\x82\xAC 1.234.567,89", "1.234.567,89"},
    {"nl_BE cp1252 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"da_DK cp1252 symbol, described", true, "kr. 3.400,00", "kr. 850,00", "kr. 1.234.567,00",
     "kr. 1.234.567,89", "1.234.567,89"},
    {"da_DK utf-8 symbol", false, "kr. 3.400,00", "kr. 850,00", "kr. 1.234.567,00",
     "kr. 1.234.567,89", "1.234.567,89"},
    {"da_DK cp1252 code after, described", true, "3.400,00 DKK", "850,00 DKK", "1.234.567,00 DKK",
     "1.234.567,89 DKK", "1.234.567,89"},
    {"da_DK cp1252 code before", false, "DKK 3.400,00", "DKK 850,00", "DKK 1.234.567,00",
     "DKK 1.234.567,89", "1.234.567,89"},
    {"sv_SE cp1252 symbol, described", true,
     "3\xA0"
     "400,00 kr",
     "850,00 kr",
     "1\xA0"
     "234\xA0"
     "567,00 kr",
     "1\xA0"
     "234\xA0"
     "567,89 kr",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"sv_SE utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 kr",
     "850,00 kr",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 kr",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 kr",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"sv_SE cp1252 code before, described", true,
     "SEK 3\xA0"
     "400,00",
     "SEK 850,00",
     "SEK 1\xA0"
     "234\xA0"
     "567,00",
     "SEK 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"nb_NO cp1252 symbol", false,
     "kr3\xA0"
     "400,00",
     "kr850,00",
     "kr1\xA0"
     "234\xA0"
     "567,00",
     "kr1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"nb_NO utf-8 symbol, described", true,
     "kr3\xE2\x80\xAF"
     "400,00",
     "kr850,00",
     "kr1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00",
     "kr1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"nb_NO cp1252 code before", false,
     "NOK 3\xA0"
     "400,00",
     "NOK 850,00",
     "NOK 1\xA0"
     "234\xA0"
     "567,00",
     "NOK 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fi_FI cp1252 symbol, described", true,
     "3\xA0"
     "400,00 \x80",
     "850,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,89 \x80",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fi_FI utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 \xE2\x82\xAC",
     "850,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"fi_FI cp1252 code after, described", true,
     "3\xA0"
     "400,00 EUR",
     "850,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,89 EUR",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"fi_FI cp1252 code before", false,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"is_IS cp1252 symbol, described", true, "3.400 kr", "850 kr", "1.234.567 kr", "1.234.568 kr",
     "1.234.568"},
    {"is_IS utf-8 symbol", false, "3.400 kr", "850 kr", "1.234.567 kr", "1.234.568 kr",
     "1.234.568"},
    {"is_IS cp1252 code after, described", true, "3.400 ISK", "850 ISK", "1.234.567 ISK",
     "1.234.568 ISK", "1.234.568"},
    {"is_IS cp1252 code before", false, "ISK 3.400", "ISK 850", "ISK 1.234.567", "ISK 1.234.568",
     "1.234.568"},
    {"ga_IE cp1252 symbol, described", true,
     "\x80"
     "3,400.00",
     "\x80"
     "850.00",
     "\x80"
     "1,234,567.00",
     "\x80"
     "1,234,567.89",
     "1,234,567.89"},
    {"ga_IE utf-8 symbol", false,
     "\xE2\x82\xAC"
     "3,400.00",
     "\xE2\x82\xAC"
     "850.00",
     "\xE2\x82\xAC"
     "1,234,567.00",
     "\xE2\x82\xAC"
     "1,234,567.89",
     "1,234,567.89"},
    {"ga_IE cp1252 code after, described", true, "3,400.00 EUR", "850.00 EUR", "1,234,567.00 EUR",
     "1,234,567.89 EUR", "1,234,567.89"},
    {"ga_IE cp1252 code before", false, "EUR 3,400.00", "EUR 850.00", "EUR 1,234,567.00",
     "EUR 1,234,567.89", "1,234,567.89"},
    {"en_US cp1252 symbol, described", true, "$3,400.00", "$850.00", "$1,234,567.00",
     "$1,234,567.89", "1,234,567.89"},
    {"en_US utf-8 symbol", false, "$3,400.00", "$850.00", "$1,234,567.00", "$1,234,567.89",
     "1,234,567.89"},
    {"en_US cp1252 code after, described", true, "3,400.00 USD", "850.00 USD", "1,234,567.00 USD",
     "1,234,567.89 USD", "1,234,567.89"},
    {"en_US cp1252 code before", false, "USD 3,400.00", "USD 850.00", "USD 1,234,567.00",
     "USD 1,234,567.89", "1,234,567.89"},
    {"en_GB cp1252 symbol, described", true,
     "\xA3"
     "3,400.00",
     "\xA3"
     "850.00",
     "\xA3"
     "1,234,567.00",
     "\xA3"
     "1,234,567.89",
     "1,234,567.89"},
    {"en_GB utf-8 symbol", false,
     "\xC2\xA3"
     "3,400.00",
     "\xC2\xA3"
     "850.00",
     "\xC2\xA3"
     "1,234,567.00",
     "\xC2\xA3"
     "1,234,567.89",
     "1,234,567.89"},
    {"en_GB cp1252 code after, described", true, "3,400.00 GBP", "850.00 GBP", "1,234,567.00 GBP",
     "1,234,567.89 GBP", "1,234,567.89"},
    {"en_GB cp1252 code before", false, "GBP 3,400.00", "GBP 850.00", "GBP 1,234,567.00",
     "GBP 1,234,567.89", "1,234,567.89"},
    {"en_ZA cp1252 symbol, described", true, "R3,400.00", "R850.00", "R1,234,567.00",
     "R1,234,567.89", "1,234,567.89"},
    {"en_ZA utf-8 symbol", false, "R3,400.00", "R850.00", "R1,234,567.00", "R1,234,567.89",
     "1,234,567.89"},
    {"en_ZA cp1252 code after, described", true, "3,400.00 ZAR", "850.00 ZAR", "1,234,567.00 ZAR",
     "1,234,567.89 ZAR", "1,234,567.89"},
    {"en_ZA cp1252 code before", false, "ZAR 3,400.00", "ZAR 850.00", "ZAR 1,234,567.00",
     "ZAR 1,234,567.89", "1,234,567.89"},
    {"en_AU cp1252 symbol, described", true, "$3,400.00", "$850.00", "$1,234,567.00",
     "$1,234,567.89", "1,234,567.89"},
    {"en_AU utf-8 symbol", false, "$3,400.00", "$850.00", "$1,234,567.00", "$1,234,567.89",
     "1,234,567.89"},
    {"en_AU cp1252 code after, described", true, "3,400.00 AUD", "850.00 AUD", "1,234,567.00 AUD",
     "1,234,567.89 AUD", "1,234,567.89"},
    {"en_AU cp1252 code before", false, "AUD 3,400.00", "AUD 850.00", "AUD 1,234,567.00",
     "AUD 1,234,567.89", "1,234,567.89"},
    {"en_CA cp1252 symbol, described", true, "$3,400.00", "$850.00", "$1,234,567.00",
     "$1,234,567.89", "1,234,567.89"},
    {"en_CA utf-8 symbol", false, "$3,400.00", "$850.00", "$1,234,567.00", "$1,234,567.89",
     "1,234,567.89"},
    {"en_CA cp1252 code after, described", true, "3,400.00 CAD", "850.00 CAD", "1,234,567.00 CAD",
     "1,234,567.89 CAD", "1,234,567.89"},
    {"en_CA cp1252 code before", false, "CAD 3,400.00", "CAD 850.00", "CAD 1,234,567.00",
     "CAD 1,234,567.89", "1,234,567.89"},
    {"pl_PL cp1250 symbol, described", true,
     "3\xA0"
     "400,00 z\xB3",
     "850,00 z\xB3",
     "1\xA0"
     "234\xA0"
     "567,00 z\xB3",
     "1\xA0"
     "234\xA0"
     "567,89 z\xB3",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"pl_PL utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 z\xC5\x82",
     "850,00 z\xC5\x82",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 z\xC5\x82",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 z\xC5\x82",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"pl_PL cp1250 code before, described", true,
     "PLN 3\xA0"
     "400,00",
     "PLN 850,00",
     "PLN 1\xA0"
     "234\xA0"
     "567,00",
     "PLN 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"cs_CZ cp1250 symbol", false,
     "3\xA0"
     "400,00 K\xE8",
     "850,00 K\xE8",
     "1\xA0"
     "234\xA0"
     "567,00 K\xE8",
     "1\xA0"
     "234\xA0"
     "567,89 K\xE8",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"cs_CZ utf-8 symbol, described", true,
     "3\xE2\x80\xAF"
     "400,00 K\xC4\x8D",
     "850,00 K\xC4\x8D",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 K\xC4\x8D",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 K\xC4\x8D",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"cs_CZ cp1250 code after", false,
     "3\xA0"
     "400,00 CZK",
     "850,00 CZK",
     "1\xA0"
     "234\xA0"
     "567,00 CZK",
     "1\xA0"
     "234\xA0"
     "567,89 CZK",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"cs_CZ cp1250 code before, described", true,
     "CZK 3\xA0"
     "400,00",
     "CZK 850,00",
     "CZK 1\xA0"
     "234\xA0"
     "567,00",
     "CZK 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"sk_SK cp1250 symbol", false,
     "3\xA0"
     "400,00 \x80",
     "850,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,89 \x80",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"sk_SK utf-8 symbol, described", true,
     "3\xE2\x80\xAF"
     "400,00 \xE2\x82\xAC",
     "850,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"sk_SK cp1250 code before", false,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"hu_HU cp1250 symbol, described", true, "3.400,00 Ft", "850,00 Ft", "1.234.567,00 Ft",
     "1.234.567,89 Ft", "1.234.567,89"},
    {"hu_HU utf-8 symbol", false, "3.400,00 Ft", "850,00 Ft", "1.234.567,00 Ft", "1.234.567,89 Ft",
     "1.234.567,89"},
    {"hu_HU cp1250 code after, described", true, "3.400,00 HUF", "850,00 HUF", "1.234.567,00 HUF",
     "1.234.567,89 HUF", "1.234.567,89"},
    {"hu_HU cp1250 code before", false, "HUF 3.400,00", "HUF 850,00", "HUF 1.234.567,00",
     "HUF 1.234.567,89", "1.234.567,89"},
    {"sl_SI cp1250 symbol, described", true, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"sl_SI utf-8 symbol", false, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"sl_SI cp1250 code before, described", true, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"hr_HR cp1250 symbol", false, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"hr_HR utf-8 symbol, described", true, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"hr_HR cp1250 code after", false, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"hr_HR cp1250 code before, described", true, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"ro_RO cp1250 symbol", false, "Lei 3.400,00", "Lei 850,00", "Lei 1.234.567,00",
     "Lei 1.234.567,89", "1.234.567,89"},
    {"ro_RO utf-8 symbol, described", true, "Lei 3.400,00", "Lei 850,00", "Lei 1.234.567,00",
     "Lei 1.234.567,89", "1.234.567,89"},
    {"ro_RO cp1250 code before", false, "RON 3.400,00", "RON 850,00", "RON 1.234.567,00",
     "RON 1.234.567,89", "1.234.567,89"},
    {"ru_RU utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 \xE2\x82\xBD",
     "850,00 \xE2\x82\xBD",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xE2\x82\xBD",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xE2\x82\xBD",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"ru_RU cp1251 code before, described", true,
     "RUB 3\xA0"
     "400,00",
     "RUB 850,00",
     "RUB 1\xA0"
     "234\xA0"
     "567,00",
     "RUB 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"uk_UA cp1251 symbol", false,
     "3\xA0"
     "400,00 \xE3\xF0\xED.",
     "850,00 \xE3\xF0\xED.",
     "1\xA0"
     "234\xA0"
     "567,00 \xE3\xF0\xED.",
     "1\xA0"
     "234\xA0"
     "567,89 \xE3\xF0\xED.",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"uk_UA utf-8 symbol, described", true,
     "3\xE2\x80\xAF"
     "400,00 \xD0\xB3\xD1\x80\xD0\xBD.",
     "850,00 \xD0\xB3\xD1\x80\xD0\xBD.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xD0\xB3\xD1\x80\xD0\xBD.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xD0\xB3\xD1\x80\xD0\xBD.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"uk_UA cp1251 code before", false,
     "UAH 3\xA0"
     "400,00",
     "UAH 850,00",
     "UAH 1\xA0"
     "234\xA0"
     "567,00",
     "UAH 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"bg_BG cp1251 symbol, described", true,
     "3\xA0"
     "400,00 \xEB\xE2.",
     "850,00 \xEB\xE2.",
     "1\xA0"
     "234\xA0"
     "567,00 \xEB\xE2.",
     "1\xA0"
     "234\xA0"
     "567,89 \xEB\xE2.",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"bg_BG utf-8 symbol", false,
     "3\xE2\x80\xAF"
     "400,00 \xD0\xBB\xD0\xB2.",
     "850,00 \xD0\xBB\xD0\xB2.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xD0\xBB\xD0\xB2.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xD0\xBB\xD0\xB2.",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"bg_BG cp1251 code after, described", true,
     "3\xA0"
     "400,00 BGN",
     "850,00 BGN",
     "1\xA0"
     "234\xA0"
     "567,00 BGN",
     "1\xA0"
     "234\xA0"
     "567,89 BGN",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"bg_BG cp1251 code before", false,
     "BGN 3\xA0"
     "400,00",
     "BGN 850,00",
     "BGN 1\xA0"
     "234\xA0"
     "567,00",
     "BGN 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"el_GR cp1253 symbol, described", true, "3.400,00\x80", "850,00\x80", "1.234.567,00\x80",
     "1.234.567,89\x80", "1.234.567,89"},
    {"el_GR utf-8 symbol", false, "3.400,00\xE2\x82\xAC", "850,00\xE2\x82\xAC",
     "1.234.567,00\xE2\x82\xAC", "1.234.567,89\xE2\x82\xAC", "1.234.567,89"},
    {"el_GR cp1253 code after, described", true, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"el_GR cp1253 code before", false, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"tr_TR utf-8 symbol", false, "3.400,00 \xE2\x82\xBA", "850,00 \xE2\x82\xBA",
     "1.234.567,00 \xE2\x82\xBA", "1.234.567,89 \xE2\x82\xBA", "1.234.567,89"},
    {"tr_TR cp1254 code before, described", true, "TRY 3.400,00", "TRY 850,00", "TRY 1.234.567,00",
     "TRY 1.234.567,89", "1.234.567,89"},
    {"et_EE cp1257 symbol", false,
     "3\xA0"
     "400,00 \x80",
     "850,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,00 \x80",
     "1\xA0"
     "234\xA0"
     "567,89 \x80",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"et_EE utf-8 symbol, described", true,
     "3\xE2\x80\xAF"
     "400,00 \xE2\x82\xAC",
     "850,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89 \xE2\x82\xAC",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"et_EE cp1257 code after", false,
     "3\xA0"
     "400,00 EUR",
     "850,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,89 EUR",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"et_EE cp1257 code before, described", true,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"lv_LV cp1257 symbol", false,
     "\x80 3\xA0"
     "400,00",
     "\x80 850,00",
     "\x80 1\xA0"
     "234\xA0"
     "567,00",
     "\x80 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"lv_LV utf-8 symbol, described", true,
     "\xE2\x82\xAC 3\xE2\x80\xAF"
     "400,00",
     "\xE2\x82\xAC 850,00",
     "\xE2\x82\xAC 1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,00",
     "\xE2\x82\xAC 1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89",
     "1\xE2\x80\xAF"
     "234\xE2\x80\xAF"
     "567,89"},
    {"lv_LV cp1257 code after", false,
     "3\xA0"
     "400,00 EUR",
     "850,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,00 EUR",
     "1\xA0"
     "234\xA0"
     "567,89 EUR",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"lv_LV cp1257 code before, described", true,
     "EUR 3\xA0"
     "400,00",
     "EUR 850,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,00",
     "EUR 1\xA0"
     "234\xA0"
     "567,89",
     "1\xA0"
     "234\xA0"
     "567,89"},
    {"lt_LT cp1257 symbol", false, "3.400,00 \x80", "850,00 \x80", "1.234.567,00 \x80",
     "1.234.567,89 \x80", "1.234.567,89"},
    {"lt_LT utf-8 symbol, described", true, "3.400,00 \xE2\x82\xAC", "850,00 \xE2\x82\xAC",
     "1.234.567,00 \xE2\x82\xAC", "1.234.567,89 \xE2\x82\xAC", "1.234.567,89"},
    {"lt_LT cp1257 code after", false, "3.400,00 EUR", "850,00 EUR", "1.234.567,00 EUR",
     "1.234.567,89 EUR", "1.234.567,89"},
    {"lt_LT cp1257 code before, described", true, "EUR 3.400,00", "EUR 850,00", "EUR 1.234.567,00",
     "EUR 1.234.567,89", "1.234.567,89"},
    {"ja_JP utf-8 symbol", false,
     "\xEF\xBF\xA5"
     "3,400",
     "\xEF\xBF\xA5"
     "850",
     "\xEF\xBF\xA5"
     "1,234,567",
     "\xEF\xBF\xA5"
     "1,234,568",
     "1,234,568"},
    {"ja_JP utf-8 code after, described", true, "3,400 JPY", "850 JPY", "1,234,567 JPY",
     "1,234,568 JPY", "1,234,568"},
    {"ja_JP utf-8 code before", false, "JPY 3,400", "JPY 850", "JPY 1,234,567", "JPY 1,234,568",
     "1,234,568"},
    {"ko_KR utf-8 symbol, described", true,
     "\xE2\x82\xA9"
     "3,400",
     "\xE2\x82\xA9"
     "850",
     "\xE2\x82\xA9"
     "1,234,567",
     "\xE2\x82\xA9"
     "1,234,568",
     "1,234,568"},
    {"ko_KR utf-8 code after", false, "3,400 KRW", "850 KRW", "1,234,567 KRW", "1,234,568 KRW",
     "1,234,568"},
    {"ko_KR utf-8 code before, described", true, "KRW 3,400", "KRW 850", "KRW 1,234,567",
     "KRW 1,234,568", "1,234,568"},
    {"en_IN utf-8 symbol", false,
     "\xE2\x82\xB9"
     "3,400.00",
     "\xE2\x82\xB9"
     "850.00",
     "\xE2\x82\xB9"
     "12,34,567.00",
     "\xE2\x82\xB9"
     "12,34,567.89",
     "12,34,567.89"},
    {"en_IN utf-8 code after, described", true, "3,400.00 INR", "850.00 INR", "12,34,567.00 INR",
     "12,34,567.89 INR", "12,34,567.89"},
    {"en_IN utf-8 code before", false, "INR 3,400.00", "INR 850.00", "INR 12,34,567.00",
     "INR 12,34,567.89", "12,34,567.89"},
    {"th_TH utf-8 symbol, described", true, "\xE0\xB8\xBF 3,400.00", "\xE0\xB8\xBF 850.00",
     "\xE0\xB8\xBF 1,234,567.00", "\xE0\xB8\xBF 1,234,567.89", "1,234,567.89"},
    {"th_TH utf-8 code before", false, "THB 3,400.00", "THB 850.00", "THB 1,234,567.00",
     "THB 1,234,567.89", "1,234,567.89"},
    {"zh_CN utf-8 symbol, described", true,
     "\xEF\xBF\xA5"
     "3,400.00",
     "\xEF\xBF\xA5"
     "850.00",
     "\xEF\xBF\xA5"
     "1,234,567.00",
     "\xEF\xBF\xA5"
     "1,234,567.89",
     "1,234,567.89"},
    {"zh_CN utf-8 code before", false, "CNY 3,400.00", "CNY 850.00", "CNY 1,234,567.00",
     "CNY 1,234,567.89", "1,234,567.89"},
};

// Stands below the list amount and the net amount but above the order amount. In the expected
// quote each Extended HWMA line comes directly below one of these rules, so it is the rule, and
// not the printed amount, that marks the place of the new line.
const std::string kRule = "  ____________________________________";

// Columns as the quote counts them: characters in a UTF-8 quote, else bytes.
std::size_t widthOf(const std::string& text, bool utf8) {
    // In a single-byte code page a character is one byte, so the size is the width: "850,00 \x80"
    // is 8 bytes and 8 columns.
    if (!utf8) return text.size();
    std::size_t width = 0;
    for (const char c : text) {
        // In UTF-8 each byte of a character after its first has 10 as its top two bits; masking
        // with 0xC0 leaves 0x80 for those, and they are skipped. So the three bytes \xE2\x82\xAC
        // count once, at \xE2, and "850,00 \xE2\x82\xAC" is 10 bytes but 8 columns. This counts
        // code points, whatever width a screen gives them.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++width;
    }
    return width;
}

// `head`, blanks, then `tail` ending at column `end`.
std::string endingAt(const std::string& head, const std::string& tail, std::size_t end, bool utf8) {
    // Both parts are measured in the quote's own way: counting bytes in a UTF-8 quote would take
    // \xE2\x82\xAC for 3 columns and put two blanks too few in front of the amount.
    const std::size_t used = widthOf(head, utf8) + widthOf(tail, utf8);
    // The comparison comes before the subtraction because the values are unsigned: parts wider
    // than the end column would otherwise ask for a huge number of blanks. When they leave no
    // room, one blank still keeps them apart and the tail ends further right. With "Purchase" (8
    // columns), "3.400,00 EUR" (12) and end 64 there are 64 - 20 = 44 blanks, and the last letter
    // is in column 64.
    return head + std::string(end > used ? end - used : 1, ' ') + tail;
}

// Both texts come from the same row and share the lines the job has to leave alone, so a
// difference between them is a change the job has to make.
struct QuoteText {
    Lines input;
    Lines output;
};

// The quote of one system with the row's amounts, and the quote as the job
// must write it.
QuoteText quoteFor(const LocaleRow& row, bool utf8) {
    // The list and order amounts end at column 64, the net amount at 50. The different ends
    // matter: a new line has to line up with the amount of its own section, and a single column
    // for all would not show a total lined up with the wrong one.
    const std::string listLine = endingAt(
        row.described ? "Purchase  Hardware list price" : "Purchase", row.printed, 64, utf8);
    // For "850,00 EUR" (10 columns) the described head of 19 columns leaves 21 blanks and the bare
    // head of 8 leaves 32, so the amount ends at column 50 in both.
    const std::string netLine =
        endingAt(row.described ? "Purchase  Net total" : "Purchase", row.net, 50, utf8);
    // Comes back unchanged in the expected quote, below the new total: the job puts a line next to
    // the order value and does not add the service to it.
    const std::string orderLine =
        endingAt(row.described ? "Purchase  Order value" : "Purchase", row.order, 64, utf8);
    // 28 columns of plain ASCII, so both ways of counting give the same width. The "N/C" and the
    // amount that takes its place both end at column 53: there are 22 blanks before "N/C" and 13
    // before "1.234.567,89".
    const std::string feature = "0021     Maintenance service";
    // The same text is built for two columns: the list and overall sections take the line ending
    // at 64, the net section the one ending at 50. The head has 25 columns, so "1.234.567,89 EUR"
    // (16) gets 23 blanks here and 9 in the net line.
    const std::string extendedList = endingAt("            Extended HWMA", row.extended, 64, utf8);
    const std::string extendedNet = endingAt("            Extended HWMA", row.extended, 50, utf8);
    // Holds no amount, just its text filled up with blanks to the column where the list amounts
    // end. The comparison covers these trailing blanks as well, so they are part of what the job
    // has to write.
    std::string overallService = "    Overall service order (Net Charges)";
    // resize counts bytes while the goal is 64 columns, so the size is raised by the columns still
    // lacking: 39 + 64 - 39 = 64. For this ASCII text the two counts are equal; with characters of
    // several bytes the sum would hold too. The text must not be wider than 64 columns, or resize
    // would cut it.
    overallService.resize(overallService.size() + 64 - widthOf(overallService, utf8), ' ');

    QuoteText quote;
    quote.input = {"Overall Summary",
                   "Service Section Totals",
                   listLine,
                   kRule,
                   "Net Charges",
                   netLine,
                   kRule,
                   "Overall System Order",
                   kRule,
                   orderLine,
                   "System 1 Hardware Configuration",
                   "Initial Service",
                   endingAt(feature, "N/C", 53, utf8)};
    // 13 lines become 17: an Extended HWMA line in each of the three sections and the overall
    // service line after the net total. Of the old lines just the last differs, where the amount
    // and "OTC" take the place of "N/C". The others are the same strings as in the input, which is
    // how the test sees that nothing printed was changed or moved within its line.
    quote.output = {"Overall Summary",
                    "Service Section Totals",
                    listLine,
                    kRule,
                    extendedList,
                    "Net Charges",
                    netLine,
                    kRule,
                    extendedNet,
                    overallService,
                    "Overall System Order",
                    kRule,
                    extendedList,
                    orderLine,
                    "System 1 Hardware Configuration",
                    "Initial Service",
                    endingAt(feature, row.feature, 53, utf8) + "   OTC"};
    return quote;
}

// A priced file of one system whose total is 1234567.89 (617283.50 a year
// for the two years after the warranty, 0.89 for the warranty year), with a
// currency record of `thousand` and `decimal`.
std::string pricedFile(const std::string& thousand = "", const std::string& decimal = "") {
    // The product text already has both prices filled in, as the pricing job leaves it, so these
    // tests set no pricing answers. The total is 2 x 617283.5 + 0.89 = 1234567.89. With the
    // default arguments both marks are empty and the record says nothing about the notation, so
    // the quote's own amounts have to tell it. The currency "X" appears in no expected quote: the
    // one written there is the one the quote prints.
    return fileOf(
        {headerLine("DE"), classificationLine(),
         textLine("EMA", "currency=X^thousend=" + thousand + "^decimal=" + decimal + "^"),
         systemLine("Server", "4711", "K2B"),
         textLine("EMA", "product=4711-K2B;;5309-M14-0021;;L;1;3;HW3;WS1;617283.5;0.89^")});
}

// The bases bring run, which takes the quote's lines and the priced text, and error and output,
// which the tests read afterwards. Both belong to the latest run, so they have to be checked
// before the next one. The updated quote is looked for on disk under the name out.txt.
class QuoteLocales : public TempFolderTest, public UpdateJobRun {};

// Each row makes a whole quote, updated with a priced file that gives no marks. So a row passes
// just when the job works out the group mark, the decimal mark, the number of decimals and the
// currency with its side from the three printed amounts.
TEST_F(QuoteLocales, EveryLocaleGetsItsOwnNotation) {
    // The checks in the loop are EXPECT and not ASSERT, so a row that fails does not stop the
    // others and one run shows each failing locale; hence the row's name in the messages.
    for (const LocaleRow& row : kRows) {
        // Taken from the name since the row has no field for it. It serves the expected texts
        // alone: the job is not told the encoding and has to find it out from the quote's bytes.
        const bool utf8 = std::string(row.name).find("utf-8") != std::string::npos;
        const QuoteText quote = quoteFor(row, utf8);
        // The message is put together after run has returned, so error holds the text of this very
        // run and not of the row before.
        EXPECT_EQ(run(quote.input, pricedFile()), 1) << row.name << ": " << error;
        // Compares the whole text, so blanks, untouched lines and the bytes of the currency text
        // count too. A UTF-8 total lined up by bytes instead of characters fails here, and so does
        // one with a plain blank where the quote groups digits with \xA0.
        EXPECT_EQ(output, fileOf(quote.output)) << row.name;
    }
}

// Amounts that alone do not tell a digit group from a decimal mark: the other
// amounts decide, then the priced configuration's currency record; otherwise
// the quote is refused and nothing is written.
TEST_F(QuoteLocales, AmbiguousAmountsAreDecidedOrRefused) {
    // The first two cases have just amounts like "3,400", one mark with three digits after it,
    // which can be read as 3400 or as 3.4, and are refused. The other three are decided by the
    // thousands mark in the record, by the two marks of "1,234,567" and by the decimals of
    // "3.400,00 EUR". In the fourth the record gives the marks the other way round and has to
    // lose.
    struct Case {
        const char* name;
        // The order value is 5000 instead of 1234567 in four of the cases, since "5,000" has a
        // single mark where "1,234,567" would settle the notation. The row's own name is left
        // empty because the messages show the case's name. In the refused cases extended and
        // feature are not compared with anything.
        LocaleRow row;
        // Digit group mark for the currency record of the priced file. It is enough by itself, as
        // the third case shows: "," says that "3,400" is 3400 although the decimal mark is left
        // empty.
        std::string thousand;
        // Set in the fourth case alone, to a comma, against the way the quote uses it: following
        // the record there would read "3,400" as 3.4.
        std::string decimal;
        // Empty where the job has to succeed; the test picks its checks by this. Otherwise it
        // names the first amount that stays unclear, with its line counted from 1 and without the
        // currency: '3,400' for "JPY 3,400".
        std::string error;
    } cases[] = {
        {"ja_JP code before, no amount tells",
         {"", false, "JPY 3,400", "JPY 850", "JPY 5,000", "JPY 1,234,568", "1,234,568"},
         "",
         "",
         "Ambiguous amount notation in the text quote at line 3: '3,400'"},
        {"is_IS symbol, no amount tells",
         {"", true, "3.400 kr", "850 kr", "5.000 kr", "1.234.568 kr", "1.234.568"},
         "",
         "",
         "Ambiguous amount notation in the text quote at line 3: '3.400'"},
        {"ja_JP, the currency record decides",
         {"", false, "JPY 3,400", "JPY 850", "JPY 5,000", "JPY 1,234,568", "1,234,568"},
         ",",
         "",
         ""},
        {"the quote's amounts win over the record",
         {"", false, "JPY 3,400", "JPY 850", "JPY 1,234,567", "JPY 1,234,568", "1,234,568"},
         ".",
         ",",
         ""},
        {"a decimal mark elsewhere decides",
         {"", false, "3.400,00 EUR", "850,00 EUR", "5.000 EUR", "1.234.567,89 EUR", "1.234.567,89"},
         "",
         "",
         ""},
    };
    for (const Case& c : cases) {
        // False fits because the texts of these cases are plain ASCII, where bytes and characters
        // give the same columns.
        const QuoteText quote = quoteFor(c.row, false);
        // A refused quote must leave no out.txt, so one written by an earlier case has to be gone
        // before the run, whatever the order of the cases. Where there is none, remove just
        // reports a failure, which is not looked at.
        std::remove("out.txt");
        // Kept in a variable because the expected result depends on the case and is checked after
        // the error text.
        const int result = run(quote.input, pricedFile(c.thousand, c.decimal));
        // Holds for both kinds of case: a successful run has to leave the error text empty.
        EXPECT_EQ(error, c.error) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(result, 1) << c.name;
            // In the fifth case the order value "5.000 EUR" has no decimals while the other
            // amounts have two; the total is written with two, and the order value stays as it was
            // printed.
            EXPECT_EQ(output, fileOf(quote.output)) << c.name;
        } else {
            EXPECT_EQ(result, -1) << c.name;
            // Not even an empty file may be left, so the notation has to be settled before an
            // output appears under this name.
            EXPECT_FALSE(fileExists("out.txt")) << c.name;
        }
    }
}

}  // namespace
}  // namespace rovezizi
