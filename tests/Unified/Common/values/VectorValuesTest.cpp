// Vector variables and component vectors: text forms in both vector styles, typed names,
// comparison and fingerprints, arithmetic, saved forms and drawing.
#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MMatrix.h"
#include "MSimpleLineSegment.h"
#include "MTextPreferences.h"
#include "MVariable.h"
#include "MVectorVar.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"
#include "TextAndNumberHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The unnamed namespace keeps this helper local to its source file, so the function of the same
// name in VariableTest.cpp does not collide with it at link time.
std::string str(const CString& text)
{
    return std::string(text.text());
}

// Restores the process-wide vector style after each test.
class VectorValues : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = MTextPreferences::vectorStyle(); }
    // gtest runs TearDown even after a failed ASSERT, so a test that stops early cannot leave its
    // style behind for the next one.
    void TearDown() override { MTextPreferences::setVectorStyle(m_saved); }

private:
    int m_saved = 0;
};

// Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
// returns a value. A refused name is reported, and the default vector is returned.
MVectorVar named(const char* text)
{
    MVectorVar v;
    EXPECT_TRUE(v.setName(text)) << text;
    return v;
}

double valueOf(const MExpression& e)
{
    // Starting from NaN means that a failed evaluation cannot pass a later comparison, since NaN
    // equals nothing.
    double v = std::nan("");
    EXPECT_TRUE(e.evaluate(v));
    return v;
}

// serialize both stores and loads, with the archive deciding the direction, so it is called on a
// non-const object even for saving.
template <typename T> QByteArray saved(T& object)
{
    return storedBytes([&object](CArchive& ar) { object.serialize(ar); });
}

// On an exception the object may be partly filled; callers that expect a failure do not use its
// contents afterwards.
template <typename T> void load(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

// Every proper prefix of a saved record is a damaged stream.
template <typename T> void expectEveryTruncationFails(const QByteArray& bytes)
{
    for (int n = 0; n < bytes.size(); ++n) {
        // A fresh object for each prefix keeps the state left by one failed load out of the next.
        T object;
        EXPECT_THROW(load(object, bytes.left(n)), MException) << "prefix " << n;
    }
}

} // namespace

TEST_F(VectorValues, VariableTextInBothStyles)
{
    struct Case
    {
        int style;
        const char* typed;
        const char* latex;
        const char* asciiMath;
    };
    const Case cases[] = {
        // AsciiMath joins put a blank only where letters would form a function word.
        {0, "v", "{\\bf v}", "bbv"},
        {1, "v", "\\vec v", "vecv"},
        {0, "THETA", "\\boldsymbol{\\theta}", "bbtheta"},
        {1, "THETA", "\\vec{\\theta}", "vectheta"}, // \theta is longer than one character
        {0, "AB", "\\vec{AB}", "vec(AB)"},
        {1, "AB", "\\vec{AB}", "vec(AB)"},
        {0, "ABC", "\\overrightarrow{ABC}", "vec(ABC)"},
        {1, "ABC", "\\overrightarrow{ABC}", "vec(ABC)"},
    };
    for (const Case& c : cases) {
        // The style is read when the text is written, not stored in the vector. It matters only
        // for a single symbol: v is bold in style 0 and has an arrow in style 1, while AB and ABC
        // have an arrow in both. Three letters take the wider \overrightarrow.
        MTextPreferences::setVectorStyle(c.style);
        const MVectorVar v = named(c.typed);
        EXPECT_EQ(str(v.text(0)), c.latex) << c.style << " " << c.typed;
        EXPECT_EQ(str(v.text(1)), c.asciiMath) << c.style << " " << c.typed;
    }
}

TEST_F(VectorValues, SubscriptedVariableText)
{
    const MVectorVar v('v', new MMathObject(MExpression(1)));
    // The subscripted variable's own text is taken once and reused below, because the vector style
    // affects only what is put around it.
    const CString record = v.variable().formatText(0);
    MTextPreferences::setVectorStyle(1);
    // A lone letter follows \vec without braces, but v with a subscript is longer than one
    // character and has to be grouped, or the arrow would cover the letter alone.
    EXPECT_EQ(str(v.text(0)), "\\vec{" + str(record) + "}");
    EXPECT_EQ(str(v.text(1)), "vec(" + str(v.variable().formatText(1)) + ")");
    MTextPreferences::setVectorStyle(0);
    EXPECT_EQ(str(v.text(0)), "{\\bf " + str(record) + "}");
}

// A single letter or a symbol word goes into the variable and leaves the name empty. Other
// accepted text becomes the name, and the variable keeps its default '0'. Empty text and text
// starting with a digit are refused without changing anything, while a later digit is fine, as in
// ab2. Typing v^2 gives a name, not an exponent, so the exponent stays 1.
TEST_F(VectorValues, SetNameFromTypedText)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        int symbol; // 0: unchanged from the default '0'
        const char* name;
    };
    const Case cases[] = {
        {"v", true, 'v', ""},  {"AB", true, '0', "AB"},   {"2v", false, '0', ""},
        {"1", false, '0', ""}, {"v^2", true, '0', "v^2"}, {"THETA", true, 2, ""},
        {"", false, '0', ""},  {"9AB", false, '0', ""},   {"ab2", true, '0', "ab2"},
    };
    for (const Case& c : cases) {
        MVectorVar v;
        EXPECT_EQ(v.setName(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(v.variable().symbol, static_cast<char>(c.symbol)) << c.typed;
        EXPECT_EQ(v.variable().exponent, 1) << c.typed;
        EXPECT_EQ(str(v.name()), c.name) << c.typed;
    }
    // A letter after a name empties the name.
    MVectorVar v = named("AB");
    // A vector is shown either by its name or by its variable, so a stale AB must not survive next
    // to the new letter.
    ASSERT_TRUE(v.setName("w"));
    EXPECT_EQ(str(v.name()), "");
    EXPECT_EQ(v.variable().symbol, 'w');
}

TEST_F(VectorValues, EqualVariablesHaveEqualHashes)
{
    struct Case
    {
        const char* a; // "" keeps the default variable
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true},    {"AB", "AB", true}, {"AB", "CD", false}, // same record, other names
        {"AB", "", false}, {"v", "v", true},   {"v", "w", false},   {"THETA", "THETA", true},
    };
    for (const Case& c : cases) {
        MVectorVar a, b;
        // An empty entry skips setName, which would refuse it, and compares the default vector.
        if (*c.a)
            a.setName(c.a);
        if (*c.b)
            b.setName(c.b);
        EXPECT_EQ(a.isEqual(b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(b.isEqual(a), c.equal) << c.a << " / " << c.b;
        if (c.equal) {
            EXPECT_EQ(a.hashValue(), b.hashValue()) << c.a << " / " << c.b;
        } else {
            // Different hashes are expected for these sample pairs only. In general unequal
            // vectors may share a hash, so isEqual has the last word.
            EXPECT_NE(a.hashValue(), b.hashValue()) << c.a << " / " << c.b;
        }
    }
    // Without a name or subscript the hash is the symbol code times 100013: 'v' is 118, which
    // gives 11801534.
    EXPECT_EQ(named("v").hashValue(), 'v' * 100013);
    EXPECT_EQ(MVectorVar().hashValue(), '0' * 100013);
    // A named vector hashes its name alone. The product is formed in unsigned arithmetic, where
    // overflow wraps; in signed int it would be undefined.
    EXPECT_EQ(named("AB").hashValue(),
              static_cast<int>(static_cast<quint32>(stringHash("AB")) * 1001u));
    // The symbol is the same, so only the subscript can make these two unequal.
    const MVectorVar one('v', new MMathObject(MExpression(1)));
    const MVectorVar two('v', new MMathObject(MExpression(2)));
    EXPECT_FALSE(one.isEqual(two));
    EXPECT_TRUE(one.isEqual(MVectorVar(one)));
    EXPECT_EQ(one.hashValue(), MVectorVar(one).hashValue());
}

TEST_F(VectorValues, ValidityFlatnessAndTexts)
{
    MTextPreferences::setVectorStyle(0);
    const MVectorVar plain;
    EXPECT_TRUE(plain.isValid());
    EXPECT_TRUE(plain.isFlat());
    EXPECT_TRUE(named("AB").isValid());
    // A two-letter name has an arrow even in bold style, so it is never flat here. A single letter
    // stops being flat only once the arrow style is on.
    EXPECT_FALSE(named("AB").isFlat());
    MTextPreferences::setVectorStyle(1);
    EXPECT_FALSE(named("v").isFlat());

    struct TextCase
    {
        const char* typed;
        const char* input;
        const char* debug;
    };
    const TextCase texts[] = {{"AB", "vector(AB)", "AB"}, {"v", "vector(v)", "v"}};
    for (const TextCase& t : texts) {
        EXPECT_EQ(str(named(t.typed).inputText()), t.input);
        EXPECT_EQ(str(named(t.typed).debugText()), t.debug);
    }

    struct HasTextCase
    {
        const char* typed;
        bool latex, asciiMath;
    };
    // AsciiMath puts the name inside parentheses and LaTeX inside braces, so a stray ( spoils one
    // format and a stray { the other. Both names are accepted by setName because they start with a
    // letter.
    const HasTextCase hasTexts[] = {
        {"v", true, true}, {"AB", true, true}, {"A(B", true, false}, {"A{B", false, true}};
    for (const HasTextCase& h : hasTexts) {
        EXPECT_EQ(named(h.typed).hasText(0), h.latex) << h.typed;
        EXPECT_EQ(named(h.typed).hasText(1), h.asciiMath) << h.typed;
    }
    // The -1 shows that the call really writes 0 and does not merely return true.
    double m = -1;
    EXPECT_TRUE(plain.maxMagnitude(m));
    EXPECT_EQ(m, 0);
}

TEST_F(VectorValues, VariableSavedFormRoundTripsAndRefusesDamage)
{
    MVectorVar original('x', new MMathObject(MExpression(3)));
    QByteArray bytes = saved(original);
    MVectorVar back;
    load(back, bytes);
    EXPECT_TRUE(back.isEqual(original));
    EXPECT_EQ(back.hashValue(), original.hashValue());

    MVectorVar withName = named("PQ");
    MVectorVar backNamed;
    load(backNamed, saved(withName));
    EXPECT_EQ(str(backNamed.name()), "PQ");

    // The record includes a subscript expression, so the cuts also fall inside nested data.
    expectEveryTruncationFails<MVectorVar>(bytes);

    // The schema comes first in little-endian order, so changing byte 0 turns schema 1 into schema
    // 2 and leaves the rest intact.
    QByteArray future = bytes;
    future[0] = 2;
    MVectorVar refused;
    EXPECT_THROW(load(refused, future), MLoadingFutureVersionException);

    // An unnamed record with exponent 2 loads but is not a valid vector.
    const QByteArray squared =
        storedBytes([](CArchive& ar) { ar << qint32(1) << MVariable('v', 2) << CString(); });
    MVectorVar loaded;
    load(loaded, squared);
    // Loading does not enforce validity. Code that reads vectors from an archive has to call
    // isValid itself.
    EXPECT_FALSE(loaded.isValid());
    EXPECT_EQ(loaded.variable().exponent, 2);
}

// LaTeX puts a blank after \langle only when a letter follows: without it \langle x would run
// together into one unknown command, while \langle1 needs none. Debug and input texts keep a blank
// after the comma.
TEST_F(VectorValues, ComponentVectorTexts)
{
    struct Case
    {
        MExpression x, y;
        const char* latex;
        const char* asciiMath;
        const char* debug;
        const char* input;
    };
    const Case cases[] = {
        {MExpression(1), MExpression(2), "\\langle1,2\\rangle", "(:1,2:)", "<1, 2>",
         "vector(1, 2)"},
        {MExpression("x"), MExpression(-3), "\\langle x,-3\\rangle", "(:x,-3:)", "<x, -3>",
         "vector(x, -3)"},
    };
    for (const Case& c : cases) {
        const MExpVector2D v(c.x, c.y);
        EXPECT_EQ(str(v.text(0)), c.latex);
        EXPECT_EQ(str(v.text(1)), c.asciiMath);
        EXPECT_EQ(str(v.debugText()), c.debug);
        EXPECT_EQ(str(v.inputText()), c.input);
    }
    const MExpVector3D three(MExpression(1), MExpression("1/2"), MExpression(0));
    // A fraction is taller than a line, so the brackets change to the growing \left and \right
    // forms. Calling rfind with position 0 tests only whether the text starts this way.
    EXPECT_TRUE(str(three.text(0)).rfind("\\left\\langle", 0) == 0) << str(three.text(0));
    EXPECT_NE(str(three.text(0)).find("\\right\\rangle"), std::string::npos);
}

TEST_F(VectorValues, ComponentArithmeticAndEquality)
{
    MExpVector2D a(MExpression(1), MExpression(2));
    a.add(MExpVector2D(MExpression(3), MExpression(4)));
    // add does not simplify. Component 1 is kept as the sum 1+3, which evaluates to 4, and
    // component numbers start at 1.
    EXPECT_EQ(a.component(1).kind, MExpression::Sum);
    EXPECT_EQ(valueOf(a.component(1)), 4);
    EXPECT_EQ(valueOf(a.component(2)), 6);

    a.scale(MExpression(3));
    // Scaling wraps each sum in a product, (1+3)*3 = 12 and (2+4)*3 = 18, again without working it
    // out.
    EXPECT_EQ(a.component(1).kind, MExpression::Product);
    EXPECT_EQ(valueOf(a.component(1)), 12);
    EXPECT_EQ(valueOf(a.component(2)), 18);

    MExpVector2D mixed(MExpression(5), MExpression(7));
    // Adding a vector of another dimension has no result, so both components are reset to the
    // default expression instead of keeping 5 and 7.
    mixed.add(MExpVector3D(MExpression(1), MExpression(1), MExpression(1)));
    EXPECT_TRUE(mixed.component(1).isIdentical(MExpression()));
    EXPECT_TRUE(mixed.component(2).isIdentical(MExpression()));

    struct MagnitudeCase
    {
        double expected;
        bool threeD;
        int x, y, z;
    };
    // Integer triples keep the roots exact: 1, 2, 2 gives the root of 9, which is 3. The row with
    // -5 checks that signs vanish in the squares. The z value is ignored for 2D rows.
    const MagnitudeCase magnitudes[] = {
        {5, false, 3, 4, 0}, {3, true, 1, 2, 2}, {13, false, -5, 12, 0}};
    for (const MagnitudeCase& m : magnitudes) {
        const MExpression length =
            m.threeD ? MExpVector3D(m.x, m.y, m.z).magnitude() : MExpVector2D(m.x, m.y).magnitude();
        EXPECT_DOUBLE_EQ(valueOf(length), m.expected);
    }

    const MExpVector2D p(MExpression(1), MExpression(2));
    // Components compare by value, so 2-1 matches 1.
    const MExpVector2D q(MExpression("2-1"), MExpression(2));
    const MExpVector2D r(MExpression(2), MExpression(1));
    EXPECT_TRUE(p.isEqual(q));
    EXPECT_FALSE(p.isEqual(r));
    // The dimension is part of equality: a third component of 0 does not make a 3D vector equal to
    // a 2D one.
    EXPECT_FALSE(p.isEqual(MExpVector3D(MExpression(1), MExpression(2), MExpression(0))));
    EXPECT_EQ(p.hashValue(), MExpVector2D(p).hashValue());
    EXPECT_NE(p.hashValue(), r.hashValue());
    // n * A + 37 * C - 17 * B with A = rows + h(c1), B = columns + h(c2), C = flag (0).
    const quint32 h1 = static_cast<quint32>(MExpression(1).hashValue());
    const quint32 h2 = static_cast<quint32>(MExpression(2).hashValue());
    // For this vector n is 2, with 2 rows and 1 column, so A is 2 + h1, B is 1 + h2 and the flag
    // term drops out. Unsigned arithmetic is needed because the component hashes may be large or
    // negative and the subtraction may wrap.
    EXPECT_EQ(p.hashValue(), static_cast<int>(2u * (2u + h1) - 17u * (1u + h2)));
}

TEST_F(VectorValues, TipComponentValuesAndFigure)
{
    const MExpVector2D numeric(MExpression(3), MExpression(4));
    EXPECT_EQ(numeric.tip().x, 3);
    EXPECT_EQ(numeric.tip().y, 4);
    bool both = false;
    EXPECT_TRUE(numeric.componentValues(&both).isEqual(MVector(3, 4)));
    EXPECT_TRUE(both);

    const MExpVector2D symbolic(MExpression(3), MExpression("x"));
    EXPECT_EQ(symbolic.tip().x, 3);
    // tip treats each component separately: the 3 survives and the symbolic x counts as 0.
    // componentValues is all or nothing, so one symbolic component turns the whole result into (0,
    // 0) and clears the flag.
    EXPECT_EQ(symbolic.tip().y, 0);
    EXPECT_TRUE(symbolic.componentValues(&both).isEqual(MVector(0, 0)));
    EXPECT_FALSE(both);

    struct FigureCase
    {
        const MExpVector2D* vector;
        MPoint start, end;
        MPoint expectedEnd;
    };
    const FigureCase figures[] = {
        {&numeric, MPoint(0, 0), MPoint(0, 0), MPoint(1200, 1600)}, // scale 2: 2000 units long
        {&symbolic, MPoint(0, 0), MPoint(0, 0), MPoint(0, 0)},      // no direction: zero length
        {&numeric, MPoint(10, 20), MPoint(-5, 7), MPoint(-5, 7)},
    };
    // When start and end coincide, the components give the direction: (3/5, 4/5) times 2000 is
    // (1200, 1600). When they differ, as in the last row, the given end point is kept and the
    // components do not matter.
    for (const FigureCase& f : figures) {
        // The caller owns the returned figure, so it goes straight into a unique_ptr and is freed
        // even if an ASSERT below ends the test.
        std::unique_ptr<MLineSegment> arrow(f.vector->makeFigure(2, f.start, f.end, 1.59));
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(MVector(arrow->startPoint()).isEqual(f.start));
        EXPECT_TRUE(MVector(arrow->endPoint()).isEqual(f.expectedEnd))
            << arrow->endPoint().x << ", " << arrow->endPoint().y;
        ASSERT_TRUE(arrow->baseSegment());
        EXPECT_EQ(arrow->baseSegment()->style().width(), 15);
        EXPECT_EQ(arrow->baseSegment()->style().colorRef(), 0xFF0000);
        EXPECT_EQ(str(arrow->baseSegment()->name()), "Vector");
        EXPECT_EQ(arrow->count(), 2); // the base and the end arrowhead
    }
}

TEST_F(VectorValues, ComponentSavedFormsRoundTripAndRefuseDamage)
{
    MExpVector2D two(MExpression(3), MExpression("x+1"));
    const QByteArray bytes = saved(two);
    MExpVector2D back;
    load(back, bytes);
    EXPECT_TRUE(back.isEqual(two));
    // The first component is 3, and a vector constructed from it would have tip x 3. Loading
    // restores only the components, so tip must not be relied on after a load.
    EXPECT_EQ(back.tip().x, 0); // not saved
    EXPECT_EQ(back.tip().y, 0);
    expectEveryTruncationFails<MExpVector2D>(bytes);

    MExpVector3D three(MExpression(1), MExpression(2), MExpression(3));
    const QByteArray bytes3 = saved(three);
    MExpVector3D back3;
    load(back3, bytes3);
    EXPECT_TRUE(back3.isEqual(three));
    expectEveryTruncationFails<MExpVector3D>(bytes3);

    // int32 vector schema, int32 matrix schema, rows, columns, flag.
    struct Damage
    {
        int offset;
        qint32 value;
        bool future;
    };
    // Offsets 0 and 4 hold the two schemas, each raised one above the newest known. Offset 8 holds
    // the rows, which must be exactly 2 here, so 3, -1 and the largest int all count as damage.
    // Offset 12 holds the columns, where only 1 is accepted.
    const Damage damages[] = {{0, 2, true},           {4, 3, true},   {8, 3, false}, {8, -1, false},
                              {8, 0x7FFFFFFF, false}, {12, 2, false}, {12, 0, false}};
    for (const Damage& d : damages) {
        // Each case starts from the intact record, so exactly one field is wrong at a time.
        QByteArray damaged = bytes;
        // Four bytes replace four, which keeps the length and the later offsets unchanged.
        damaged.replace(d.offset, 4, le32(static_cast<quint32>(d.value)));
        MExpVector2D target;
        if (d.future) {
            EXPECT_THROW(load(target, damaged), MLoadingFutureVersionException) << d.offset;
        } else {
            EXPECT_THROW(load(target, damaged), MArchiveException) << d.offset << " " << d.value;
        }
    }
    // A 2D record is not a 3D vector.
    MExpVector3D wrong;
    // The schemas match; only the row count, 2 instead of 3, gives the mismatch away.
    EXPECT_THROW(load(wrong, bytes), MArchiveException);
}

// The components are saved as the vector schema and then the component matrix's own record, now
// schema 2 (entries, then the keyed block of the augmented flag). Vectors saved before kept a
// schema-1 matrix record (entries only); both load.
TEST_F(VectorValues, ComponentRecordsOfBothMatrixSchemasLoad)
{
    const MExpression x("x+1");
    // The expected entries come from writeExpression itself, so this test pins the order and
    // framing of the record without repeating the expression format.
    const QByteArray entries = storedBytes([&x](CArchive& ar) {
        writeExpression(ar, MExpression(3));
        writeExpression(ar, x);
    });
    const QByteArray header2D = le32(2) + le32(1) + le32(0); // rows, columns, determinant flag

    MExpVector2D two(MExpression(3), x);
    const QByteArray now = saved(two);
    // The fixed part is 20 bytes: two schemas of four bytes each, then three header fields of
    // four. The entries begin right after it.
    EXPECT_EQ(hexOf(now.left(20)), hexOf(le32(1) + le32(2) + header2D));
    EXPECT_EQ(hexOf(now.mid(20, entries.size())), hexOf(entries));
    MMatrix column(2, 1);
    column.setColumn(1, MExpression(3), x);
    // Comparing with a stand-alone 2 by 1 matrix shows that the vector adds nothing but its own
    // schema in front, so a change to the matrix record also changes saved vectors.
    const QByteArray matrixRecord = storedBytes([&column](CArchive& ar) { column.serialize(ar); });
    EXPECT_EQ(hexOf(now), hexOf(le32(1) + matrixRecord));
    // The block is taken as whatever follows the entries and is reused below as opaque bytes. It
    // must not be empty, or the schema 2 record would lack the part that sets it apart.
    const QByteArray keyedBlock = now.mid(20 + entries.size());
    EXPECT_FALSE(keyedBlock.isEmpty());

    // Saving now writes matrix schema 2, so the older record has to be put together by hand.
    const QByteArray schema1 = le32(1) + le32(1) + header2D + entries;
    const QByteArray schema2 = le32(1) + le32(2) + header2D + entries + keyedBlock;
    for (const QByteArray& bytes : {schema1, schema2}) {
        MExpVector2D back;
        load(back, bytes);
        EXPECT_TRUE(back.isEqual(two)) << hexOf(bytes);
        EXPECT_TRUE(back.component(1).isEqual(MExpression(3)));
        // isIdentical asks for the same expression, not merely the same value, so x+1 must come
        // back in the form it was saved.
        EXPECT_TRUE(back.component(2).isIdentical(x));
        expectEveryTruncationFails<MExpVector2D>(bytes);
    }

    const QByteArray entries3D = storedBytes([](CArchive& ar) {
        for (int v : {1, -2, 5})
            writeExpression(ar, MExpression(v));
    });
    const QByteArray header3D = le32(3) + le32(1) + le32(0);
    MExpVector3D three(MExpression(1), MExpression(-2), MExpression(5));
    // The block taken from the 2D record is used unchanged, since it does not depend on the number
    // of rows. The final check against a freshly saved 3D vector confirms this.
    for (const QByteArray& bytes : {le32(1) + le32(1) + header3D + entries3D,
                                    le32(1) + le32(2) + header3D + entries3D + keyedBlock}) {
        MExpVector3D back;
        load(back, bytes);
        EXPECT_TRUE(back.isEqual(three)) << hexOf(bytes);
    }
    EXPECT_EQ(hexOf(saved(three)), hexOf(le32(1) + le32(2) + header3D + entries3D + keyedBlock));
}

TEST_F(VectorValues, DrawnVariableAndBrackets)
{
    RecordingPaintDevice device(96);
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    QPoint origin(0, 0);
    // Measured only, as the last argument is true, so the plus sign leaves nothing in the recorder
    // that could upset the counts below.
    const MExtent plus =
        drawTextRun(&painter, toSymbolFont(*baseFont(), false), QStringLiteral("+"), origin, true);

    // Bold style: no arrow, the letter in a bold upright font, as tall as a plus sign.
    MTextPreferences::setVectorStyle(0);
    const MVectorVar v = named("v");
    QPoint pen(100, 200);
    MExtent measured;
    // Measuring must neither move the pen nor draw. Drawing with false then has to give the same
    // width and advance the pen by it, since layout is measured first and drawn afterwards.
    v.typeset(measured, &painter, pen, *baseFont(), true);
    EXPECT_EQ(pen, QPoint(100, 200));
    EXPECT_EQ(measured.height(), plus.height());
    EXPECT_EQ(measured.descent(), plus.descent());
    MExtent drawn;
    v.typeset(drawn, &painter, pen, *baseFont(), false);
    EXPECT_EQ(drawn.width(), measured.width());
    EXPECT_EQ(pen.x(), 100 + drawn.width());
    // A single recorded text shows that the measuring pass drew nothing.
    ASSERT_EQ(device.texts().size(), 1);
    EXPECT_GE(device.texts()[0].font.weight(), 75);
    EXPECT_FALSE(device.texts()[0].font.italic());
    EXPECT_TRUE(device.lines().isEmpty() && device.polygons().isEmpty());

    // Arrow style: an italic letter and an arrow (its shaft and a filled head) above it.
    device.clear();
    MTextPreferences::setVectorStyle(1);
    pen = QPoint(0, 0);
    MExtent arrowMeasured;
    v.typeset(arrowMeasured, &painter, pen, *baseFont(), true);
    MExtent arrowDrawn;
    v.typeset(arrowDrawn, &painter, pen, *baseFont(), false);
    EXPECT_EQ(arrowDrawn.width(), arrowMeasured.width());
    EXPECT_EQ(pen.x(), arrowDrawn.width());
    ASSERT_EQ(device.texts().size(), 1);
    EXPECT_TRUE(device.texts()[0].font.italic());
    // Passes when at least one line or polygon was recorded, as either can carry the arrow; the
    // bold style above must record neither.
    EXPECT_FALSE(device.lines().isEmpty() && device.polygons().isEmpty());

    // Component vector: two bracket polylines, the content's height, two blank widths wider.
    device.clear();
    const MExpVector2D vec(MExpression(1), MExpression(2));
    pen = QPoint(0, 0);
    MExtent content;
    {
        // A separate pen and scope keep this measurement apart from the drawing below. The parts
        // are joined in reading order, 1, then the comma with its blank, then 2, to get the extent
        // without brackets.
        QPoint p(0, 0);
        MExtent a, b;
        MExpression(1).typeset(a, &painter, p, *baseFont(), 0, 0, 0, 1, 0);
        MExpression(2).typeset(b, &painter, p, *baseFont(), 0, 0, 0, 1, 0);
        content = a.joinedHorizontally(drawTextRun(&painter, *baseFont(), ", ", p, true))
                      .joinedHorizontally(b);
    }
    const int s = spaceWidth(&painter, *baseFont());
    MExtent vecDrawn;
    vec.typeset(vecDrawn, &painter, pen, *baseFont(), false);
    // Each bracket takes one blank width, so the pair adds 2 * s. The height must not grow,
    // because the brackets fit the content.
    EXPECT_EQ(vecDrawn.width(), content.width() + 2 * s);
    EXPECT_EQ(vecDrawn.height(), content.height());
    EXPECT_EQ(pen.x(), vecDrawn.width());
    EXPECT_EQ(device.texts().size(), 3); // 1, ", ", 2
    int polylines = 0;
    for (const auto& p : device.polygons())
        polylines += p.mode == QPaintEngine::PolylineMode && p.points.size() == 3 ? 1 : 0;
    // A bracket may be recorded as one polyline of three points or as two separate lines,
    // depending on how the painter passes it on. Two polylines, or four lines halved, both count
    // as two brackets.
    EXPECT_EQ(polylines + device.lines().size() / 2, 2);
}
