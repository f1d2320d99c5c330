#include "quote/TextQuoteReader.h"

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace rovezizi {
namespace {

class TextQuoteReader : public test::TempFolderTest {};

// The quote is read in blocks of 64 KiB; its lines come out as a
// line-by-line read gives them, wherever a block ends: a last line without
// its end counts, a final line end adds no empty line.
TEST_F(TextQuoteReader, CutsLinesAsALineByLineReadDoes) {
    const std::string longLine(70000, 'x');
    // One line ends with the first block of 64 KiB; the other leaves the
    // next line to cross into the second block.
    const std::string toBlockEnd(65535, 'y');
    const std::string nearBlockEnd(65530, 'z');
    struct Case {
        std::string content;
        QuoteLines want;
    };
    const Case cases[] = {
        {"", {}},
        {"\n\n", {"", ""}},
        {"one\ntwo", {"one", "two"}},
        {"one\n\ntwo\n", {"one", "", "two"}},
        {longLine + "\nend\n", {longLine, "end"}},
        {toBlockEnd + "\nnext\nlast", {toBlockEnd, "next", "last"}},
        {nearBlockEnd + "\nacross\nlast", {nearBlockEnd, "across", "last"}},
        {std::string("a\0b\n", 4), {std::string_view("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        test::writeFile("quote.txt", c.content);
        JobState job;
        TXT_Config quote;
        ASSERT_TRUE(readTextQuote(job, quote, "quote.txt")) << job.errorText();
        EXPECT_EQ(quote.summaries, c.want) << c.content.substr(0, 20);
        EXPECT_TRUE(quote.systems().empty());
    }
}

}  // namespace
}  // namespace rovezizi
