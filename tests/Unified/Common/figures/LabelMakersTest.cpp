// The label makers: italic letters, plain captions, and numbers joined to their units.
#include "LabelMakers.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kTimes = "Times New Roman";

// Both tests use this, since position, placement and name don't depend on the content. Code 0x44
// centres the box on the anchor: a box 100 wide and 60 high with descent 15 starts at (-50, -15).
void expectPlacedAtOrigin(const MLabel& label)
{
    EXPECT_EQ(label.anchor().x, 0);
    EXPECT_EQ(label.anchor().y, 0);
    EXPECT_EQ(label.placement(), 0x44);
    EXPECT_TRUE(label.name().isEmpty());
}

// The label's one item is the run.
void expectRun(const MLabel& label, const MFancyText& run)
{
    expectPlacedAtOrigin(label);
    // A fatal check, because itemAt(0) needs an item to read. It leaves only this helper, so the
    // caller's loop still goes on to the next case.
    ASSERT_EQ(label.content().count(), 1);
    const MMathObject* item = label.content().itemAt(0);
    ASSERT_NE(item->fancyText(), nullptr);
    EXPECT_TRUE(item->fancyText()->isEqual(run)) << item->fancyText()->text().text();
    // Size and colour live in the run, so the item's own stay 0 even for the 9-point run of colour
    // 255.
    EXPECT_EQ(item->fontSize(), 0);
    EXPECT_EQ(item->color(), 0);
}

TEST(LabelMakers, TextLabelsHoldOneRun)
{
    // A '\0' letter and a null string still give one item, an empty run, rather than a label
    // without content.
    const struct
    {
        std::unique_ptr<MLabel> label;
        MFancyText run;
    } cases[] = {
        {std::unique_ptr<MLabel>(makeItalicLabel('A', 12, 0)), MFancyText("A", 2, 12, kTimes, 0)},
        {std::unique_ptr<MLabel>(makeItalicLabel('\0', 12, 0)), MFancyText("", 2, 12, kTimes, 0)},
        {std::unique_ptr<MLabel>(makeItalicLabel("AB'", 9, 255)),
         MFancyText("AB'", 2, 9, kTimes, 255)},
        {std::unique_ptr<MLabel>(makeItalicLabel(static_cast<const char*>(nullptr), 12, 0)),
         MFancyText("", 2, 12, kTimes, 0)},
        {std::unique_ptr<MLabel>(makeItalicLabel(CString("P\xE2\x80\xB2"), 14, 0xFF0000)),
         MFancyText("P\xE2\x80\xB2", 2, 14, kTimes, 0xFF0000)},
        {std::unique_ptr<MLabel>(makePlainLabel("Caption", 8, "Arial")),
         MFancyText("Caption", 0, 8, "Arial", 0)},
    };
    for (const auto& c : cases)
        expectRun(*c.label, c.run);
}

TEST(LabelMakers, NumbersJoinTheirUnits)
{
    const struct
    {
        double value;
        const char* unit;
        int pointSize;
        int colour;
        // A space is put before "cm" and "m", but not before the degree sign or a unit that brings
        // its own, as " in" does.
        const char* shown;
        // The number is one item and the unit a second; an empty unit adds none.
        int items;
    } cases[] = {
        {45, "\xC2\xB0", 12, 0, "45\xC2\xB0", 2},
        {3.5, "cm", 12, 0, "3.5 cm", 2},
        {2, " in", 9, 255, "2 in", 2},
        {7, "", 10, 0, "7", 1},
        {-0.25, "m", 12, 0, "-0.25 m", 2},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<MLabel> label(
            makeNumberLabel(c.value, c.unit, c.pointSize, c.colour));
        expectPlacedAtOrigin(*label);
        EXPECT_STREQ(label->content().plainText().text(), c.shown) << c.shown;
        // Guards the itemAt calls below; a failure here ends the whole test, skipping the
        // remaining rows.
        ASSERT_EQ(label->content().count(), c.items) << c.shown;
        EXPECT_EQ(label->content().itemAt(0)->kind(), MMathObject::KindExpression);
        for (int i = 0; i < c.items; ++i) {
            // Item sizes are in twentieths of a point: 12 points give 240.
            EXPECT_EQ(label->content().itemAt(i)->fontSize(), c.pointSize * 20) << c.shown;
            EXPECT_EQ(label->content().itemAt(i)->color(), c.colour) << c.shown;
        }
    }
}

} // namespace
