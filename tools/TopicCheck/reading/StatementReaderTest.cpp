/*
 * Checks the readings of StatementReader on labels built by the label makers and on a hand-made
 * statement line. The first test runs a table of labels through the text and number readings; the
 * others cover white space and bold type.
 */
#include "StatementReader.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A label as the figures write their measures and names, and what a reader reads of it: the
// typed form's brackets go, the blank they leave before a degree sign stays.
struct LabelCase
{
    const char* name;
    // Owns the label its maker returns, so the table frees its labels when the test ends.
    std::shared_ptr<MLabel> label;
    const char* text;
    bool isNumber;
    // Compared only when isNumber is true; the 0 in the other rows is a filler.
    int number;
};

TEST(StatementReaderTest, ReadsALabelsTextAndTheWholeNumberItStates)
{
    // The rows with a unit and with tenths show that only a whole number with an optional degree
    // sign counts: "7 cm" and "2.5" are read as text but refused as numbers.
    const LabelCase cases[] = {
        {"degrees", std::shared_ptr<MLabel>(makeNumberLabel(45, CString("\u00B0"), 12, 0)), "45 °",
         true, 45},
        {"negative", std::shared_ptr<MLabel>(makeNumberLabel(-3, CString(), 12, 0)), "-3", true,
         -3},
        {"with a unit", std::shared_ptr<MLabel>(makeNumberLabel(7, CString("cm"), 12, 0)), "7 cm",
         false, 0},
        {"tenths", std::shared_ptr<MLabel>(makeNumberLabel(2.5, CString(), 12, 0)), "2.5", false,
         0},
        {"letters", std::shared_ptr<MLabel>(makeItalicLabel("AB", 12, 0)), "AB", false, 0},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatementReader::labelText(*c.label), QString::fromUtf8(c.text));
        // A label must read the same through its content as through labelText.
        EXPECT_EQ(StatementReader::choiceText(c.label->content()), QString::fromUtf8(c.text));
        int value = 0;
        EXPECT_EQ(StatementReader::choiceNumber(c.label->content(), value), c.isNumber);
        if (c.isNumber) {
            EXPECT_EQ(value, c.number);
        }
    }
}

TEST(StatementReaderTest, FoldsTheWhiteSpaceOfAStatementsWords)
{
    MMathList line;
    // Blanks stand at the start, at the end and where the two items join, so both trimming and
    // folding are exercised.
    line.append(MMathObject(CString("  Find the   ")));
    line.append(MMathObject(CString("measure ")));
    EXPECT_EQ(StatementReader::choiceText(line), QStringLiteral("Find the measure"));
    int value = 0;
    EXPECT_FALSE(StatementReader::choiceNumber(line, value));
}

TEST(StatementReaderTest, ALabelIsBoldWhenAnyOfItsItemsIs)
{
    std::unique_ptr<MLabel> plain(makeItalicLabel("2", 12, 0));
    EXPECT_FALSE(StatementReader::labelIsBold(*plain));
    MMathList content = plain->content();
    // 700 lies above the limit of 400 that labelIsBold uses.
    content.setFontWeight(700);
    const MLabel bold(content, MPoint(0, 0), MLabel::Centred, CString());
    EXPECT_TRUE(StatementReader::labelIsBold(bold));
    EXPECT_EQ(StatementReader::labelText(bold), QStringLiteral("2"));
}

} // namespace
