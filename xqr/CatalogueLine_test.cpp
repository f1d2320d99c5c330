/*
 * Checks how a catalogue line is split into fields, which fields count as wildcards, and which
 * problem text a malformed line gives. Each test splits a local string that must outlive the look
 * at its fields, since they view its characters. The lines are chosen to pass through both the
 * quick split of plain lines and the full split that quotes need.
 */
#include "xqr/CatalogueLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovezizi::xqr {
namespace {

// The fields of a line shown as text: quoted ones in <angle brackets>.
std::string shown(const std::vector<CatalogueField>& fields) {
    // The bar after each field makes empty ones visible: an empty line gives "|", its one empty
    // field, while no fields at all would give an empty text.
    std::string text;
    for (const CatalogueField& field : fields) {
        text += field.quoted ? "<" + std::string(field.text) + ">" : std::string(field.text);
        text += "|";
    }
    return text;
}

TEST(CatalogueLine, SplitsAtCommasOutsideQuotes) {
    // Nine commas give ten empty fields: the first word of eight characters ends eight of them,
    // the loop over single characters the ninth, and the end of the line the last.
    struct Case {
        std::string line;
        const char* fields;
    } cases[] = {
        {"product,DE,*,4711", "product|DE|*|4711|"},
        {"  a ,\tb\t, c  ", "a|b|c|"},
        {"a,,", "a|||"},
        {"", "|"},
        {"a,\"1,5\",\" \"", "a|<1,5>|< >|"},
        {"\"say \"\"NF\"\"\" ,x", "<say \"NF\">|x|"},
        {"\"\",\"*\"", "<>|<*>|"},
        {"a,  \"b\"  ", "a|<b>|"},
        {"\"\"\"\"\"\",\"x\"\"\"", "<\"\">|<x\">|"},
        {"\xE2\x82\xAC,'", "\xE2\x82\xAC|'|"},
        // Long plain lines are scanned a word of eight characters at a time.
        {"feature,DE,PB4410,1000,K00,1006,*,1,65A", "feature|DE|PB4410|1000|K00|1006|*|1|65A|"},
        {"1234567,89012345,,x", "1234567|89012345||x|"},
        {",,,,,,,,,", "||||||||||"},
        {"abcdefgh", "abcdefgh|"},
        {"  abcdef , ghijklm  ,", "abcdef|ghijklm||"},
        {"product,DE,PB1,\"4711\",K2B", "product|DE|PB1|<4711>|K2B|"},
    };
    // One vector serves all the cases, so a field left over from one line would show up in the
    // next.
    std::vector<CatalogueField> fields;
    for (const Case& c : cases) {
        std::string line = c.line;  // split in place; the fields view it
        std::string problem;
        ASSERT_TRUE(splitCatalogueLine(line.data(), line.size(), fields, problem))
            << c.line << ": " << problem;
        EXPECT_EQ(shown(fields), c.fields) << c.line;
    }
}

TEST(CatalogueLine, OnlyABareStarIsAWildcard) {
    std::vector<CatalogueField> fields;
    // The second field loses its blanks and so is a bare star; ** has two characters and is
    // ordinary text.
    std::string line = "*, * ,\"*\",**";
    std::string problem;
    ASSERT_TRUE(splitCatalogueLine(line.data(), line.size(), fields, problem));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_TRUE(fields[0].isWildcard());
    EXPECT_TRUE(fields[1].isWildcard());
    EXPECT_FALSE(fields[2].isWildcard());
    EXPECT_FALSE(fields[3].isWildcard());
}

TEST(CatalogueLine, TellsWhichFieldIsMalformed) {
    // The lines with a zero byte give their length, as a string made from the pointer alone would
    // stop at the zero.
    struct Case {
        std::string line;
        const char* problem;
    } cases[] = {
        {"a,\"open", "field 2 opens a quote that is not closed"},
        {"a,\"x\"y,b", "field 2 has text after its closing quote"},
        {"12\"5", "field 1 holds a quote but does not start with one"},
        {std::string("a,b\0c", 5), "the line holds a zero byte"},
        {std::string("feature,DE\0x,PB1", 16), "the line holds a zero byte"},
        {"feature,DE,PB1,4\"x,K2B", "field 4 holds a quote but does not start with one"},
    };
    std::vector<CatalogueField> fields;
    for (const Case& c : cases) {
        std::string line = c.line;
        std::string problem;
        EXPECT_FALSE(splitCatalogueLine(line.data(), line.size(), fields, problem)) << c.line;
        EXPECT_EQ(problem, c.problem) << c.line;
    }
}

}  // namespace
}  // namespace rovezizi::xqr
