// The archive record of expression trees: round trips, the byte layout, the layout written
// before the marker existed, newer versions, and damaged streams that must fail cleanly.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MNumber.h"
#include "MVectorVar.h"

#include <gtest/gtest.h>

namespace {

MExpression letter(char c, int exponent = 1)
{
    return MExpression(MTerm(c, exponent));
}

MExpression node(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, new MExpression(a), new MExpression(b));
}

MExpression unary(int kind, const MExpression& a)
{
    return MExpression(kind, new MExpression(a), nullptr);
}

MExpression withChildren(int kind, std::initializer_list<MExpression> parts)
{
    MExpression e(kind, nullptr, nullptr);
    for (const MExpression& part : parts)
        e.children.append(new MExpression(part));
    return e;
}

QByteArray written(const MExpression& e)
{
    return storedBytes([&](CArchive& ar) { writeExpression(ar, e); });
}

MExpression readBack(const QByteArray& bytes, qint64* left = nullptr)
{
    LoadingArchive in(bytes);
    MExpression e;
    readExpression(in.archive, e);
    if (left)
        *left = in.archive.bytesLeft();
    return e;
}

// Kinds, terms, display codes and states of every node agree.
void expectSameTree(const MExpression& a, const MExpression& b, const std::string& path = "root")
{
    SCOPED_TRACE(path);
    ASSERT_EQ(a.kind, b.kind);
    if (a.kind == MExpression::TermLeaf) {
        EXPECT_TRUE(a.term == b.term);
        EXPECT_EQ(a.term.state(), b.term.state());
    }
    EXPECT_EQ(a.quotientStyle, b.quotientStyle);
    EXPECT_EQ(a.productSignStyle, b.productSignStyle);
    EXPECT_EQ(a.negativeNumberStyle, b.negativeNumberStyle);
    EXPECT_EQ(a.imaginaryStyle, b.imaginaryStyle);
    EXPECT_EQ(a.angleUnit, b.angleUnit);
    EXPECT_EQ(a.state, b.state);
    ASSERT_EQ(a.children.count(), b.children.count());
    for (int i = 0; i < a.children.count(); ++i)
        expectSameTree(*a.children.at(i), *b.children.at(i), path + "/" + std::to_string(i));
}

QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (qint32 v : values)
        out += le32(quint32(v));
    return out;
}

QByteArray termBytes(const MTerm& term)
{
    return storedBytes([&](CArchive& ar) { ar << term; });
}

// A current-layout record head with the default display codes.
QByteArray head(qint32 kind, qint32 state = 850)
{
    return ints({50, 3, 101, 201, 302, 402, 90, kind, state});
}

QByteArray leafRecord(int value)
{
    return head(14, 851) + termBytes(MTerm(value));
}

} // namespace

TEST(ExpressionStorageTest, RoundTripsReproduceTrees)
{
    MExpression styled =
        node(MExpression::Quotient, letter('a'), node(MExpression::Product, 2, letter('b')));
    styled.quotientStyle = 102;
    styled.children.at(1)->productSignStyle = 203;
    styled.children.at(1)->negativeNumberStyle = 301;
    styled.children.at(0)->imaginaryStyle = 401;
    styled.children.at(0)->angleUnit = 91;
    styled.state = 852;
    styled.children.at(1)->state = 851;

    MExpression unknownKind;
    unknownKind.kind = 8; // the parser can leave this code, without children
    MExpression invalid;
    invalid.kind = MExpression::Invalid;

    struct Case
    {
        const char* what;
        MExpression e;
    };
    const Case cases[] = {
        {"integer", MExpression(-12)},
        {"decimal", MExpression(0.125)},
        {"fraction", MExpression(MNumber(3, 4, false, false))},
        {"imaginary", MExpression(MNumber(2, true))},
        {"term", MExpression(MTerm(MNumber(-3), MVariable('x', 2)) * MTerm('y', 1))},
        {"three-term sum", withChildren(MExpression::Sum, {letter('x'), 2, letter('y', 3)})},
        {"styled", styled},
        {"power of root", node(MExpression::Power, node(MExpression::Root, 3, letter('x')), 2)},
        {"logarithm",
         node(MExpression::Logarithm, 10, unary(MExpression::AbsoluteValue, letter('t')))},
        {"functions",
         withChildren(MExpression::Product,
                      {unary(MExpression::Sine, letter('x')), unary(MExpression::ArcCotangent, 1),
                       unary(MExpression::Norm, letter('v')), unary(MExpression::Factorial, 5),
                       node(MExpression::Combinations, 5, 2)})},
        {"limit from the right",
         withChildren(MExpression::Limit, {letter('x'), 0, letter('x'), 1})},
        {"limit", withChildren(MExpression::Limit, {letter('x'), 0, letter('x')})},
        {"composition",
         withChildren(MExpression::Composition, {letter('f'), letter('g'), letter('h')})},
        {"Lagrange", node(MExpression::LagrangeDerivative, 1, letter('f'))},
        {"Leibniz", withChildren(MExpression::LeibnizDerivative, {2, letter('y'), letter('x')})},
        {"invalid", invalid},
        {"unknown kind", unknownKind},
        {"empty sum", MExpression(MExpression::Sum, nullptr, nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qint64 left = -1;
        const MExpression back = readBack(written(c.e), &left);
        expectSameTree(c.e, back);
        EXPECT_EQ(left, 0);
    }
}

TEST(ExpressionStorageTest, ExtentCacheComesBackEmpty)
{
    MExpression e = node(MExpression::Sum, letter('x'), 1);
    e.extentValid = 1;
    e.cachedExtent = MExtent(100, 200, 50);
    e.children.at(0)->extentValid = 1;
    const MExpression back = readBack(written(e));
    EXPECT_EQ(back.extentValid, 0);
    EXPECT_EQ(back.children.at(0)->extentValid, 0);
}

TEST(ExpressionStorageTest, CountOnlyForKindsThatWriteOne)
{
    const QByteArray x = termBytes(MTerm('x', 1));
    const QByteArray quotient = written(node(MExpression::Quotient, letter('x'), letter('x')));
    EXPECT_EQ(hexOf(quotient), hexOf(head(12) + head(14) + x + head(14) + x));

    const QByteArray product = written(node(MExpression::Product, letter('x'), letter('x')));
    EXPECT_EQ(hexOf(product), hexOf(head(11) + ints({2}) + head(14) + x + head(14) + x));
}

TEST(ExpressionStorageTest, ReadsOldLayoutWithPackedCodes)
{
    // 101, 201, 301 * 1000 + 402, product, 850, two children; the children in the old layout too
    // (one packed, one with negativeNumberStyle alone).
    const QByteArray bytes = ints({101, 201, 301402, 11, 850, 2}) + ints({102, 202, 302, 14, 851}) +
                             termBytes(MTerm(4)) + ints({103, 203, 301, 14, 850}) +
                             termBytes(MTerm('z', 1));
    LoadingArchive in(bytes);
    MExpression e;
    e.angleUnit = 91;
    e.imaginaryStyle = 401;
    readExpression(in.archive, e);
    EXPECT_EQ(e.kind, MExpression::Product);
    EXPECT_EQ(e.state, 850);
    EXPECT_EQ(e.quotientStyle, 101);
    EXPECT_EQ(e.productSignStyle, 201);
    EXPECT_EQ(e.negativeNumberStyle, 301);
    EXPECT_EQ(e.imaginaryStyle, 402);
    EXPECT_EQ(e.angleUnit, 91); // not in the old layout: kept
    ASSERT_EQ(e.children.count(), 2);
    const MExpression* first = e.children.at(0);
    EXPECT_TRUE(first->equalsInteger(4));
    EXPECT_EQ(first->quotientStyle, 102);
    EXPECT_EQ(first->negativeNumberStyle, 302);
    const MExpression* second = e.children.at(1);
    EXPECT_TRUE(second->term == MTerm('z', 1));
    EXPECT_EQ(second->negativeNumberStyle, 301);
    EXPECT_EQ(second->imaginaryStyle, 402); // a fresh child's own default
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

TEST(ExpressionStorageTest, OlderVersionsReadAlike)
{
    for (qint32 version : {1, 2, 3}) {
        QByteArray bytes =
            ints({50, version, 102, 202, 301, 401, 91, 14, 851}) + termBytes(MTerm(9));
        const MExpression e = readBack(bytes);
        EXPECT_TRUE(e.equalsInteger(9)) << version;
        EXPECT_EQ(e.angleUnit, 91);
    }
}

TEST(ExpressionStorageTest, FutureVersionThrowsBeforeReadingMore)
{
    const QByteArray bytes = ints({50, 4}) + leafRecord(1);
    LoadingArchive in(bytes);
    MExpression e = node(MExpression::Sum, 1, 2);
    e.quotientStyle = 103;
    EXPECT_THROW(readExpression(in.archive, e), MLoadingFutureVersionException);
    EXPECT_EQ(in.archive.bytesLeft(), bytes.size() - 8);
    EXPECT_EQ(e.kind, MExpression::Invalid);
    EXPECT_EQ(e.children.count(), 0);
    EXPECT_EQ(e.quotientStyle, 103);

    // Nested in a child, the exception comes out all the same.
    const QByteArray nested = head(10) + ints({1}) + ints({50, 9}) + leafRecord(1);
    EXPECT_THROW(readBack(nested), MLoadingFutureVersionException);
}

// A node whose children the layout cannot carry is stored as an invalid node, and the records
// after it stay readable.
TEST(ExpressionStorageTest, NodesTheLayoutCannotCarryAreStoredInvalid)
{
    MExpression oneChildRoot = unary(MExpression::Root, letter('x'));
    MExpression twoChildLeibniz = node(MExpression::LeibnizDerivative, 1, letter('y'));
    MExpression matrixWithoutObject;
    matrixWithoutObject.kind = MExpression::MatrixNode;
    MExpression unknownWithChild = unary(8, letter('x'));

    const MExpression sum =
        withChildren(MExpression::Sum, {letter('a'), oneChildRoot, twoChildLeibniz,
                                        matrixWithoutObject, unknownWithChild, letter('b')});
    qint64 left = -1;
    const MExpression back = readBack(written(sum), &left);
    EXPECT_EQ(left, 0);
    ASSERT_EQ(back.children.count(), 6);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(back.children.at(i)->kind, MExpression::Invalid) << i;
    EXPECT_TRUE(back.children.at(5)->term == MTerm('b', 1));
}

TEST(ExpressionStorageTest, DamagedStreamsThrowTheArchiveFault)
{
    const QByteArray leaf = leafRecord(1);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut in the head", head(14).left(20)},
        {"cut in the term", leaf.left(leaf.size() - 2)},
        {"huge count", head(10) + ints({0x7FFFFFFF}) + leaf},
        {"negative count", head(11) + ints({-1}) + leaf},
        {"count beyond the records", head(30) + ints({5}) + leaf + leaf},
        {"missing denominator", head(12) + leaf},
        {"old layout cut", ints({101, 201})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(readBack(c.bytes), MArchiveEndOfStream);
    }
}

TEST(ExpressionStorageTest, IntegralRecordIsReadByItsClass)
{
    // An integral record is read by its class: five words make an empty one, fewer are cut.
    EXPECT_THROW(readBack(head(37) + ints({1, 0, 0, 0})), MArchiveEndOfStream);
    const MExpression empty = readBack(head(37) + ints({1, 0, 0, 0, 0}));
    EXPECT_EQ(empty.kind, MExpression::IntegralNode);
    ASSERT_TRUE(empty.integral);
    EXPECT_FALSE(empty.integral->isComplete());
}

// A matrix record cut short after its schema and rows.
TEST(ExpressionStorageTest, ShortMatrixRecordThrows)
{
    EXPECT_THROW(readBack(head(18) + ints({0, 0, 0})), MArchiveException);
}

namespace {

MExpression vectorNode(int kind)
{
    MExpression e;
    e.kind = kind;
    e.state = MExpression::NotSimplified;
    switch (kind) {
    case MExpression::VectorVariable:
        e.vectorVariable = new MVectorVar();
        e.vectorVariable->setName("AB");
        break;
    case MExpression::Vector2D:
        e.vector2D = new MExpVector2D(MExpression(1), letter('x'));
        break;
    default:
        e.vector3D = new MExpVector3D(MExpression(1), MExpression(2), letter('z'));
        break;
    }
    return e;
}

} // namespace

// A vector node carries its object's own record after the head; the object comes back equal and
// writing it again gives the same bytes.
TEST(ExpressionStorageTest, VectorNodesCarryTheirObjects)
{
    const MExpression plane = vectorNode(MExpression::Vector2D);
    // head, schema 1, then the component matrix's record: schema 2, rows 2, columns 1,
    // determinant 0, the two components, and the keyed block holding the augmented flag 0
    // (block version 1, one datum: version 1, type INT 12001, the key, the value).
    const QByteArray components = written(MExpression(1)) + written(letter('x'));
    const QByteArray augmentedBlock = ints({1, 1, 1, 12001}) + QByteArray(1, char(22)) +
                                      QByteArray("printAsAugmentedMatrix") + ints({0});
    EXPECT_EQ(hexOf(written(plane)),
              hexOf(head(43) + ints({1, 2, 2, 1, 0}) + components + augmentedBlock));
    // Vectors saved before kept a schema-1 matrix record, without the keyed block.
    const MExpression earlier = readBack(head(43) + ints({1, 1, 2, 1, 0}) + components);
    expectSameTree(plane, earlier);
    ASSERT_TRUE(earlier.vector2D);
    EXPECT_TRUE(earlier.vector2D->component(2).isEqual(letter('x')));

    const MExpression tree =
        withChildren(MExpression::Sum, {vectorNode(MExpression::VectorVariable), plane,
                                        vectorNode(MExpression::Vector3D)});
    const QByteArray bytes = written(tree);
    qint64 left = -1;
    const MExpression back = readBack(bytes, &left);
    EXPECT_EQ(left, 0);
    expectSameTree(tree, back);
    ASSERT_TRUE(back.children.at(0)->vectorVariable);
    EXPECT_EQ(std::string(back.children.at(0)->vectorVariable->name().text()), "AB");
    ASSERT_TRUE(back.children.at(1)->vector2D);
    EXPECT_TRUE(back.children.at(1)->vector2D->component(2).isEqual(letter('x')));
    ASSERT_TRUE(back.children.at(2)->vector3D);
    EXPECT_TRUE(back.children.at(2)->vector3D->component(3).isEqual(letter('z')));
    EXPECT_TRUE(back.isEqual(tree));
    EXPECT_EQ(hexOf(written(back)), hexOf(bytes));

    // Every cut of the record, and impossible component columns, end in the archive fault.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(readBack(bytes.left(cut)), MArchiveEndOfStream);
    }
    const QByteArray one = written(MExpression(1));
    const QByteArray badColumns[] = {
        head(43) + ints({1, 1, 3, 1, 0}) + one + one + one, // three rows in a plane vector
        head(44) + ints({1, 1, 0x7FFFFFFF, 1, 0}) + one,    // a count past the bytes left
        head(43) + ints({1, 1, 2, 2, 0}) + one + one,       // two columns
        head(43) + ints({1, 2, 3, 1, 0}) + one + one + one + augmentedBlock,
        head(43) + ints({1, 2, 1, 2, 0}) + one + one + augmentedBlock,
    };
    for (const QByteArray& b : badColumns)
        EXPECT_THROW(readBack(b), MArchiveEndOfStream);
}

// A vector node whose object is missing cannot be written faithfully: it is stored as invalid.
TEST(ExpressionStorageTest, VectorNodeWithoutItsObjectIsStoredInvalid)
{
    MExpression bare;
    bare.kind = MExpression::Vector2D;
    EXPECT_EQ(readBack(written(bare)).kind, MExpression::Invalid);
}

// Runaway nesting must end in the archive fault, not in a stack overflow; the depth count is
// per thread and recovers after the fault.
TEST(ExpressionStorageTest, RunawayNestingThrows)
{
    QByteArray deep;
    for (int i = 0; i < 5000; ++i)
        deep += head(MExpression::AbsoluteValue);
    deep += leafRecord(1);
    EXPECT_THROW(readBack(deep), MArchiveEndOfStream);

    QByteArray fine;
    for (int i = 0; i < 1000; ++i)
        fine += head(MExpression::Sine);
    fine += leafRecord(2);
    MExpression e = readBack(fine);
    int depth = 0;
    for (const MExpression* n = &e; n->kind == MExpression::Sine; n = n->children.at(0))
        ++depth;
    EXPECT_EQ(depth, 1000);
}
