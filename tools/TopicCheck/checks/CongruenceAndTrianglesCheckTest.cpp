// The congruence check on hand-made figures: parts follow the statement's letter order, and the
// marks pair exactly the letters they give.
#include "CongruenceAndTrianglesCheck.h"

#include "LabelMakers.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Triangle ABC and its copy DEF 2500 units to the right, lettered in order; arcs and ticks by
// the given counts at vertex (side) i of each.
std::unique_ptr<MShape> markedPair(const int arcs1[3], const int arcs2[3], const int ticks1[3],
                                   const int ticks2[3])
{
    auto shape = std::make_unique<MShape>("");
    const char* const names[2] = {"ABC", "DEF"};
    const int* const arcs[2] = {arcs1, arcs2};
    const int* const ticks[2] = {ticks1, ticks2};
    for (int k = 0; k < 2; ++k) {
        const double dx = 2500.0 * k;
        auto* triangle =
            new MTriangle(MPoint(dx, 0), MPoint(dx + 300, 1200), MPoint(dx + 1600, 0), CString());
        for (int i = 1; i <= 3; ++i) {
            std::unique_ptr<MLabel> letter(makeItalicLabel(names[k][i - 1], 9, 0));
            triangle->labelVertex(i, *letter, 40, MLabel::ModeAlong, false);
            triangle->addAngleArc(i, arcs[k][i - 1], 1.0, 255);
            triangle->addTicksToSide(ticks[k][i - 1], i, 1.0, 255);
        }
        shape->addElement(triangle);
    }
    return shape;
}

} // namespace

TEST(CongruenceAndTrianglesCheck, CorrespondingPartsFollowTheLetterOrder)
{
    const struct
    {
        const char* part;
        const char* name1;
        const char* name2;
        const char* expected;
    } cases[] = {
        {"AB", "ABC", "DEF", "DE"}, {"CA", "ABC", "FED", "DF"}, {"B", "ABC", "QRS", "R"},
        {"C", "BCA", "XYZ", "Y"},   {"AX", "ABC", "DEF", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.expected),
                  CongruenceAndTrianglesCheck::correspondingPart(QString::fromLatin1(c.part),
                                                                 QString::fromLatin1(c.name1),
                                                                 QString::fromLatin1(c.name2)))
            << c.part;
}

TEST(CongruenceAndTrianglesCheck, ReadsTheTwoNamesOfAStatement)
{
    MMathList statement = makeTriangleNotation("KLM");
    statement.append(makeCongruentSignNotation());
    statement.append(makeTriangleNotation("PQR"));
    QString name1, name2;
    ASSERT_TRUE(readCongruenceNames(statement, name1, name2));
    EXPECT_EQ(QStringLiteral("KLM"), name1);
    EXPECT_EQ(QStringLiteral("PQR"), name2);
    EXPECT_FALSE(readCongruenceNames(makeTriangleNotation("KLM"), name1, name2));
}

TEST(CongruenceAndTrianglesCheck, MarksPairExactlyTheLettersTheyGive)
{
    const int inOrder[3] = {1, 2, 3};
    const int turned[3] = {2, 3, 1};
    auto same = markedPair(inOrder, inOrder, inOrder, inOrder);
    QString fault;
    EXPECT_TRUE(marksPairNames(*same, "ABC", "DEF", fault)) << fault.toStdString();
    EXPECT_TRUE(marksPairNames(*same, "BCA", "EFD", fault)) << fault.toStdString();
    EXPECT_FALSE(marksPairNames(*same, "ABC", "EFD", fault));
    EXPECT_FALSE(marksPairNames(*same, "ABC", "DFE", fault));

    // Arcs and ticks turned on the second triangle: A pairs with F.
    auto rotated = markedPair(inOrder, turned, inOrder, turned);
    EXPECT_TRUE(marksPairNames(*rotated, "ABC", "FDE", fault)) << fault.toStdString();
    EXPECT_FALSE(marksPairNames(*rotated, "ABC", "DEF", fault));

    // Arcs agree but ticks do not: no pairing holds.
    auto ticksOff = markedPair(inOrder, inOrder, inOrder, turned);
    EXPECT_FALSE(marksPairNames(*ticksOff, "ABC", "DEF", fault));

    // A letter that is not on the figure.
    EXPECT_FALSE(marksPairNames(*same, "ABX", "DEF", fault));
    EXPECT_TRUE(fault.contains(QStringLiteral("letter 3"))) << fault.toStdString();
}
