// The content holder's life cycle, display attributes and the queries it passes to the held
// object by kind.
#include "MMathObject.h"

#include "ElementClasses.h"
#include "MApproximation.h"
#include "MArc.h"
#include "MBezierFigure.h"
#include "MCircle.h"
#include "MCompoundInequality.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGraph.h"
#include "MInequality.h"
#include "MLabel.h"
#include "MLineGraph.h"
#include "MLineSegment.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MParallelogram.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MRectangle.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MSolutionSet.h"
#include "MSphere.h"
#include "MTrapezoid.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "TextAndNumberHelpers.h"

#include <climits>
#include <memory>
#include <typeinfo>
#include <utility>

M_IMPLEMENT_SERIAL(MMathObject, "CObject", 1)

namespace {

// A size is kept as an absolute value; the one int without a positive counterpart saturates.
qint32 absoluteSize(int size)
{
    if (size == INT_MIN)
        return INT_MAX;
    return size < 0 ? -size : size;
}

// The figure classes whose clone is of the class itself and copies every field as it is (the
// children of a shape by their own clones). A class deriving from one of these without a clone
// of its own clones as its base, so the test is on the exact class.
bool cloneKeepsEverything(const std::type_info& type)
{
    // The table decides whether takeFrom may hand a figure over instead of copying it. Add a class
    // only when its clone copies every field; a class that is missing merely costs a copy.
    static const std::type_info* const kExact[] = {&typeid(MShape),
                                                   &typeid(MLabel),
                                                   &typeid(MLineSegment),
                                                   &typeid(MSimpleLineSegment),
                                                   &typeid(MPointElement),
                                                   &typeid(MSimpleArc),
                                                   &typeid(MSimpleCircle),
                                                   &typeid(MSimpleEllipse),
                                                   &typeid(MSimplePolygon),
                                                   &typeid(MSimplePolyLine),
                                                   &typeid(MSimpleBezierFigure),
                                                   &typeid(MPolygon),
                                                   &typeid(MTriangle),
                                                   &typeid(MRectangle),
                                                   &typeid(MParallelogram),
                                                   &typeid(MTrapezoid),
                                                   &typeid(MCircle),
                                                   &typeid(MArc),
                                                   &typeid(MPolyLine),
                                                   &typeid(MBezierFigure),
                                                   &typeid(MCone),
                                                   &typeid(MCylinder),
                                                   &typeid(MSphere)};
    for (const std::type_info* exact : kExact) {
        if (type == *exact)
            return true;
    }
    return false;
}

// Whether a clone of the element, at every depth, is the element as it is.
bool figureCopiesExactly(const MGeometryElement& element)
{
    // On a reference to a polymorphic object typeid gives the dynamic class, so a derived figure
    // passed as its base is still recognised as what it is.
    const std::type_info& type = typeid(element);
    if (!cloneKeepsEverything(type))
        return false;
    // A label's class says nothing about the text inside it, so its content has to answer for
    // itself.
    if (type == typeid(MLabel))
        return static_cast<const MLabel&>(element).content().moveMatchesCopy();
    const MShape* shape = asShape(&element);
    // A listed class that is not a shape has no parts to look into, so the class test above is
    // enough.
    if (!shape)
        return true;
    // next returns the current part and moves the position on. One part that fails at any depth
    // makes the whole figure fail; a shape without parts passes.
    CObList::Position position = shape->elements().headPosition();
    while (position) {
        const auto* child = static_cast<const MGeometryElement*>(
            static_cast<CObject*>(shape->elements().next(position)));
        if (!figureCopiesExactly(*child))
            return false;
    }
    return true;
}

} // namespace

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other)
    : CObject(), MPrintable(), m_fontSize(other.m_fontSize), m_color(other.m_color),
      m_fontWeight(other.m_fontWeight), m_italic(other.m_italic), m_underline(other.m_underline)
{
    // A copy failing part-way (out of memory) leaves no half-built holder behind: the destructor
    // does not run for a constructor that throws.
    try {
        // copyContentOf sets the kind before it allocates. If the simplified copy of an expression
        // fails after the expression itself was copied, deleteContent therefore still finds the
        // expression by its kind and frees it.
        copyContentOf(other);
    } catch (...) {
        deleteContent();
        throw;
    }
}

// The constructors that take a const reference make a copy of their own, so the argument may go
// away afterwards. Kind and pointer are set together, because the kind alone tells the other
// methods which pointer to use.
MMathObject::MMathObject(const MExpression& expression)
    : m_kind(KindExpression), m_expression(new MExpression(expression))
{
}

MMathObject::MMathObject(const MEquation& equation)
    : m_kind(KindEquation), m_equation(new MEquation(equation))
{
}

MMathObject::MMathObject(const MInequality& inequality)
    : m_kind(KindInequality), m_inequality(new MInequality(inequality))
{
}

MMathObject::MMathObject(const MSolutionSet& solutionSet)
    : m_kind(KindSolutionSet), m_solutionSet(new MSolutionSet(solutionSet))
{
}

MMathObject::MMathObject(const CString& text)
    : m_kind(KindPlainText), m_plainText(new CString(text))
{
}

MMathObject::MMathObject(const char* text) : m_kind(KindPlainText), m_plainText(new CString(text))
{
}

MMathObject::MMathObject(const MOrderedPair& pair)
    : m_kind(KindOrderedPair), m_orderedPair(new MOrderedPair(pair))
{
}

MMathObject::MMathObject(const MOrderedNTuple& tuple)
    : m_kind(KindTuple), m_tuple(new MOrderedNTuple(tuple))
{
}

MMathObject::MMathObject(const MVerticalList& list)
    : m_kind(KindVerticalList), m_verticalList(new MVerticalList(list))
{
}

// Moves the list's content into a new list, which the holder owns; the caller's list object itself
// stays with the caller.
MMathObject::MMathObject(MVerticalList&& list)
    : m_kind(KindVerticalList), m_verticalList(new MVerticalList(std::move(list)))
{
}

// Adopts the list without copying it: the holder deletes it later, so it must come from new and
// have no other owner. A null list still gives the vertical list kind, which is why the methods
// below test the pointer as well as the kind.
MMathObject::MMathObject(MVerticalList* list) : m_kind(KindVerticalList), m_verticalList(list) {}

MMathObject::MMathObject(const MFancyText& run)
    : m_kind(KindFancyText), m_fancyText(new MFancyText(run))
{
}

MMathObject::MMathObject(const MGraph& graph) : m_kind(KindGraph), m_graph(new MGraph(graph)) {}

// Copies through MShape's own constructor, so the holder gets a plain MShape whatever class the
// argument really has. To keep a derived figure's class, pass a clone to the pointer constructor
// below.
MMathObject::MMathObject(const MShape& shape) : m_kind(KindShape), m_shape(new MShape(shape)) {}

// Adopts the figure and keeps its class. Unlike the list constructor above, a null pointer gives
// an empty holder.
MMathObject::MMathObject(MShape* shape) : m_kind(shape ? KindShape : KindEmpty), m_shape(shape) {}

MMathObject::MMathObject(const MApproximation& approximation)
    : m_kind(KindApproximation), m_approximation(new MApproximation(approximation))
{
}

MMathObject::MMathObject(const MLineGraph& lineGraph)
    : m_kind(KindLineGraph), m_lineGraph(new MLineGraph(lineGraph))
{
}

MMathObject::MMathObject(const MCompoundInequality& compound)
    : m_kind(KindCompoundInequality), m_compound(new MCompoundInequality(compound))
{
}

MMathObject::~MMathObject()
{
    deleteContent();
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    copyFrom(other);
    return *this;
}

// Returns the holder to an empty state with default attributes. deleteContent picks the pointer to
// free by m_kind, so it must run before the kind is reset; the other way round the content would
// never be freed.
void MMathObject::clear()
{
    deleteContent();
    m_kind = KindEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_fontWeight = 400;
    m_italic = 0;
    m_underline = 0;
}

// Only the pointer of the holder's kind (and an expression's simplified copy) is ever set, so
// only that one is deleted.
void MMathObject::deleteContent()
{
    // The kind itself is left as it was, so a caller that keeps using the holder has to set it.
    // Each pointer is nulled after its delete, which makes a second call harmless.
    switch (m_kind) {
    case KindGraph:
        delete m_graph;
        m_graph = nullptr;
        break;
    case KindExpression:
        delete m_expression;
        m_expression = nullptr;
        break;
    case KindEquation:
        delete m_equation;
        m_equation = nullptr;
        break;
    case KindInequality:
        delete m_inequality;
        m_inequality = nullptr;
        break;
    case KindSolutionSet:
        delete m_solutionSet;
        m_solutionSet = nullptr;
        break;
    case KindPlainText:
        delete m_plainText;
        m_plainText = nullptr;
        break;
    case KindOrderedPair:
        delete m_orderedPair;
        m_orderedPair = nullptr;
        break;
    case KindVerticalList:
        delete m_verticalList;
        m_verticalList = nullptr;
        break;
    case KindTuple:
        delete m_tuple;
        m_tuple = nullptr;
        break;
    case KindFancyText:
        delete m_fancyText;
        m_fancyText = nullptr;
        break;
    case KindShape:
        delete m_shape;
        m_shape = nullptr;
        break;
    case KindApproximation:
        delete m_approximation;
        m_approximation = nullptr;
        break;
    case KindLineGraph:
        delete m_lineGraph;
        m_lineGraph = nullptr;
        break;
    case KindCompoundInequality:
        delete m_compound;
        m_compound = nullptr;
        break;
    default:
        break;
    }
    // Outside the switch because deleting a null pointer does nothing, so the other kinds need no
    // test.
    delete m_simplifiedExpression;
    m_simplifiedExpression = nullptr;
}

// Overwrites the pointers without freeing them, so it may run on a fresh holder only; the copy
// constructor is its one caller. The kind is taken over even when the other holder's pointer is
// null, and then this holder's pointer stays unset too. The display attributes are not touched
// here.
void MMathObject::copyContentOf(const MMathObject& other)
{
    m_kind = other.m_kind;
    switch (other.m_kind) {
    case KindGraph:
        if (other.m_graph)
            m_graph = new MGraph(*other.m_graph);
        break;
    case KindExpression:
        if (other.m_expression)
            m_expression = new MExpression(*other.m_expression);
        // An existing simplified copy comes along, which spares the new holder the work; when
        // there is none, ensureSimplified builds it on demand.
        if (other.m_simplifiedExpression)
            m_simplifiedExpression = new MExpression(*other.m_simplifiedExpression);
        break;
    case KindEquation:
        if (other.m_equation)
            m_equation = new MEquation(*other.m_equation);
        break;
    case KindInequality:
        if (other.m_inequality)
            m_inequality = new MInequality(*other.m_inequality);
        break;
    case KindSolutionSet:
        if (other.m_solutionSet)
            m_solutionSet = new MSolutionSet(*other.m_solutionSet);
        break;
    case KindPlainText:
        if (other.m_plainText)
            m_plainText = new CString(*other.m_plainText);
        break;
    case KindOrderedPair:
        if (other.m_orderedPair)
            m_orderedPair = new MOrderedPair(*other.m_orderedPair);
        break;
    case KindVerticalList:
        if (other.m_verticalList)
            m_verticalList = new MVerticalList(*other.m_verticalList);
        break;
    case KindTuple:
        if (other.m_tuple)
            m_tuple = new MOrderedNTuple(*other.m_tuple);
        break;
    case KindFancyText:
        if (other.m_fancyText)
            m_fancyText = new MFancyText(*other.m_fancyText);
        break;
    case KindShape:
        // By the figure's own clone, so a prism or a polygon stays what it is in the copy.
        if (other.m_shape)
            m_shape = other.m_shape->clone();
        break;
    case KindApproximation:
        if (other.m_approximation)
            m_approximation = new MApproximation(*other.m_approximation);
        break;
    case KindLineGraph:
        if (other.m_lineGraph)
            m_lineGraph = new MLineGraph(*other.m_lineGraph);
        break;
    case KindCompoundInequality:
        if (other.m_compound)
            m_compound = new MCompoundInequality(*other.m_compound);
        break;
    default:
        break;
    }
}

void MMathObject::copyFrom(const MMathObject& other)
{
    // Copying onto itself would change nothing, so the guard just saves a deep copy.
    if (this == &other)
        return;
    // The copy is made before the old content goes: other may live inside what this holder
    // owns (a subscript of a term of our own expression). Whatever was held before is replaced,
    // never left beside the new object, so one holder keeps one object.
    MMathObject copy(other);
    // The allocations are over by now and the swap exchanges only the kind and pointers. If
    // copying fails, this holder therefore still has its old content.
    swapContent(copy);
    // other may be part of the old content, which now sits in copy and is destroyed on return, so
    // its attributes must be read before the function ends.
    copyAttributesOf(other);
    // The old content leaves with the copy.
}

// Exchanges the kind with every content pointer and leaves the display attributes alone. A new
// kind of content needs its pointer added here and a case in deleteContent, copyContentOf and
// heldObject; a pointer left out here would stay behind with the wrong kind.
void MMathObject::swapContent(MMathObject& other)
{
    std::swap(m_kind, other.m_kind);
    std::swap(m_graph, other.m_graph);
    std::swap(m_expression, other.m_expression);
    std::swap(m_equation, other.m_equation);
    std::swap(m_inequality, other.m_inequality);
    std::swap(m_solutionSet, other.m_solutionSet);
    std::swap(m_plainText, other.m_plainText);
    std::swap(m_orderedPair, other.m_orderedPair);
    std::swap(m_verticalList, other.m_verticalList);
    std::swap(m_tuple, other.m_tuple);
    std::swap(m_fancyText, other.m_fancyText);
    std::swap(m_shape, other.m_shape);
    std::swap(m_approximation, other.m_approximation);
    std::swap(m_lineGraph, other.m_lineGraph);
    std::swap(m_compound, other.m_compound);
    std::swap(m_simplifiedExpression, other.m_simplifiedExpression);
}

// Sets the fields directly and not through the setters, which would also restyle the lines of a
// vertical list. The lines arrive with the content and keep the styling they had in the source.
void MMathObject::copyAttributesOf(const MMathObject& other)
{
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_fontWeight = other.m_fontWeight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
}

// This holder ends up the same whether the content is moved or copied, but the source does not:
// after a move it is empty with default attributes, after a copy it is unchanged. Callers should
// not count on either state.
void MMathObject::takeFrom(MMathObject& other)
{
    // Needed for correctness here, unlike in copyFrom: taking from itself would end in the clear
    // below and lose the content.
    if (this == &other)
        return;
    if (!other.moveMatchesCopy()) {
        copyFrom(other);
        return;
    }
    // Through a holder of its own, as in copyFrom: other may live inside this holder's content,
    // which goes only after other's content has left it.
    MMathObject taken;
    // If this holder has T and other has E, the first swap leaves E in taken and other empty, and
    // the second leaves E here and T in taken.
    taken.swapContent(other);
    swapContent(taken);
    // Must come before the clear, which resets the attributes being read. By then other has no
    // content left, so the clear frees nothing and only resets it.
    copyAttributesOf(other);
    other.clear();
    // This holder's former content leaves with taken.
}

// True when handing the object over gives the same result as copying it. The kinds in the first
// group answer by kind alone, while lists and figures have to look inside. Graphs and line graphs
// fall to the default, so takeFrom copies them.
bool MMathObject::moveMatchesCopy() const
{
    switch (m_kind) {
    case KindEmpty:
    case KindExpression:
    case KindEquation:
    case KindInequality:
    case KindSolutionSet:
    case KindPlainText:
    case KindCompoundInequality:
    case KindOrderedPair:
    case KindFancyText:
    case KindTuple:
    case KindApproximation:
        return true;
    case KindVerticalList:
        // A missing list or figure has nothing that a copy could change, so null counts as a
        // match.
        return !m_verticalList || m_verticalList->moveMatchesCopy();
    case KindShape:
        return !m_shape || figureCopiesExactly(*m_shape);
    default:
        return false;
    }
}

// The holder keeps ownership, and the pointer is valid only until the content is replaced or
// cleared. Because it passes through void*, it must be cast back to the very type stored for the
// kind, for example MShape* for a figure, and not directly to a base or derived class.
void* MMathObject::heldObject() const
{
    switch (m_kind) {
    case KindGraph:
        return m_graph;
    case KindExpression:
        return m_expression;
    case KindEquation:
        return m_equation;
    case KindInequality:
        return m_inequality;
    case KindSolutionSet:
        return m_solutionSet;
    case KindPlainText:
        return m_plainText;
    case KindOrderedPair:
        return m_orderedPair;
    case KindVerticalList:
        return m_verticalList;
    case KindTuple:
        return m_tuple;
    case KindFancyText:
        return m_fancyText;
    case KindShape:
        return m_shape;
    case KindApproximation:
        return m_approximation;
    case KindLineGraph:
        return m_lineGraph;
    case KindCompoundInequality:
        return m_compound;
    default:
        return nullptr;
    }
}

// A size of -240 is stored and returned as 240, while a vertical list is given the size as it was
// passed in.
int MMathObject::setFontSize(int size)
{
    m_fontSize = absoluteSize(size);
    // A vertical list's lines carry their own holders, which draw its text.
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->setFontSize(size);
    return m_fontSize;
}

// Like the setters after it, this stores the value in the holder first and then passes it to the
// lines of a vertical list. The list is told once, at the time of the call, so a list put into the
// holder later is not restyled by it.
void MMathObject::setColor(int rgb)
{
    m_color = rgb;
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->setColor(rgb);
}

void MMathObject::setFontWeight(int weight)
{
    m_fontWeight = weight;
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->setFontWeight(weight);
}

void MMathObject::setItalic(int on)
{
    m_italic = on;
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->setItalic(on);
}

void MMathObject::setUnderline(int on)
{
    m_underline = on;
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->setUnderline(on);
}

// A size counts as default when it is 0, the value clear sets, or 240. Any one deviation is enough
// for false, so a size of 200 on otherwise plain content is already styling. Only the holder's own
// fields are looked at, not those of a list's lines.
bool MMathObject::hasDefaultStyling() const
{
    return (m_fontSize == 0 || m_fontSize == 240) && !isBold() && m_color == 0 && !m_italic &&
           !m_underline;
}

// Builds the simplified copy on first use and does nothing when it exists already. It is const
// because the visible content stays the same, although the stored copy is filled in.
void MMathObject::ensureSimplified() const
{
    if (m_kind != KindExpression || !m_expression || m_simplifiedExpression)
        return;
    // Works on a copy, since simplify rewrites the tree it is called on and the held expression
    // has to keep the form it was written in.
    MExpression* simplified = new MExpression(*m_expression);
    simplified->simplify(kSimplifyExpand);
    m_simplifiedExpression = simplified;
}

// Compares content alone; size, colour and the other attributes play no part. Holders of different
// kinds are unequal even if they would read the same, such as the text 5 and the expression 5. Two
// empty holders are also unequal, as are two whose object is missing.
bool MMathObject::isEqual(const MMathObject& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case KindGraph:
        return m_graph && other.m_graph && *m_graph == *other.m_graph;
    case KindExpression:
        // This test has to come first: ensureSimplified leaves the simplified copy null when there
        // is no expression, and the comparison below dereferences both copies.
        if (!m_expression || !other.m_expression)
            return false;
        // Comparing the simplified copies lets two expressions match that are written differently
        // but simplify to the same form.
        ensureSimplified();
        other.ensureSimplified();
        return m_simplifiedExpression->isEqual(*other.m_simplifiedExpression);
    case KindEquation:
        return m_equation && other.m_equation &&
               equalExpressionPair(m_equation->leftSide(), m_equation->rightSide(),
                                   other.m_equation->leftSide(), other.m_equation->rightSide());
    case KindInequality:
        return m_inequality && other.m_inequality && m_inequality->isEqual(*other.m_inequality);
    case KindSolutionSet:
        return m_solutionSet && other.m_solutionSet && m_solutionSet->isEqual(*other.m_solutionSet);
    case KindPlainText:
        return m_plainText && other.m_plainText && *m_plainText == *other.m_plainText;
    case KindOrderedPair:
        return m_orderedPair && other.m_orderedPair &&
               equalExpressionPair(*m_orderedPair, *other.m_orderedPair);
    case KindVerticalList:
        return m_verticalList && other.m_verticalList && *m_verticalList == *other.m_verticalList;
    case KindTuple:
        return m_tuple && other.m_tuple && *m_tuple == *other.m_tuple;
    case KindFancyText:
        return m_fancyText && other.m_fancyText && m_fancyText->isEqual(*other.m_fancyText);
    case KindShape:
        return m_shape && other.m_shape && m_shape->isEqualShape(*other.m_shape);
    case KindApproximation:
        return m_approximation && other.m_approximation &&
               *m_approximation == *other.m_approximation;
    case KindLineGraph:
        return m_lineGraph && other.m_lineGraph && *m_lineGraph == *other.m_lineGraph;
    case KindCompoundInequality:
        return m_compound && other.m_compound && *m_compound == *other.m_compound;
    default:
        return false;
    }
}

// The value 99 stands for a holder without anything to hash, either because its object is missing
// or because its kind has no case, as when it is empty. The display attributes do not enter the
// hash.
int MMathObject::hashValue() const
{
    switch (m_kind) {
    case KindExpression:
        return m_expression ? m_expression->hashValue() : 99;
    case KindEquation:
        return m_equation ? m_equation->hashValue() : 99;
    case KindInequality:
        return m_inequality ? m_inequality->hashValue() : 99;
    case KindSolutionSet:
        return m_solutionSet ? m_solutionSet->hashValue() : 99;
    case KindPlainText:
        return m_plainText ? stringHash(*m_plainText) : 99;
    case KindOrderedPair:
        return m_orderedPair ? m_orderedPair->hashValue() : 99;
    case KindVerticalList:
        return m_verticalList ? m_verticalList->hashValue() : 99;
    case KindTuple:
        return m_tuple ? m_tuple->hashValue() : 99;
    case KindFancyText:
        // Only the characters count, so two runs with the same text but different styling get the
        // same hash.
        return m_fancyText ? stringHash(m_fancyText->text()) : 99;
    case KindApproximation:
        return m_approximation ? m_approximation->hashValue() : 99;
    case KindCompoundInequality:
        return m_compound ? m_compound->hashValue() : 99;
    // Graphs and figures have no value to fingerprint; their kind stands in.
    case KindGraph:
    // All graphs therefore share one hash, as do all line graphs and all figures; telling two of
    // them apart is left to isEqual.
    case KindLineGraph:
    case KindShape:
        return m_kind;
    default:
        return 99;
    }
}

// Passes the question to the held object. A missing object does not count as invalid, and neither
// do empty holders, plain or styled text, graphs and line graphs, which reach the final return.
bool MMathObject::isInvalid() const
{
    if (m_kind == KindExpression)
        return m_expression && !m_expression->isValid();
    if (m_kind == KindEquation)
        return m_equation && m_equation->hasInvalidSide();
    if (m_kind == KindInequality)
        return m_inequality && m_inequality->hasInvalidSide();
    if (m_kind == KindSolutionSet)
        return m_solutionSet && m_solutionSet->hasInvalidSolution();
    if (m_kind == KindOrderedPair)
        return m_orderedPair && m_orderedPair->hasInvalidPart();
    if (m_kind == KindVerticalList)
        return m_verticalList && m_verticalList->hasInvalidPart();
    if (m_kind == KindTuple)
        return m_tuple && m_tuple->hasInvalidPart();
    if (m_kind == KindShape)
        return m_shape && m_shape->hasInvalidContent();
    if (m_kind == KindApproximation)
        return m_approximation && m_approximation->hasInvalidSide();
    // A compound inequality can be wrong as a whole or in one of its parts, and either makes it
    // invalid.
    if (m_kind == KindCompoundInequality)
        return m_compound && (!m_compound->isValid() || m_compound->hasInvalidPart());
    return false;
}

// expressionKind is a kind of expression node, not one of this holder's own kinds. Text, graphs
// and line graphs are not searched and answer false.
bool MMathObject::containsKind(int expressionKind) const
{
    if (m_kind == KindExpression)
        return m_expression && m_expression->containsKind(expressionKind);
    if (m_kind == KindEquation)
        return m_equation && m_equation->containsKind(expressionKind);
    if (m_kind == KindInequality)
        return m_inequality && m_inequality->containsKind(expressionKind);
    if (m_kind == KindSolutionSet)
        return m_solutionSet && m_solutionSet->containsKind(expressionKind);
    if (m_kind == KindOrderedPair)
        return m_orderedPair && m_orderedPair->containsKind(expressionKind);
    if (m_kind == KindVerticalList)
        return m_verticalList && m_verticalList->containsKind(expressionKind);
    if (m_kind == KindTuple)
        return m_tuple && m_tuple->containsKind(expressionKind);
    if (m_kind == KindShape)
        return m_shape && m_shape->containsKind(expressionKind);
    if (m_kind == KindApproximation)
        return m_approximation && m_approximation->containsKind(expressionKind);
    if (m_kind == KindCompoundInequality)
        return m_compound && m_compound->containsKind(expressionKind);
    return false;
}

// Kinds without a branch, and holders whose object is missing, return false without writing to
// out. The caller must therefore test the result or give out a value beforehand.
bool MMathObject::maxMagnitude(double& out) const
{
    if (m_kind == KindExpression && m_expression)
        return m_expression->maxMagnitude(out);
    if (m_kind == KindEquation && m_equation)
        return m_equation->maxMagnitude(out);
    if (m_kind == KindInequality && m_inequality)
        return m_inequality->maxMagnitude(out);
    if (m_kind == KindSolutionSet && m_solutionSet)
        return m_solutionSet->maxMagnitude(out);
    if (m_kind == KindOrderedPair && m_orderedPair)
        return m_orderedPair->maxMagnitude(out);
    if (m_kind == KindVerticalList && m_verticalList)
        return m_verticalList->maxMagnitude(out);
    if (m_kind == KindTuple && m_tuple)
        return m_tuple->maxMagnitude(out);
    if (m_kind == KindShape && m_shape)
        return m_shape->maxMagnitude(out);
    if (m_kind == KindApproximation && m_approximation)
        return m_approximation->maxMagnitude(out);
    if (m_kind == KindCompoundInequality && m_compound)
        return m_compound->maxMagnitude(out);
    return false;
}

// The kind does not change on the way, so at most one of these branches runs. For lists, figures
// and compound content the held object carries the request on to what it contains.
void MMathObject::invalidateCache()
{
    if (m_kind == KindExpression && m_expression)
        m_expression->invalidateCache();
    if (m_kind == KindEquation && m_equation)
        m_equation->invalidateCache();
    if (m_kind == KindInequality && m_inequality)
        m_inequality->invalidateCache();
    if (m_kind == KindSolutionSet && m_solutionSet)
        m_solutionSet->invalidateCache();
    if (m_kind == KindOrderedPair && m_orderedPair)
        m_orderedPair->invalidateCache();
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->invalidateCache(1);
    if (m_kind == KindTuple && m_tuple)
        m_tuple->invalidateCache();
    if (m_kind == KindShape && m_shape)
        m_shape->invalidateLabelCaches();
    if (m_kind == KindApproximation && m_approximation)
        m_approximation->invalidateCache();
    if (m_kind == KindCompoundInequality && m_compound)
        m_compound->invalidateCache();
}

bool MMathObject::containsFigure() const
{
    // A shape is not a figure by its kind alone: one of these tests must find something drawn.
    // None of them asks for labels or points.
    if (m_kind == KindShape)
        return m_shape &&
               (m_shape->containsArc() || m_shape->containsBezier() || m_shape->containsCircle() ||
                m_shape->containsEllipse() || m_shape->containsSegment() ||
                m_shape->containsPolyLine() || m_shape->containsPolygon());
    return m_kind == KindVerticalList && m_verticalList && m_verticalList->containsFigure();
}

// Most kinds answer by the kind alone, even if the object is missing. A solution set has to
// contain at least one solution, and a vertical list is asked about its own content. Text, graphs
// and figures are not math here.
bool MMathObject::isMathContent() const
{
    if (m_kind == KindVerticalList)
        return m_verticalList && m_verticalList->containsMath();
    if (m_kind == KindSolutionSet)
        return m_solutionSet && m_solutionSet->count() > 0;
    return m_kind == KindExpression || m_kind == KindEquation || m_kind == KindInequality ||
           m_kind == KindOrderedPair || m_kind == KindTuple || m_kind == KindApproximation ||
           m_kind == KindCompoundInequality;
}

// Tells whether the content can be given as input text. A solution set answers true by its kind
// even when it has no solutions, unlike in isMathContent. Graphs and line graphs answer false.
bool MMathObject::hasInputText() const
{
    if (m_kind == KindVerticalList)
        return m_verticalList && m_verticalList->hasInputText();
    // A styled run reads back only as the unparsed text it was made from.
    if (m_kind == KindFancyText)
        return m_fancyText && m_fancyText->isUnparsedText();
    if (m_kind == KindCompoundInequality)
        return m_compound && m_compound->hasInputText();
    // A figure reads back only through the mark-up it was drawn for.
    if (m_kind == KindShape)
        return m_shape && m_shape->hasManualEdit();
    return m_kind == KindExpression || m_kind == KindEquation || m_kind == KindInequality ||
           m_kind == KindSolutionSet || m_kind == KindPlainText || m_kind == KindOrderedPair ||
           m_kind == KindTuple || m_kind == KindApproximation;
}

bool MMathObject::textEquals(const CString& text, int caseSensitive) const
{
    // Points at the held text instead of copying it. It stays null for content that is not text,
    // so such a holder does not even equal an empty string.
    const CString* own = nullptr;
    if (m_kind == KindPlainText)
        own = m_plainText;
    else if (m_kind == KindFancyText && m_fancyText)
        own = &m_fancyText->text();
    if (!own)
        return false;
    if (caseSensitive)
        return *own == text;
    // Comparing the lengths first rejects most differing texts without looking at their
    // characters.
    return own->length() == text.length() && own->compareCaseInsensitive(text.text()) == 0;
}

// Each branch colours the held object directly and leaves the holder's own m_color as it is. Kinds
// without a branch, such as expressions and equations, are not changed here.
void MMathObject::colorAsAnswer()
{
    // A graph shows itself in its answer colours.
    if (m_kind == KindGraph && m_graph)
        m_graph->markAsAnswer(1);
    // Expressions and plain text take the answer colour from the list that shows them; a
    // vertical list turns its lines and brackets red.
    if (m_kind == KindVerticalList && m_verticalList)
        m_verticalList->markAsAnswer();
    // A styled run draws in its own colour, which the holder's pen does not override.
    if (m_kind == KindFancyText && m_fancyText)
        m_fancyText->setColour(255);
    if (m_kind == KindLineGraph && m_lineGraph)
        m_lineGraph->markAsAnswer();
    // Parts in the near-white 0xFFFEFE are fills that hide lines; they stay as they are.
    if (m_kind == KindShape && m_shape) {
        // Passed by address as the one colour to spare. The new colour 0x0000F0 is a red slightly
        // darker than the full 0xFF used for styled runs, since red sits in the lowest byte.
        const int keep = 0xFFFEFE;
        m_shape->setColor(0x0000F0, &keep, true);
    }
}
