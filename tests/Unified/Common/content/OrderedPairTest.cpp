// Ordered pairs and n-tuples: text forms, comparison, fingerprints, quadrant names, the
// wrong-answer moves, drawing, the archive form and their place in the content holder.
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "MathTextJoin.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <utility>

namespace {

using E = MExpression;

// n/2 as an exact number leaf (4/2 is kept as the number 2).
E half(int numerator)
{
    return E(MNumber(numerator, 2, false, false));
}

MOrderedPair pair(const E& x, const E& y)
{
    return MOrderedPair(x, y);
}

double valueOf(const E& e)
{
    double out = 0;
    EXPECT_TRUE(e.evaluate(out)) << e.toString().text();
    return out;
}

QByteArray storedObject(const CObject& object)
{
    return storedBytes([&](CArchive& ar) { ar.writeObject(&object); });
}

QByteArray storedBody(CObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

QStringList textsDrawn(const MPrintable& item)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    QPoint pen(0, -1000);
    MExtent drawn;
    item.draw(drawn, &painter, pen, false);
    QStringList texts;
    for (const RecordingPaintDevice::TextRecord& record : device.texts())
        texts << record.text;
    return texts;
}

// ---- text forms ----

TEST(OrderedPairText, PairTextForms)
{
    const struct
    {
        MOrderedPair pair;
        const char* plain;
        const char* latex;
        const char* ascii;
    } cases[] = {
        {pair(3, -4), "(3, -4)", "(3,-4)", "(3,-4)"},
        {pair(E("x"), E("y")), "(x, y)", "(x,y)", "(x,y)"},
        {pair(half(1), 3), "(1/2, 3)", "(\\frac12,3)", "(1/2,3)"},
        // A stacked quotient is not flat: LaTeX stretches the parentheses.
        {pair(E(1) / E("x"), 3), "(1 / x, 3)", "\\left(\\frac1x,3\\right)", "(1/x,3)"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.pair.toString().text(), c.plain);
        EXPECT_TRUE(c.pair.hasText(MathLatex));
        EXPECT_STREQ(c.pair.text(MathLatex).text(), c.latex) << c.plain;
        EXPECT_STREQ(c.pair.text(MathAsciiMath).text(), c.ascii) << c.plain;
    }

    // The typed syntax of each coordinate, inside "[(" and ")]", and it reads back.
    const MOrderedPair point(3, -4);
    EXPECT_STREQ(point.inputText().text(), "[(3, -4)]");
    MMathObject parsed;
    parsed.parseText(pair(half(1), E("x") * E(2)).inputText());
    ASSERT_EQ(parsed.kind(), MMathObject::KindOrderedPair);
    EXPECT_TRUE(*parsed.orderedPair() == pair(half(1), E("2x")));

    // A coordinate without a text form leaves the pair without one.
    const MOrderedPair broken(E("+"), 2);
    EXPECT_FALSE(broken.hasText(MathLatex));
    EXPECT_TRUE(broken.text(MathLatex).isEmpty());

    // Whole coordinates of a plane point become integers.
    EXPECT_STREQ(MOrderedPair(MPoint(2.0, -0.5)).toString().text(), "(2, -0.5)");
    EXPECT_STREQ(MOrderedPair().toString().text(), "(0, 0)");
}

TEST(OrderedPairText, TupleTextForms)
{
    const MOrderedNTuple triple(1, E("x"), half(3));
    EXPECT_STREQ(triple.toString().text(), "(1, x, 3/2)");
    // The plain texts, not the typed syntax a pair writes.
    EXPECT_STREQ(triple.inputText().text(), "[(1, x, 3/2)]");
    EXPECT_STREQ(triple.text(MathLatex).text(), "(1,x,\\frac32)");
    EXPECT_STREQ(MOrderedNTuple(1, E(2) / E("y"), 3).text(MathLatex).text(),
                 "\\left(1,\\frac2y,3\\right)");
    EXPECT_STREQ(triple.text(MathAsciiMath).text(), "(1,x,3/2)");
    EXPECT_STREQ(MOrderedNTuple(1, 2, 3).text(MathLatex).text(), "(1,2,3)");

    const MOrderedNTuple empty;
    EXPECT_STREQ(empty.toString().text(), "(Empty n-tuple)");
    EXPECT_STREQ(empty.inputText().text(), "[(Empty n-tuple)]");
    EXPECT_FALSE(empty.hasText(MathLatex));
    EXPECT_FALSE(empty.hasText(MathAsciiMath));
    EXPECT_TRUE(empty.text(MathLatex).isEmpty());
    double magnitude = 7;
    EXPECT_FALSE(empty.maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, 7);
}

// ---- element handling ----

TEST(OrderedPairTuple, ElementsResizeAndConvertToAPair)
{
    MOrderedNTuple tuple;
    tuple.resize(4);
    ASSERT_EQ(tuple.count(), 4);
    EXPECT_STREQ(tuple.toString().text(), "(0, 0, 0, 0)");
    EXPECT_TRUE(tuple.setElement(3, 9));
    for (int outside : {-1, 4, 100}) {
        EXPECT_FALSE(tuple.setElement(outside, 5)) << outside;
    }
    EXPECT_STREQ(tuple.toString().text(), "(0, 0, 0, 9)");
    tuple.resize(-2);
    EXPECT_EQ(tuple.count(), 0);

    MOrderedPair out(7, 7);
    EXPECT_FALSE(MOrderedNTuple(1, 2, 3).toPair(out));
    EXPECT_TRUE(out == pair(7, 7));
    tuple.resize(2);
    tuple.setElement(0, E("x"));
    EXPECT_TRUE(tuple.toPair(out));
    EXPECT_TRUE(out == pair(E("x"), 0));

    // Copies are deep, and setting the elements from the tuple's own elements is safe.
    MOrderedNTuple triple(1, 2, 3);
    MOrderedNTuple copy(triple);
    triple.setElements(triple.element(2), triple.element(1), triple.element(0));
    EXPECT_STREQ(triple.toString().text(), "(3, 2, 1)");
    EXPECT_STREQ(copy.toString().text(), "(1, 2, 3)");
    copy = triple;
    EXPECT_TRUE(copy == triple);
}

// ---- comparison and fingerprints ----

TEST(OrderedPairCompare, EqualityInValue)
{
    EXPECT_TRUE(pair(1, 2) == pair(half(2), half(4)));
    EXPECT_TRUE(pair(E(0.5), E("x") + E("x")) == pair(half(1), E("2x")));
    EXPECT_FALSE(pair(1, 2) == pair(2, 1));
    EXPECT_TRUE(equalExpressionPair(E("2x"), E(1), E("x") + E("x"), half(2)));

    const MOrderedPair distinct[] = {pair(1, 2), pair(2, 1), pair(1, 3)};
    EXPECT_FALSE(hasDuplicatePairs(distinct, 3));
    const MOrderedPair repeated[] = {pair(1, 2), pair(5, 5), pair(half(2), half(4))};
    EXPECT_TRUE(hasDuplicatePairs(repeated, 3));
    EXPECT_FALSE(hasDuplicatePairs(repeated, 2));
    EXPECT_FALSE(hasDuplicatePairs(nullptr, 5));

    // Same elements in another order are another tuple; two empty tuples are equal.
    EXPECT_FALSE(MOrderedNTuple(1, 2, 3) == MOrderedNTuple(3, 2, 1));
    EXPECT_TRUE(MOrderedNTuple(1, 2, 3) == MOrderedNTuple(half(2), 2, E(1) + E(2)));
    EXPECT_TRUE(MOrderedNTuple() == MOrderedNTuple());
    MOrderedNTuple four;
    four.resize(4);
    MOrderedNTuple three;
    three.resize(3);
    EXPECT_FALSE(four == three);
}

TEST(OrderedPairCompare, FingerprintsFollowTheirFormulas)
{
    const E x("3x^2 + 1");
    const E y("y/7");
    EXPECT_EQ(quint32(pair(x, y).hashValue()),
              5u * quint32(x.hashValue()) + quint32(y.hashValue()));
    EXPECT_NE(pair(x, y).hashValue(), pair(y, x).hashValue());

    const E a(12);
    const E b("z");
    const E c(half(5));
    quint32 h = 0;
    for (const E* e : {&a, &b, &c})
        h = quint32(e->hashValue()) - 3u * h;
    EXPECT_EQ(quint32(MOrderedNTuple(a, b, c).hashValue()), h);
    EXPECT_EQ(MOrderedNTuple().hashValue(), 0);

    // Long tuples wrap without overflow (checked by the sanitiser build).
    MOrderedNTuple longTuple;
    longTuple.resize(60);
    for (int i = 0; i < 60; ++i)
        longTuple.setElement(i, E("w") * E(i + 1000));
    (void)longTuple.hashValue();
}

// ---- quadrants ----

TEST(OrderedPairQuadrant, NamesTheQuadrantOrAxis)
{
    const struct
    {
        MOrderedPair pair;
        const char* name;
    } cases[] = {
        {pair(0, 0), "origin"},    {pair(0, 5), "y-axis"},
        {pair(-2, 0), "x-axis"},   {pair(3, 4), "I"},
        {pair(-3, 4), "II"},       {pair(-1, -1), "III"},
        {pair(half(1), -4), "IV"}, {pair(E(1e-14), E(-2.5)), "y-axis"},
        {pair(E("x"), 1), ""},     {pair(1, E("1/0")), ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.pair.quadrantName().text(), c.name) << c.pair.toString().text();
}

// ---- wrong answers ----

TEST(OrderedPairWrongAnswers, RandomNeighbourMovesByStepsNeverBothZero)
{
    const quint32 seed = 4209;
    threadSrand(seed);
    const MOrderedPair start(half(1), 3);
    std::set<std::pair<double, double>> moves;
    for (int n = 0; n < 400; ++n) {
        const MOrderedPair next = start.randomNeighbour(1, half(1));
        const double dx = valueOf(next.x()) - 0.5;
        const double dy = valueOf(next.y()) - 3;
        moves.insert({dx, dy});
        EXPECT_FALSE(dx == 0 && dy == 0) << "seed " << seed;
    }
    // Each coordinate moves by -1, -1/2, 0, 1/2 or 1: all 24 moves but staying put.
    EXPECT_EQ(moves.size(), 24u) << "seed " << seed;
    for (const auto& move : moves) {
        for (double d : {move.first, move.second}) {
            EXPECT_TRUE(d == -1 || d == -0.5 || d == 0 || d == 0.5 || d == 1) << d;
        }
    }
}

TEST(OrderedPairWrongAnswers, RandomNeighbourWithDegenerateSteps)
{
    threadSrand(17);
    const MOrderedPair start(2, 2);
    for (int n = 0; n < 50; ++n) {
        // A zero step would hand back the pair itself: it moves by whole units instead.
        const MOrderedPair zeroStep = start.randomNeighbour(2, E(0));
        EXPECT_FALSE(zeroStep == start) << zeroStep.toString().text();
        EXPECT_LE(std::abs(valueOf(zeroStep.x()) - 2), 2);

        // A step without a value moves by multiples of itself; the range counts in units.
        const MOrderedPair symbolic = start.randomNeighbour(1, E("h"));
        EXPECT_FALSE(symbolic == start) << symbolic.toString().text();

        // Ranges no draw can cover, or no range at all, still give a neighbour.
        for (double range : {0.0, 1e300, -3.0}) {
            const MOrderedPair far = start.randomNeighbour(range, E(1));
            EXPECT_FALSE(far == start) << range;
            EXPECT_TRUE(far.x().isValid() && far.y().isValid());
        }
    }
}

TEST(OrderedPairWrongAnswers, PerturbAlwaysChangesThePairWhenItCan)
{
    threadSrand(99);
    for (int n = 0; n < 200; ++n) {
        // Equal coordinates cannot swap and zeros cannot change sign: only the shifts and, for
        // (2, 2), the negations remain, and each pass ends with a change.
        for (const MOrderedPair& original : {pair(2, 2), pair(0, 0), pair(half(1), E("x"))}) {
            MOrderedPair disguised = original;
            EXPECT_TRUE(disguised.perturb(3));
            EXPECT_FALSE(disguised == original) << original.toString().text();
        }

        // Without shifts (2, 3) can only swap and change signs: the values stay 2 and 3.
        MOrderedPair signs = pair(2, 3);
        EXPECT_TRUE(signs.perturb(0));
        EXPECT_FALSE(signs == pair(2, 3));
        const double x = std::abs(valueOf(signs.x()));
        const double y = std::abs(valueOf(signs.y()));
        EXPECT_TRUE((x == 2 && y == 3) || (x == 3 && y == 2)) << signs.toString().text();
    }

    // Nothing can change (0, 0) without shifts: the bounded passes give up.
    MOrderedPair origin = pair(0, 0);
    EXPECT_FALSE(origin.perturb(0));
    EXPECT_TRUE(origin == pair(0, 0));
}

// ---- queries ----

TEST(OrderedPairQueries, ValidityKindsAndMagnitudes)
{
    const MOrderedPair sqrtPair(E("sqrt(2)"), -7);
    EXPECT_TRUE(sqrtPair.containsKind(E::Root));
    EXPECT_FALSE(pair(1, 2).containsKind(E::Root));
    double magnitude = 0;
    EXPECT_TRUE(pair(3, -7).maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, 7);

    const MOrderedPair invalid(1, E("+"));
    EXPECT_TRUE(invalid.hasInvalidPart());
    EXPECT_FALSE(pair(1, 2).hasInvalidPart());

    const MOrderedNTuple triple(2, E("sqrt(5)"), -9);
    EXPECT_TRUE(triple.containsKind(E::Root));
    EXPECT_TRUE(triple.maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, 9);
    EXPECT_FALSE(triple.hasInvalidPart());
    EXPECT_TRUE(MOrderedNTuple(1, E("+"), 2).hasInvalidPart());
    EXPECT_EQ(triple.children().size(), 3u);
    EXPECT_EQ(triple.children()[1], &triple.element(1));
    EXPECT_EQ(sqrtPair.children(), (MPrintableList{&sqrtPair.x(), &sqrtPair.y()}));
}

// ---- drawing ----

TEST(OrderedPairDraw, ParenthesesAroundTheCommaSeparatedContent)
{
    const struct
    {
        const MPrintable* item;
        QStringList texts;
    } cases[] = {
        {new MOrderedPair(3, E("x")), {"(", "3", ", ", "x", ")"}},
        {new MOrderedNTuple(1, 2, 5), {"(", "1", ", ", "2", ", ", "5", ")"}},
        {new MOrderedNTuple(), {"(Empty N-Tuple)"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<const MPrintable> item(c.item);
        EXPECT_EQ(textsDrawn(*item), c.texts);

        // Measuring leaves the pen alone; drawing moves it by the measured width.
        const MExtent measured = item->measure();
        EXPECT_GT(measured.width(), 0);
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        QPoint pen(10, -20);
        MExtent drawn;
        item->draw(drawn, &painter, pen, true);
        EXPECT_EQ(pen, QPoint(10, -20));
        item->draw(drawn, &painter, pen, false);
        EXPECT_EQ(pen, QPoint(10 + measured.width(), -20));
        EXPECT_EQ(drawn.height(), measured.height());
        EXPECT_EQ(drawn.descent(), measured.descent());
    }
}

// Where a pair's parentheses stand against its coordinates, the pair drawn one unit to a pixel
// (y down): each parenthesis is the ink connected to the leftmost or rightmost inked pixel, the
// rest is the coordinates.
struct ParenthesisInk
{
    int clearance = INT_MAX; // least gap, row by row, between coordinate and parenthesis ink
    int parenthesisTop = INT_MAX;
    int parenthesisBottom = -1;
    int contentTop = INT_MAX;
    int contentBottom = -1;
};

ParenthesisInk parenthesisInk(const MPrintable& item)
{
    const MExtent extent = item.measure();
    QImage image(extent.width() + 100, extent.height() + 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height());
        QPoint pen(50, -extent.ascent() - 50);
        MExtent drawn;
        item.draw(drawn, &painter, pen, false);
    }
    const int w = image.width();
    const int h = image.height();
    const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    // 0 blank or coordinates, 1 a parenthesis: 8-connected ink from the outermost columns.
    std::vector<char> parenthesis(size_t(w) * h, 0);
    const auto fill = [&](int fromX, int step) {
        std::vector<QPoint> todo;
        for (int x = fromX; x >= 0 && x < w && todo.empty(); x += step)
            for (int y = 0; y < h && todo.empty(); ++y)
                if (inked(x, y))
                    todo.push_back(QPoint(x, y));
        for (const QPoint& p : todo)
            parenthesis[size_t(p.y()) * w + p.x()] = 1;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.x() + dx;
                    const int y = p.y() + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h)
                        continue;
                    char& seen = parenthesis[size_t(y) * w + x];
                    if (!seen && inked(x, y)) {
                        seen = 1;
                        todo.push_back(QPoint(x, y));
                    }
                }
        }
    };
    fill(0, 1);
    fill(w - 1, -1);

    ParenthesisInk out;
    for (int y = 0; y < h; ++y) {
        int lastContent = -1;
        for (int x = 0; x < w; ++x) {
            if (!inked(x, y))
                continue;
            if (parenthesis[size_t(y) * w + x]) {
                out.parenthesisTop = std::min(out.parenthesisTop, y);
                out.parenthesisBottom = std::max(out.parenthesisBottom, y);
                if (lastContent >= 0)
                    out.clearance = std::min(out.clearance, x - lastContent - 1);
                lastContent = -1;
            } else {
                // The gap after the opening parenthesis: its ink is left of here in this row.
                for (int back = x - 1; back >= 0; --back) {
                    if (parenthesis[size_t(y) * w + back]) {
                        out.clearance = std::min(out.clearance, x - back - 1);
                        break;
                    }
                    if (inked(back, y))
                        break;
                }
                lastContent = x;
                out.contentTop = std::min(out.contentTop, y);
                out.contentBottom = std::max(out.contentBottom, y);
            }
        }
    }
    return out;
}

// Parentheses around a stacked fraction keep a fifth of a line clear of its digits and reach a
// sixth of a line past them; stretched exactly over the fraction's box they once curled into the
// digits of a denominator, and their tips met those of the pair in the row below. A flat pair
// keeps the glyphs' own spacing.
TEST(OrderedPairDraw, ParenthesesKeepClearOfStackedCoordinates)
{
    const int line = fontLineHeight(*baseFont());
    const struct
    {
        const char* name;
        MOrderedPair pair;
        int clearance; // at least, between coordinate and parenthesis ink in any row
        int reach;     // at least, above and below the coordinates' ink
    } cases[] = {
        {"flat", MOrderedPair(3, -5), line / 12, 0},
        {"mixed number last",
         MOrderedPair(E(MNumber(37, 12, true, false)), E(MNumber(11, 10, true, false))), line / 5,
         line / 6},
        {"fraction last",
         MOrderedPair(E(MNumber(1, 2, true, false)), E(MNumber(29, 60, true, false))), line / 5,
         line / 6},
        {"negative fraction last", MOrderedPair(E(7), E(MNumber(-23, 30, true, false))), line / 5,
         line / 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParenthesisInk ink = parenthesisInk(c.pair);
        ASSERT_LT(ink.contentTop, ink.contentBottom);
        EXPECT_GE(ink.clearance, c.clearance);
        EXPECT_GE(ink.contentTop - ink.parenthesisTop, c.reach);
        EXPECT_GE(ink.parenthesisBottom - ink.contentBottom, c.reach);
    }
}

// ---- archive ----

TEST(OrderedPairStorage, RoundTripsByClassName)
{
    const MOrderedPair original(half(1), E("2x - 1"));
    const QByteArray pairBytes = storedObject(original);
    {
        LoadingArchive in(pairBytes);
        std::unique_ptr<CObject> read(in.archive.readObject(&MOrderedPair::classRecord));
        const MOrderedPair* loaded = dynamic_cast<MOrderedPair*>(read.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(*loaded == original);
        EXPECT_STREQ(loaded->toString().text(), original.toString().text());
    }

    for (const MOrderedNTuple& tuple : {MOrderedNTuple(1, E("y"), half(7)), MOrderedNTuple()}) {
        LoadingArchive in(storedObject(tuple));
        std::unique_ptr<CObject> read(in.archive.readObject(&MOrderedNTuple::classRecord));
        const MOrderedNTuple* loaded = dynamic_cast<MOrderedNTuple*>(read.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(*loaded == tuple);
        EXPECT_STREQ(loaded->toString().text(), tuple.toString().text());
    }

    // The factories make (0, 0) and the empty tuple; the records name CObject, schema 1.
    for (const char* name : {"MOrderedPair", "MOrderedNTuple"}) {
        const CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_STREQ(record->baseClassName().text(), "CObject");
        EXPECT_EQ(record->schema(), 1);
        std::unique_ptr<CObject> fresh(record->createObject());
        const MPrintable* printable = dynamic_cast<MPrintable*>(fresh.get());
        ASSERT_NE(printable, nullptr);
        if (auto* p = dynamic_cast<MOrderedPair*>(fresh.get())) {
            EXPECT_STREQ(p->toString().text(), "(0, 0)");
        }
        if (auto* t = dynamic_cast<MOrderedNTuple*>(fresh.get())) {
            EXPECT_EQ(t->count(), 0);
        }
    }
}

TEST(OrderedPairStorage, ByteLayout)
{
    MOrderedPair point(3, -4);
    const QByteArray x = storedBytes([](CArchive& ar) { writeExpression(ar, E(3)); });
    const QByteArray y = storedBytes([](CArchive& ar) { writeExpression(ar, E(-4)); });
    EXPECT_EQ(hexOf(storedBody(point)), hexOf(le32(1) + x + y));

    MOrderedNTuple tuple(3, -4, 3);
    EXPECT_EQ(hexOf(storedBody(tuple)), hexOf(le32(1) + le32(3) + x + y + x));
}

TEST(OrderedPairStorage, DamagedStreamsThrowArchiveFaults)
{
    MOrderedPair point(half(1), E("x"));
    MOrderedNTuple triple(1, E("y"), half(3));
    const QByteArray pairBytes = storedBody(point);
    const QByteArray tupleBytes = storedBody(triple);
    for (int cut = 0; cut < pairBytes.size(); ++cut) {
        MOrderedPair loaded(5, 6);
        EXPECT_THROW(loadBody(loaded, pairBytes.left(cut)), MArchiveException) << cut;
        EXPECT_TRUE(loaded == pair(5, 6)) << cut;
    }
    for (int cut = 0; cut < tupleBytes.size(); ++cut) {
        MOrderedNTuple loaded;
        EXPECT_THROW(loadBody(loaded, tupleBytes.left(cut)), MArchiveException) << cut;
    }
}

TEST(OrderedPairStorage, TupleCountBeyondTheBytesLeftThrowsBeforeAllocating)
{
    const QByteArray element = storedBytes([](CArchive& ar) { writeExpression(ar, E(1)); });
    for (quint32 count : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 2u}) {
        MOrderedNTuple loaded(1, 2, 3);
        EXPECT_THROW(loadBody(loaded, le32(1) + le32(count) + element), MArchiveEndOfStream)
            << count;
    }
    MOrderedNTuple one;
    loadBody(one, le32(1) + le32(1) + element);
    EXPECT_STREQ(one.toString().text(), "(1)");
}

TEST(OrderedPairStorage, FutureSchemaIsRefused)
{
    MOrderedPair point(1, 2);
    EXPECT_THROW(loadBody(point, le32(2) + QByteArray(64, '\0')), MLoadingFutureVersionException);
    EXPECT_TRUE(point == pair(1, 2));
    MOrderedNTuple tuple(1, 2, 3);
    EXPECT_THROW(loadBody(tuple, le32(2) + le32(0)), MLoadingFutureVersionException);
    EXPECT_EQ(tuple.count(), 3);
}

// ---- in the content holder ----

TEST(OrderedPairHolder, Kinds908And1308PassEverythingOn)
{
    const MOrderedPair point(half(1), -2);
    const MOrderedNTuple triple(1, E("x"), 3);
    const MMathObject holders[] = {MMathObject(point), MMathObject(triple)};
    const int kinds[] = {MMathObject::KindOrderedPair, MMathObject::KindTuple};
    const int hashes[] = {point.hashValue(), triple.hashValue()};
    const CString debug[] = {point.toString(), triple.toString()};
    const CString typed[] = {point.inputText(), triple.inputText()};
    const CString latex[] = {point.text(MathLatex), triple.text(MathLatex)};
    const MPrintable* held[] = {&point, &triple};

    for (int i = 0; i < 2; ++i) {
        const MMathObject& holder = holders[i];
        EXPECT_EQ(holder.kind(), kinds[i]);
        ASSERT_NE(holder.heldObject(), nullptr);
        EXPECT_EQ(holder.hashValue(), hashes[i]);
        EXPECT_STREQ(holder.debugText().text(), debug[i].text());
        EXPECT_STREQ(holder.inputText().text(), typed[i].text());
        EXPECT_STREQ(holder.text(MathLatex).text(), latex[i].text());
        EXPECT_TRUE(holder.hasInputText());
        EXPECT_TRUE(holder.isMathContent());
        EXPECT_FALSE(holder.isInvalid());
        EXPECT_EQ(holder.children().size(), size_t(2 + i));

        // The typed form reads back into an equal holder of the same kind.
        MMathObject parsed;
        parsed.parseText(holder.inputText());
        EXPECT_EQ(parsed.kind(), kinds[i]) << holder.inputText().text();
        EXPECT_TRUE(parsed.isEqual(holder)) << holder.inputText().text();

        MMathObject copy(holder);
        EXPECT_TRUE(copy.isEqual(holder));
        EXPECT_NE(copy.heldObject(), holder.heldObject());
        EXPECT_FALSE(holder.isEqual(holders[1 - i]));
        EXPECT_EQ(holder.measure().width(), held[i]->measure().width());
    }

    EXPECT_TRUE(MMathObject(pair(1, 2)).isEqual(MMathObject(pair(half(2), half(4)))));
    EXPECT_TRUE(MMathObject(MOrderedPair(1, E("+"))).isInvalid());
    double magnitude = 0;
    EXPECT_TRUE(MMathObject(MOrderedNTuple(4, -8, 2)).maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, 8);
    EXPECT_TRUE(MMathObject(MOrderedPair(E("sqrt(3)"), 1)).containsKind(E::Root));

    // Bracket items of the mark-up: two pieces make a pair, three or more a tuple.
    const struct
    {
        const char* typed;
        int kind;
        const char* debug;
    } parses[] = {
        {"[(1, 2)]", MMathObject::KindOrderedPair, "(1, 2)"},
        {"[1, 2]", MMathObject::KindOrderedPair, "(1, 2)"},
        {"[1, 2, 3]", MMathObject::KindTuple, "(1, 2, 3)"},
        {"[(x, 2/4, y^2)]", MMathObject::KindTuple, nullptr},
        // An opening parenthesis never closed leaves the list unbalanced: no tuple, and the
        // typed text is kept as received in the run of unparsed text.
        {"[(1,2]", MMathObject::KindFancyText, "[(1,2]"},
    };
    for (const auto& c : parses) {
        MMathObject holder;
        holder.parseText(c.typed);
        EXPECT_EQ(holder.kind(), c.kind) << c.typed;
        if (c.debug) {
            EXPECT_STREQ(holder.debugText().text(), c.debug) << c.typed;
        }
    }
}

TEST(OrderedPairHolder, Kinds908And1308RoundTripThroughTheHolder)
{
    MMathObject sources[] = {MMathObject(MOrderedPair(half(3), E("y"))),
                             MMathObject(MOrderedNTuple(1, E("x"), half(5))),
                             MMathObject(MOrderedNTuple())};
    sources[0].setColor(255);
    sources[1].setFontSize(200);
    for (MMathObject& source : sources) {
        const QByteArray bytes = storedBody(source);
        MMathObject loaded("previous");
        loadBody(loaded, bytes);
        EXPECT_EQ(loaded.kind(), source.kind());
        EXPECT_TRUE(loaded.isEqual(source)) << source.debugText().text();
        EXPECT_EQ(loaded.color(), source.color());
        EXPECT_EQ(loaded.fontSize(), source.fontSize());
        EXPECT_EQ(hexOf(storedBody(loaded)), hexOf(bytes));

        // Every cut of the stream is an archive fault, never a half-read holder in use.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            MMathObject damaged;
            EXPECT_THROW(loadBody(damaged, bytes.left(cut)), MArchiveException)
                << source.debugText().text() << " cut " << cut;
        }
    }

    // A huge tuple count inside a holder stops the load as well.
    MMathObject holder;
    EXPECT_THROW(loadBody(holder, le32(3) + le32(1308) + le32(1) + le32(0x40000000u)),
                 MArchiveEndOfStream);
}

} // namespace
