// The content holder's archive form.
//
// Schema 3 (written):
//   int32 schema 3, int32 kind, held object by kind, int32 fontSize, int32 color,
//   int32 fontWeight, int32 italic, int32 underline
// Held object:
//   108  expression record, int32 flag, expression record of the simplified copy when flag != 0
//   208  the equation's stream form (int32 version 1, expression left, expression right)
//   308  the inequality's stream form (the equation's, then int32 relation)
//   408  the solution set's stream form (MSolutionSet.h)
//   508  CString in its length-prefixed form
//   608  the graph's own form (MGraph::serialize), without a class tag
//   708  the number line's own form (MLineGraph::serialize), without a class tag
//   808  the compound inequality's own form (MCompoundInequality::serialize), without a class tag
//   908  the pair's own form (MOrderedPair::serialize), without a class tag
//   1008 the vertical list's own form (MVerticalList::serialize), without a class tag
//   1108 the styled run's own form (MFancyText::serialize), without a class tag
//   1208 the figure's MShape form (MShape::serialize), without a class tag
//   1308 the tuple's own form (MOrderedNTuple::serialize), without a class tag
//   1408 int32 1, then the equation's stream form
//   8 and unknown kinds  nothing
// Schema 2 files end after color (weight 400, not italic, not underlined); schema 1 files end
// after the held object (default size and no colour).
#include "MMathObject.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGraph.h"
#include "MInequality.h"
#include "MLineGraph.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"

#include <memory>

namespace {

constexpr qint32 kSchema = 3;

} // namespace

void MMathObject::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_kind;
        switch (m_kind) {
        case KindGraph:
            if (m_graph) {
                m_graph->serialize(ar);
            } else {
                MGraph empty;
                empty.serialize(ar);
            }
            break;
        case KindExpression:
            writeExpression(ar, m_expression ? *m_expression : MExpression());
            if (m_simplifiedExpression) {
                ar << qint32(1);
                writeExpression(ar, *m_simplifiedExpression);
            } else {
                ar << qint32(0);
            }
            break;
        case KindEquation:
            ar << (m_equation ? *m_equation : MEquation());
            break;
        case KindInequality:
            ar << (m_inequality ? *m_inequality : MInequality());
            break;
        case KindSolutionSet:
            ar << (m_solutionSet ? *m_solutionSet : MSolutionSet());
            break;
        case KindPlainText:
            ar << (m_plainText ? *m_plainText : CString());
            break;
        case KindOrderedPair:
            if (m_orderedPair) {
                m_orderedPair->serialize(ar);
            } else {
                MOrderedPair origin;
                origin.serialize(ar);
            }
            break;
        case KindVerticalList:
            if (m_verticalList) {
                m_verticalList->serialize(ar);
            } else {
                MVerticalList empty;
                empty.serialize(ar);
            }
            break;
        case KindTuple:
            if (m_tuple) {
                m_tuple->serialize(ar);
            } else {
                MOrderedNTuple empty;
                empty.serialize(ar);
            }
            break;
        case KindFancyText:
            if (m_fancyText) {
                m_fancyText->serialize(ar);
            } else {
                MFancyText empty;
                empty.serialize(ar);
            }
            break;
        case KindShape:
            // Loading makes a plain MShape, so a figure of a derived class (a segment group)
            // writes only its MShape form: what is read back is what was written.
            if (m_shape) {
                m_shape->MShape::serialize(ar);
            } else {
                MShape empty;
                empty.serialize(ar);
            }
            break;
        case KindApproximation:
            (m_approximation ? *m_approximation : MApproximation()).write(ar);
            break;
        case KindLineGraph:
            if (m_lineGraph) {
                m_lineGraph->serialize(ar);
            } else {
                MLineGraph empty;
                empty.serialize(ar);
            }
            break;
        case KindCompoundInequality:
            if (m_compound) {
                m_compound->serialize(ar);
            } else {
                MCompoundInequality empty;
                empty.serialize(ar);
            }
            break;
        default:
            break;
        }
        ar << m_fontSize << m_color << m_fontWeight << m_italic << m_underline;
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // Schemas start at 1; anything lower only a damaged stream holds.
    if (schema < 1)
        throw MArchiveInvalidSchema();

    clear();
    qint32 kind = KindEmpty;
    ar >> kind;
    switch (kind) {
    case KindGraph:
        m_kind = KindGraph;
        m_graph = new MGraph;
        m_graph->serialize(ar);
        break;
    case KindEmpty:
        break;
    case KindExpression: {
        // Each object belongs to the holder before it is read, so a fault part-way leaves a
        // consistent holder and nothing leaks.
        m_kind = KindExpression;
        m_expression = new MExpression;
        readExpression(ar, *m_expression);
        qint32 hasSimplified = 0;
        ar >> hasSimplified;
        if (hasSimplified != 0) {
            m_simplifiedExpression = new MExpression;
            readExpression(ar, *m_simplifiedExpression);
        }
        break;
    }
    case KindEquation:
        m_kind = KindEquation;
        m_equation = new MEquation;
        ar >> *m_equation;
        break;
    case KindInequality:
        m_kind = KindInequality;
        m_inequality = new MInequality;
        ar >> *m_inequality;
        break;
    case KindSolutionSet:
        m_kind = KindSolutionSet;
        m_solutionSet = new MSolutionSet;
        ar >> *m_solutionSet;
        break;
    case KindPlainText:
        m_kind = KindPlainText;
        m_plainText = new CString;
        ar >> *m_plainText;
        break;
    case KindOrderedPair:
        m_kind = KindOrderedPair;
        m_orderedPair = new MOrderedPair;
        m_orderedPair->serialize(ar);
        break;
    case KindVerticalList:
        m_kind = KindVerticalList;
        m_verticalList = new MVerticalList;
        m_verticalList->serialize(ar);
        break;
    case KindTuple:
        m_kind = KindTuple;
        m_tuple = new MOrderedNTuple;
        m_tuple->serialize(ar);
        break;
    case KindFancyText:
        m_kind = KindFancyText;
        m_fancyText = new MFancyText;
        m_fancyText->serialize(ar);
        break;
    case KindShape:
        m_kind = KindShape;
        m_shape = new MShape;
        m_shape->serialize(ar);
        break;
    case KindApproximation:
        m_kind = KindApproximation;
        m_approximation = new MApproximation;
        m_approximation->read(ar);
        break;
    case KindLineGraph:
        m_kind = KindLineGraph;
        m_lineGraph = new MLineGraph;
        m_lineGraph->serialize(ar);
        break;
    case KindCompoundInequality:
        m_kind = KindCompoundInequality;
        m_compound = new MCompoundInequality;
        m_compound->serialize(ar);
        break;
    default:
        // Unknown kinds carry no object and are kept as read.
        m_kind = kind;
        break;
    }

    if (schema >= 2) {
        qint32 size = 0;
        ar >> size >> m_color;
        // Sizes are kept as absolute values, also when a file says otherwise, and no larger
        // than text can be drawn.
        setFontSize(qBound(-kMaxDrawnPixelSize, size, kMaxDrawnPixelSize));
    }
    if (schema >= 3)
        ar >> m_fontWeight >> m_italic >> m_underline;
}
