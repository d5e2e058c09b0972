// The archive record of an expression tree. An expression has no class tag of its own: the
// object holding it writes this fixed sequence of little-endian int32 values inside its own
// record.
//
//   record  := 50, version 3, quotientStyle, productSignStyle, negativeNumberStyle,
//              imaginaryStyle, angleUnit, kind, state, [count], payload
//   count   := only for sums, products, limits, compositions and Lagrange derivatives
//   payload := term (kind 14) | content object (kinds 18, 19, 31, 37, 42-44) | count records
//   content object := the object's own record without a class tag (MMatrix, MVectorVar,
//              MExpVector2D, MExpVector3D serialize)
//
// Records written before the marker existed start with quotientStyle (never 50), then
// productSignStyle, then one int holding negativeNumberStyle alone or packed as
// negativeNumberStyle * 1000 + imaginaryStyle; they carry no angleUnit. Children may be in
// either layout, each record telling by its first value.
//
// The reader trusts nothing: a count that promises more records than there are bytes left, a
// negative count or a nesting deeper than any real formula throws MArchiveEndOfStream, so a
// damaged file can neither allocate wildly nor run the stack out.

#include "CArchive.h"
#include "MEvaluation.h"
#include "MException.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MSummation.h"

namespace {

constexpr qint32 kMarker = 50;
constexpr qint32 kVersion = 3;

// The smallest record on disk: an old-layout record of a childless kind (five int32 values).
constexpr qint64 kMinimumRecordBytes = 5 * 4;

// Far deeper than any formula a worksheet shows; well inside the stack of a worker thread even
// with the term and subscript readers interleaved.
constexpr int kMaxNestingDepth = 2000;

// Counts readExpression calls under way on this thread, including those reached again through
// a term's subscript, so a record cannot nest without bound by going through other readers.
thread_local int t_readDepth = 0;

class ReadDepthGuard
{
public:
    ReadDepthGuard()
    {
        if (t_readDepth >= kMaxNestingDepth)
            MArchiveEndOfStream().raise();
        ++t_readDepth;
    }
    ~ReadDepthGuard() { --t_readDepth; }
    ReadDepthGuard(const ReadDepthGuard&) = delete;
    ReadDepthGuard& operator=(const ReadDepthGuard&) = delete;
};

bool writesChildCount(int kind)
{
    switch (kind) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Limit:
    case MExpression::Composition:
    case MExpression::LagrangeDerivative:
        return true;
    default:
        return false;
    }
}

qint32 readInt(CArchive& ar)
{
    qint32 value = 0;
    ar >> value;
    return value;
}

void writeRecordHead(CArchive& ar, const MExpression& node, qint32 kind)
{
    ar << kMarker << kVersion << node.quotientStyle << node.productSignStyle
       << node.negativeNumberStyle << node.imaginaryStyle << node.angleUnit << kind << node.state;
}

} // namespace

int MExpression::impliedChildCount(int nodeKind)
{
    switch (nodeKind) {
    case Quotient:
    case Power:
    case Root:
    case Logarithm:
    case Permutations:
    case Combinations:
        return 2;
    case LeibnizDerivative:
        return 3;
    case AbsoluteValue:
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent:
    case GreatestInteger:
    case Factorial:
    case Norm:
        return 1;
    case Sum:
    case Product:
    case Limit:
    case Composition:
    case LagrangeDerivative:
        return -1;
    default:
        return 0;
    }
}

void writeExpression(CArchive& ar, const MExpression& expression)
{
    const qint32 kind = expression.kind;

    // A node the layout cannot carry faithfully is stored as an invalid node rather than as a
    // record the reader would misparse: a content node without its object, or a node whose
    // number of children differs from the count its kind implies (a reader takes exactly that
    // many records).
    bool storable = true;
    if (isVectorKind(kind)) {
        storable = vectorObject(expression) != nullptr;
    } else if (kind == MExpression::SummationNode) {
        storable = expression.summation != nullptr;
    } else if (kind == MExpression::EvaluationNode) {
        storable = expression.evaluation != nullptr;
    } else if (kind == MExpression::MatrixNode) {
        storable = expression.matrix != nullptr;
    } else if (kind == MExpression::IntegralNode) {
        storable = expression.integral != nullptr;
    } else if (MExpression::isEmbeddedKind(kind)) {
        storable = false; // an embedded kind without a writer of its own
    } else if (kind != MExpression::TermLeaf && !writesChildCount(kind)) {
        storable = expression.children.count() == MExpression::impliedChildCount(kind);
    }
    if (!storable) {
        writeRecordHead(ar, expression, MExpression::Invalid);
        return;
    }

    writeRecordHead(ar, expression, kind);
    if (kind == MExpression::TermLeaf) {
        ar << expression.term;
        return;
    }
    switch (kind) {
    case MExpression::MatrixNode:
        expression.matrix->serialize(ar);
        return;
    case MExpression::VectorVariable:
        expression.vectorVariable->serialize(ar);
        return;
    case MExpression::Vector2D:
        expression.vector2D->serialize(ar);
        return;
    case MExpression::Vector3D:
        expression.vector3D->serialize(ar);
        return;
    case MExpression::SummationNode:
        expression.summation->serialize(ar);
        return;
    case MExpression::EvaluationNode:
        expression.evaluation->serialize(ar);
        return;
    case MExpression::IntegralNode:
        expression.integral->serialize(ar);
        return;
    default:
        break;
    }
    if (writesChildCount(kind))
        ar << static_cast<qint32>(expression.children.count());
    for (const MExpression* child : expression.children)
        writeExpression(ar, *child);
}

void readExpression(CArchive& ar, MExpression& expression)
{
    ReadDepthGuard depthGuard;
    expression.reset();

    const qint32 first = readInt(ar);
    if (first == kMarker) {
        const qint32 version = readInt(ar);
        if (version > kVersion)
            throwLoadingFutureVersion();
        expression.quotientStyle = readInt(ar);
        expression.productSignStyle = readInt(ar);
        expression.negativeNumberStyle = readInt(ar);
        expression.imaginaryStyle = readInt(ar);
        expression.angleUnit = readInt(ar);
    } else {
        expression.quotientStyle = first;
        expression.productSignStyle = readInt(ar);
        const qint32 packed = readInt(ar);
        if (packed > 1000) {
            expression.negativeNumberStyle = (packed - packed % 1000) / 1000;
            expression.imaginaryStyle = packed % 1000;
        } else {
            expression.negativeNumberStyle = packed;
        }
    }

    const qint32 kind = readInt(ar);
    const qint32 state = readInt(ar);

    qint32 count = MExpression::impliedChildCount(kind);
    if (count < 0) {
        count = readInt(ar);
        if (count < 0 || count > ar.bytesLeft() / kMinimumRecordBytes)
            MArchiveEndOfStream().raise();
    }

    if (kind == MExpression::TermLeaf) {
        ar >> expression.term;
    } else if (kind == MExpression::MatrixNode) {
        if (!expression.matrix)
            expression.matrix = new MMatrix();
        expression.matrix->serialize(ar);
    } else if (kind == MExpression::VectorVariable) {
        // An object of the kind left on the target is reused; the object's reader bounds itself.
        if (!expression.vectorVariable)
            expression.vectorVariable = new MVectorVar();
        expression.vectorVariable->serialize(ar);
    } else if (kind == MExpression::Vector2D) {
        if (!expression.vector2D)
            expression.vector2D = new MExpVector2D();
        expression.vector2D->serialize(ar);
    } else if (kind == MExpression::Vector3D) {
        if (!expression.vector3D)
            expression.vector3D = new MExpVector3D();
        expression.vector3D->serialize(ar);
    } else if (kind == MExpression::SummationNode) {
        if (!expression.summation)
            expression.summation = new MSummation();
        expression.summation->serialize(ar);
    } else if (kind == MExpression::EvaluationNode) {
        if (!expression.evaluation)
            expression.evaluation = new MEvaluation();
        expression.evaluation->serialize(ar);
    } else if (kind == MExpression::IntegralNode) {
        if (!expression.integral)
            expression.integral = new MIntegral();
        expression.integral->serialize(ar);
    } else if (MExpression::isEmbeddedKind(kind)) {
        // The other content classes are not part of this library, so their records cannot be
        // read and nothing after them could be found.
        MArchiveUnknownClass().raise();
    } else {
        expression.children.reserve(count);
        for (qint32 i = 0; i < count; ++i) {
            // Owned by the target before it is read, so a fault part-way leaks nothing.
            MExpression* child = new MExpression();
            expression.children.append(child);
            readExpression(ar, *child);
        }
    }

    // Set last: the children read above leave the target's own fields alone, and a fault
    // part-way leaves the target marked invalid by reset.
    expression.kind = kind;
    expression.state = state;
    expression.extentValid = 0;
}
