// Taking a list, a holder or a line over instead of copying it must leave exactly what a copy
// leaves: the same saved bytes and the same figure classes. Checked on the figures every built
// topic makes and on figure classes that copy as their base class; whatever is refused stays with
// the caller as it was.
#include "BuiltTopicClasses.h"
#include "MExpQuestion.h"
#include "MKite.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQuadrilateral.h"
#include "MRhombus.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSquare.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

void describe(const MMathList& list, std::string& out);

void describe(const MGeometryElement& element, std::string& out)
{
    out += typeid(element).name();
    out += '(';
    if (const auto* label = dynamic_cast<const MLabel*>(&element))
        describe(label->content(), out);
    if (const auto* shape = dynamic_cast<const MShape*>(&element)) {
        for (int i = 0; i < shape->count(); ++i)
            describe(*shape->elementAt(i), out);
    }
    out += ')';
}

// The items' kinds and every figure element's class at any depth: a copy that turned an element
// into its base class shows here even where the saved form would not.
void describe(const MMathList& list, std::string& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject& item = *list.itemAt(i);
        out += std::to_string(item.kind()) + '[';
        if (item.shape())
            describe(*item.shape(), out);
        if (const MVerticalList* lines = item.verticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                describe(*lines->lineAt(j), out);
        }
        out += ']';
    }
}

struct Held
{
    QByteArray bytes;
    std::string classes;
};

Held heldIn(const MMathList& list)
{
    Held held;
    held.bytes = savedBytes(const_cast<MMathList&>(list));
    describe(list, held.classes);
    return held;
}

Held heldIn(MExpQuestion& question)
{
    Held held;
    held.bytes = savedBytes(question);
    return held;
}

void expectSame(const Held& expected, const Held& actual, const std::string& where)
{
    EXPECT_EQ(expected.bytes, actual.bytes) << where;
    EXPECT_EQ(expected.classes, actual.classes) << where;
}

// One list, built twice alike by the maker: one is copied along every path, the other taken
// over, and each step must agree.
void expectTakenAsCopied(const std::function<MMathList()>& make, const std::string& where)
{
    {
        const MMathList source = make();
        MMathList taken = make();
        MExpQuestion copiedQuestion;
        MExpQuestion takenQuestion;
        copiedQuestion.setStatement(source);
        takenQuestion.setStatement(std::move(taken));
        expectSame(heldIn(copiedQuestion), heldIn(takenQuestion), where + " statement");
        if (!source.moveMatchesCopy())
            expectSame(heldIn(source), heldIn(taken), where + " refused statement stays");
        else
            EXPECT_EQ(0, taken.count()) << where;
    }
    {
        const MMathList source = make();
        MMathList taken = make();
        MMathList copiedItems;
        MMathList takenItems;
        for (int i = 0; i < source.count(); ++i) {
            copiedItems.append(*source.itemAt(i));
            takenItems.append(std::move(*taken.itemAt(i)));
            if (!source.itemAt(i)->moveMatchesCopy()) {
                expectSame(heldIn(MMathList(*source.itemAt(i))),
                           heldIn(MMathList(*taken.itemAt(i))), where + " refused item stays");
            } else {
                EXPECT_EQ(MMathObject::KindEmpty, taken.itemAt(i)->kind()) << where;
            }
        }
        expectSame(heldIn(copiedItems), heldIn(takenItems), where + " items");
    }
    {
        const MMathList source = make();
        MMathList taken = make();
        MVerticalList copiedLines;
        MVerticalList takenLines;
        copiedLines.addLine(source);
        takenLines.addLine(std::move(taken));
        MMathObject copiedHolder(static_cast<const MVerticalList&>(copiedLines));
        MMathObject takenHolder(std::move(takenLines));
        expectSame(heldIn(MMathList(static_cast<const MMathObject&>(copiedHolder))),
                   heldIn(MMathList(std::move(takenHolder))), where + " lines");
    }
}

MMathList withFigure(MShape* figure)
{
    MMathList list{MMathObject("See: ")};
    list.appendShape(figure);
    return list;
}

TEST(TakenContentTest, FigureClassesThatCopyAsTheirBaseAreCopied)
{
    struct Case
    {
        const char* name;
        std::function<MShape*()> make;
        bool takenAsItIs;
    };
    const Case cases[] = {
        {"kite", [] { return new MKite(70, 900, 1500, "k"); }, false},
        {"square", [] { return new MSquare(800, "s"); }, false},
        {"rhombus", [] { return new MRhombus(900, 60, 900, "r"); }, false},
        {"quadrilateral", [] { return new MQuadrilateral(1000, 700, 80, 95, 100, "q"); }, false},
        {"kite inside a shape",
         [] {
             auto* outer = new MShape("outer");
             outer->addElement(new MKite(70, 900, 1500, "k"));
             return outer;
         },
         false},
        {"triangle", [] { return new MTriangle(1500, 900, 1200, 0, "t"); }, true},
        {"labelled segment",
         [] {
             auto* outer = new MShape("outer");
             outer->addElement(new MSimpleLineSegment(0, 0, 500, 0, "s"));
             outer->addElement(new MLabel("AB", MPoint(250, 100), 0, "l"));
             return outer;
         },
         true},
    };
    for (const Case& c : cases) {
        const auto make = [&c] { return withFigure(c.make()); };
        EXPECT_EQ(c.takenAsItIs, make().moveMatchesCopy()) << c.name;
        expectTakenAsCopied(make, c.name);
    }
}

// Every topic's statement and choices, as a question shows them, taken over and copied.
TEST(TakenContentTest, EveryTopicsFiguresAreTakenAsCopied)
{
    int figures = 0;
    int takenFigures = 0;
    for (const char* className : builtTopicClasses()) {
        for (TopicStart preset : {TopicStart::Medium, TopicStart::Hard}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(className, preset);
            ASSERT_TRUE(set) << className;
            for (quint32 seed : {3u, 17u}) {
                const std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
                if (!question)
                    continue;
                for (int part = -1; part < 5; ++part) {
                    MMathList shown;
                    if (part < 0)
                        shown = question->statement();
                    else
                        question->getChoice(part, shown);
                    if (shown.count() == 0)
                        continue;
                    if (shown.containsFigure()) {
                        ++figures;
                        takenFigures += shown.moveMatchesCopy() ? 1 : 0;
                    }
                    const std::string where =
                        std::string(className) + " " + topicStartName(preset) + " seed " +
                        std::to_string(seed) + " part " + std::to_string(part);
                    expectTakenAsCopied([&shown] { return MMathList(shown); }, where);
                }
            }
        }
    }
    // The topics draw figures, and most of them are of classes taken as they are.
    EXPECT_GT(figures, 50);
    EXPECT_GT(takenFigures * 2, figures);
}

} // namespace
