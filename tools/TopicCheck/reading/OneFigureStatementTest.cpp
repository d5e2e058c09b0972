// Reading a statement that is one figure: the figure's segments and labels in drawing order,
// nested shapes included; any other statement is refused.
#include "OneFigureStatement.h"

#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

namespace {

// Centres the text on the given anchor, which the tests read back to tell one label from another.
MLabel* label(const char* text, const MPoint& at)
{
    return new MLabel(text, at, MLabel::Centred, CString());
}

MMathList statementOf(const MShape& figure)
{
    return MMathList(MMathObject(figure));
}

// The nested shape stands between the outer segment and the outer label, so the expected order
// shows that its contents are read at its own place, not before or after the rest.
TEST(OneFigureStatement, ReadsTheSegmentsAndLabelsOfNestedShapesInDrawingOrder)
{
    MShape inner;
    inner.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(100, 0)));
    inner.addElement(label("x", MPoint(50, 20)));
    MShape figure;
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(0, 100)));
    figure.addElement(new MShape(inner));
    figure.addElement(label("12", MPoint(-20, 50)));

    // Held in a variable for the whole test, because the pointers in read lead into it.
    const MMathList statement = statementOf(figure);
    OneFigureStatement read;
    QString fault;
    ASSERT_TRUE(readOneFigureStatement(statement, read, fault)) << fault.toStdString();
    ASSERT_NE(nullptr, read.figure);
    EXPECT_EQ(figure.count(), read.figure->count());
    ASSERT_EQ(2u, read.segments.size());
    // The two segments differ in which coordinate reaches 100: the outer one ends at y = 100 and
    // comes first, the nested one ends at x = 100.
    EXPECT_DOUBLE_EQ(100, read.segments[0]->endPoint().y);
    EXPECT_DOUBLE_EQ(100, read.segments[1]->endPoint().x);
    ASSERT_EQ(2u, read.labels.size());
    // The nested label at x = 50 precedes the outer one at x = -20, which was added after the
    // nested shape.
    EXPECT_DOUBLE_EQ(50, read.labels[0]->anchor().x);
    EXPECT_DOUBLE_EQ(-20, read.labels[1]->anchor().x);
}

TEST(OneFigureStatement, RefusesAStatementThatIsNotOneFigure)
{
    MShape figure;
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(0, 100)));
    MMathList figureAndText = statementOf(figure);
    figureAndText.append(MMathObject("Find x."));
    // The ways to miss the single figure: no item at all, one item that is not a figure, and a
    // figure with something after it.
    const MMathList statements[] = {MMathList(), MMathList(MMathObject("8")), figureAndText};
    for (const MMathList& statement : statements) {
        // Fresh for each statement, so a fault or list left from the previous pass cannot satisfy
        // the expectations.
        OneFigureStatement read;
        QString fault;
        EXPECT_FALSE(readOneFigureStatement(statement, read, fault)) << statement.count();
        EXPECT_EQ(QStringLiteral("the statement is not one figure"), fault);
        EXPECT_TRUE(read.segments.empty() && read.labels.empty());
    }
}

} // namespace
