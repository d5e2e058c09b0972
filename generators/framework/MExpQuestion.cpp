/*
 * Holds a question's statement, choice slots, special answer and figures through filling,
 * shuffling, copying and saving. Slots are filled in order through setChoice, which refuses
 * repeats; scrambleChoices later moves the contents and lets the answer and none-of-these
 * positions follow. Changes to content clear m_layoutValid, which drops the cached size. The
 * question owns its graphs and shapes through raw pointers, freed by the destructor or
 * replaceOwned. Loading starts from resetContent, so whatever an older format lacks keeps its
 * default.
 */
#include "MExpQuestion.h"

#include "ArchiveBuffers.h"
#include "CArchive.h"
#include "MException.h"
#include "MExpression.h"
#include "MGeneratorThread.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPreferenceValues.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"
#include "TickNumberClearing.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MExpQuestion, "CObject", 1)

namespace {

std::atomic<MExpQuestion::PageSettingsSource> pageSettingsSource{nullptr};

// A shuffle leaves the answer in place with a chance of 1/n (n >= 2), so this many rounds fail
// together with a chance below 2^-64; the exchange after them only guarantees the end.
constexpr int kMaxScrambleRounds = 64;

// ---- Walks through figures ----
//
// Shapes cannot hold themselves (MShape refuses loops), so the recursion ends.

void forEachLabel(const MShape& shape, const std::function<void(MLabel&)>& visit)
{
    // Visits depth first. The list hands out untyped pointers, so labels come out mutable even
    // from a const shape, which invalidateLayout relies on.
    const CObList& elements = shape.elements();
    CObList::Position position = elements.headPosition();
    while (position) {
        CObject* object = static_cast<CObject*>(elements.next(position));
        if (auto* child = dynamic_cast<MShape*>(object))
            forEachLabel(*child, visit);
        else if (auto* label = dynamic_cast<MLabel*>(object))
            visit(*label);
    }
}

bool anyLabel(const MShape* shape, const std::function<bool(const MLabel&)>& test)
{
    if (!shape)
        return false;
    bool found = false;
    // Once a label matches, test is not called again, though the walk itself runs to its end.
    forEachLabel(*shape, [&](MLabel& label) { found = found || test(label); });
    return found;
}

bool isSimplePrimitive(const CObject* element)
{
    return dynamic_cast<const MSimpleArc*>(element) ||
           dynamic_cast<const MSimpleBezierFigure*>(element) ||
           dynamic_cast<const MSimpleCircle*>(element) ||
           dynamic_cast<const MSimpleEllipse*>(element) ||
           dynamic_cast<const MSimpleLineSegment*>(element) ||
           dynamic_cast<const MSimplePolyLine*>(element) ||
           dynamic_cast<const MSimplePolygon*>(element);
}

bool shapeHoldsSimplePrimitive(const MShape& shape)
{
    const CObList& elements = shape.elements();
    CObList::Position position = elements.headPosition();
    while (position) {
        const CObject* object = static_cast<const CObject*>(elements.next(position));
        // A nested MShape is judged by its contents, not by its own class.
        if (auto* child = dynamic_cast<const MShape*>(object)) {
            if (shapeHoldsSimplePrimitive(*child))
                return true;
        } else if (isSimplePrimitive(object)) {
            return true;
        }
    }
    return false;
}

// A figure standing in running text reaches the list as a child printable of its item.
bool printableHoldsSimplePrimitive(const MPrintable& printable)
{
    if (auto* shape = dynamic_cast<const MShape*>(&printable))
        return shapeHoldsSimplePrimitive(*shape);
    if (auto* element = dynamic_cast<const MGeometryElement*>(&printable))
        return isSimplePrimitive(element);
    for (const MPrintable* child : printable.children()) {
        if (child && printableHoldsSimplePrimitive(*child))
            return true;
    }
    return false;
}

// Declared ahead because lists and items search each other: the lines of a vertical list are lists
// again.
bool listHoldsSimplePrimitive(const MMathList& list);

bool itemHoldsSimplePrimitive(const MMathObject& item)
{
    if (item.kind() == MMathObject::KindVerticalList) {
        const MVerticalList* lines = item.verticalList();
        for (int i = 0; lines && i < lines->count(); ++i) {
            if (listHoldsSimplePrimitive(*lines->lineAt(i)))
                return true;
        }
        return false;
    }
    if (item.kind() != MMathObject::KindShape)
        return false;
    for (const MPrintable* child : item.children()) {
        if (child && printableHoldsSimplePrimitive(*child))
            return true;
    }
    return false;
}

bool listHoldsSimplePrimitive(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (itemHoldsSimplePrimitive(*list.itemAt(i)))
            return true;
    }
    return false;
}

void leaveOutCoveredTickNumbersIn(MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (MShape* shape = item->shape())
            leaveOutCoveredTickNumbers(*shape);
        else if (MVerticalList* lines = item->verticalList()) {
            // Each line is a list of its own and may hold further vertical lists, hence the
            // recursion.
            for (int l = 0; l < lines->count(); ++l) {
                if (MMathList* line = lines->lineAt(l))
                    leaveOutCoveredTickNumbersIn(*line);
            }
        }
    }
}

// ---- Graphs ----
//
// A graph is saved in place (no class tag) after a presence flag, so loading creates it through
// the record of the class the format names.

CObject* loadGraph(CArchive& ar, const char* className)
{
    qint32 present = 0;
    ar >> present;
    if (!present)
        return nullptr;
    CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        MArchiveUnknownClass().raise();
    std::unique_ptr<CObject> graph(record->createObject());
    if (!graph)
        MArchiveCreateObjectFailed().raise();
    // The unique_ptr still owns the graph here, so a throw while reading frees it.
    graph->serialize(ar);
    return graph.release();
}

void storeGraph(CArchive& ar, CObject* graph)
{
    if (!graph) {
        ar << qint32(0);
        return;
    }
    ar << qint32(1);
    graph->serialize(ar);
}

// A deep copy of a graph through its saved form; a graph of no creatable class gives none.
CObject* copyGraph(const CObject* graph)
{
    CRuntimeClass* record = graph ? graph->runtimeClass() : nullptr;
    // The probe only shows that the class can create an instance; a null graph, a missing class
    // record and a class that creates nothing all end in a null copy.
    std::unique_ptr<CObject> probe(record ? record->createObject() : nullptr);
    if (!probe)
        return nullptr;
    return cloneObject(graph);
}

// The MShape part only, whatever the figure's own class.
void storeShape(CArchive& ar, MShape* shape)
{
    if (!shape) {
        ar << qint32(0);
        return;
    }
    ar << qint32(1);
    // The qualified call bypasses virtual dispatch; a plain call could write a derived class's
    // extra data, which loadShape does not read.
    shape->MShape::serialize(ar);
}

MShape* loadShape(CArchive& ar)
{
    auto shape = std::make_unique<MShape>("");
    shape->serialize(ar);
    return shape.release();
}

template <class T> void replaceOwned(T*& slot, T* object)
{
    // Handing back the object already held must not delete it, or the slot would be left pointing
    // at freed memory.
    if (slot == object)
        return;
    delete slot;
    slot = object;
}

// Stores the list in the slot, taking it over where that gives what a copy gives.
void storeTaken(MMathList& slot, MMathList&& list)
{
    // In the else branch list is a named lvalue, so it is copied and the source stays untouched.
    if (list.moveMatchesCopy())
        slot = std::move(list);
    else
        slot = list;
}

MMathList integerZero()
{
    return MMathList(MMathObject(MExpression(0)));
}

} // namespace

// ---- Program settings ----

void MExpQuestion::setPageSettingsSource(PageSettingsSource source)
{
    pageSettingsSource.store(source);
}

MExpQuestion::PageSettings MExpQuestion::pageSettings()
{
    // A generation worker measures against the snapshot its controller took on the GUI thread,
    // never against the live document.
    if (const PageSettings* snapshot = MGeneratorThread::currentPageSettings())
        return *snapshot;
    // Loaded once into a local, so the pointer tested is the one called even if another thread
    // replaces it.
    if (PageSettingsSource source = pageSettingsSource.load())
        return source();
    // Letter paper (11 inches) less the default top and bottom margins, two columns.
    return PageSettings{15840 - 576 - 432, 2};
}

// ---- Construction and copies ----

MExpQuestion::MExpQuestion()
{
    // A new question holds the number 0, not an empty list, in its statement and in each choice.
    m_statement = integerZero();
    resetChoices();
}

MExpQuestion::MExpQuestion(const MExpQuestion& other) : MQuestion(other)
{
    copyFrom(other);
}

MExpQuestion::~MExpQuestion()
{
    delete m_questionGraph;
    delete m_numberLine;
    delete m_answerGraph;
    delete m_workShape;
    delete m_answerShape;
    delete m_multipleChoiceShape;
}

// This frees the figures, so no pointer to a shape or graph of this question may be kept across a
// load or copyFrom.
void MExpQuestion::resetContent()
{
    replaceOwned<CObject>(m_questionGraph, nullptr);
    replaceOwned<CObject>(m_numberLine, nullptr);
    replaceOwned<CObject>(m_answerGraph, nullptr);
    replaceOwned<MShape>(m_workShape, nullptr);
    replaceOwned<MShape>(m_answerShape, nullptr);
    replaceOwned<MShape>(m_multipleChoiceShape, nullptr);
    m_statement = integerZero();
    m_specialAnswer.clear();
    m_alwaysShowWorkShape = 0;
    m_stillShowAnswer = 0;
    m_suppressChoices = 0;
    resetChoices();
}

void MExpQuestion::copyFrom(const MExpQuestion& other)
{
    // The reset below would empty the source before it was read.
    if (&other == this)
        return;
    resetContent();
    copyFields(other);
    m_questionGraph = copyGraph(other.m_questionGraph);
    m_numberLine = copyGraph(other.m_numberLine);
    m_answerGraph = copyGraph(other.m_answerGraph);
    // The show flag is copied along with its shape; without a shape it stays 0 from the reset,
    // just as it does when such a question is loaded from its saved form.
    if (other.m_workShape) {
        m_workShape = new MShape(*other.m_workShape);
        m_alwaysShowWorkShape = other.m_alwaysShowWorkShape;
    }
    if (other.m_answerShape)
        m_answerShape = new MShape(*other.m_answerShape);
    if (other.m_multipleChoiceShape)
        m_multipleChoiceShape = new MShape(*other.m_multipleChoiceShape);
    m_specialAnswer = other.m_specialAnswer;
    m_stillShowAnswer = other.m_stillShowAnswer;
    m_statement = other.m_statement;
    for (int i = 0; i < kChoiceCount; ++i)
        m_choices[i] = other.m_choices[i];
    m_answerIndex = other.m_answerIndex;
}

void MExpQuestion::resetChoices()
{
    for (MMathList& choice : m_choices)
        choice = integerZero();
    m_answerIndex = 0;
    m_layoutValid = 0;
}

// ---- Content ----

void MExpQuestion::setStatement(const MMathList& statement)
{
    m_statement = statement;
    m_layoutValid = 0;
}

void MExpQuestion::setStatement(MMathList&& statement)
{
    storeTaken(m_statement, std::move(statement));
    m_layoutValid = 0;
}

int MExpQuestion::getChoice(int index, MMathList& out) const
{
    // As unsigned, -1 becomes 4294967295, so one comparison refuses both negative and too large
    // indexes; out is then left as it was.
    if (unsigned(index) >= unsigned(kChoiceCount))
        return 0;
    out = m_choices[index];
    return 1;
}

// A repeat is refused, for example slot 2 equal to slot 0 or 1. Slots from index on are not looked
// at: they start as the number 0, and comparing with them would refuse a genuine 0.
bool MExpQuestion::acceptsChoice(int index, const MMathList& choice) const
{
    if (unsigned(index) >= unsigned(kChoiceCount))
        return false;
    // Only the positions already filled are compared: generators fill them in order.
    for (int i = 0; i < index; ++i) {
        if (m_choices[i] == choice)
            return false;
    }
    return true;
}

// Runs after the slot is written. A zero isAnswer leaves the earlier answer index in place.
// Storing the last slot starts the page fit, so that slot has to be stored last for the fit to
// work on the complete choices.
void MExpQuestion::choiceStored(int index, int isAnswer)
{
    if (isAnswer)
        m_answerIndex = index;
    if (index == kChoiceCount - 1)
        fitChoicesToPage();
    m_layoutValid = 0;
}

// Returns 0 and changes nothing when the index or the content is refused, so a caller has to check
// the result before moving on to the next slot.
int MExpQuestion::setChoice(int index, const MMathList& choice, int isAnswer)
{
    if (!acceptsChoice(index, choice))
        return 0;
    m_choices[index] = choice;
    choiceStored(index, isAnswer);
    return 1;
}

// A moved list keeps its items and any measurement cached in them, as a copy does.
int MExpQuestion::setChoice(int index, MMathList&& choice, int isAnswer)
{
    // The check comes before the move, so a refused list is still whole in the caller's hands.
    if (!acceptsChoice(index, choice))
        return 0;
    storeTaken(m_choices[index], std::move(choice));
    choiceStored(index, isAnswer);
    return 1;
}

int MExpQuestion::setChoice(int index, const MMathObject& item, int isAnswer)
{
    // The temporary list selects the moving overload.
    return setChoice(index, MMathList(item), isAnswer);
}

// Figures and the special answer change the drawing as choices do, so they drop the cached size
// too.
void MExpQuestion::setSpecialAnswer(const MMathList& answer)
{
    m_specialAnswer = answer;
    m_layoutValid = 0;
}

void MExpQuestion::setWorkShape(const MShape& shape)
{
    // The copy is made before the old shape is deleted, so passing the question's own work shape
    // works.
    replaceOwned(m_workShape, new MShape(shape));
    m_layoutValid = 0;
}

void MExpQuestion::setAnswerShape(const MShape& shape)
{
    replaceOwned(m_answerShape, new MShape(shape));
    m_layoutValid = 0;
}

void MExpQuestion::takeWorkShape(MShape* shape)
{
    // Ownership passes to the question here; the caller must not delete the shape, and null
    // removes the present one.
    replaceOwned(m_workShape, shape);
    m_layoutValid = 0;
}

void MExpQuestion::takeAnswerShape(MShape* shape)
{
    replaceOwned(m_answerShape, shape);
    m_layoutValid = 0;
}

void MExpQuestion::takeMultipleChoiceShape(MShape* shape)
{
    replaceOwned(m_multipleChoiceShape, shape);
    m_layoutValid = 0;
}

void MExpQuestion::setAlwaysShowWorkShape(int show)
{
    m_alwaysShowWorkShape = show;
    m_layoutValid = 0;
}

int MExpQuestion::shownChoiceCount() const
{
    // Keeps loops over the slots in bounds whatever m_numChoices holds: 7 gives 5, and -1 gives 0.
    return qBound(0, int(m_numChoices), int(kChoiceCount));
}

bool MExpQuestion::answerIndexIsValid() const
{
    return unsigned(m_answerIndex) < unsigned(kChoiceCount);
}

MMathList MExpQuestion::noneOfTheseList()
{
    return MMathList(MMathObject("None of these"));
}

MMathList MExpQuestion::shownContent(int position) const
{
    // Tested before the stored slot, because the none-of-these position hides whatever m_choices
    // holds there.
    if (position == m_noneOfTheseIndex)
        return noneOfTheseList();
    if (unsigned(position) >= unsigned(kChoiceCount))
        return MMathList();
    return m_choices[position];
}

void MExpQuestion::exchangeChoices(int a, int b)
{
    if (a == b)
        return;
    // Neither index is checked, so callers must pass slots in range. Contents move first, then
    // both positions follow. With a = 1, b = 3 and the answer in 1, the answer index becomes 3;
    // without the else, the second test would turn it back to 1.
    std::swap(m_choices[a], m_choices[b]);
    if (m_answerIndex == a)
        m_answerIndex = b;
    else if (m_answerIndex == b)
        m_answerIndex = a;
    if (m_noneOfTheseIndex == a)
        m_noneOfTheseIndex = b;
    else if (m_noneOfTheseIndex == b)
        m_noneOfTheseIndex = a;
}

namespace {

int firstItemOfKind(const MMathList& list, int kind)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == kind)
            return i;
    }
    return -1;
}

} // namespace

int MExpQuestion::answerGraphItem() const
{
    // The result -1 means either no valid answer index or no graph in the answer; answerHasGraph
    // treats both alike.
    return answerIndexIsValid() ? firstItemOfKind(m_choices[m_answerIndex], kGraphKind) : -1;
}

int MExpQuestion::answerNumberLineItem() const
{
    return answerIndexIsValid() ? firstItemOfKind(m_choices[m_answerIndex], kLineGraphKind) : -1;
}

bool MExpQuestion::answerHasGraph() const
{
    return answerGraphItem() >= 0;
}

bool MExpQuestion::answerHasNumberLine() const
{
    return answerNumberLineItem() >= 0;
}

// ---- Editing by hand ----
//
// A lone vertical list (a statement broken into lines) writes "<V>" mark-up that reads back, so
// it counts as editable text.

bool MExpQuestion::isManuallyEditable() const
{
    // The answer graph, answer shape and multiple-choice shape do not block editing. The choice
    // loop below tests every slot, including those not shown.
    if (m_questionGraph || m_numberLine || m_workShape)
        return false;
    if (!m_statement.hasInputText(true))
        return false;
    for (const MMathList& choice : m_choices) {
        if (!choice.hasInputText(true))
            return false;
    }
    return true;
}

CString MExpQuestion::statementEditText() const
{
    if (!m_statement.hasInputText(true))
        return CString("This question can not be manually edited.");
    return m_statement.inputText();
}

CString MExpQuestion::choiceEditText(int index) const
{
    if (unsigned(index) >= unsigned(kChoiceCount))
        return CString("Internal error 75");
    // Tested before the count, so a slot at or past m_maxChoices gives the refusal text when it
    // has no input form and an empty string otherwise.
    if (!m_choices[index].hasInputText(true))
        return CString("This choice can not be manually edited.");
    if (index < m_maxChoices)
        return m_choices[index].inputText();
    return CString();
}

// ---- Choice counts and shuffling ----

int MExpQuestion::setNumChoices(int n)
{
    if (!MQuestion::setNumChoices(n))
        return 0;
    // m_numChoices is read only after the base call has accepted n. With the answer in slot 0 and
    // k = 2, the contents of 0 and 2 trade places and the answer index becomes 2.
    const int k = randomInt(0, m_numChoices - 1);
    if (answerIndexIsValid())
        std::swap(m_choices[k], m_choices[m_answerIndex]);
    m_answerIndex = k;
    return 1;
}

void MExpQuestion::scrambleChoices(int answerMayStay)
{
    const int entryAnswer = m_answerIndex;
    const int n = shownChoiceCount();
    // The answer must move only when the scramble preference is on, the caller did not let it
    // stay, and it is one of at least two shown choices. A single choice has nowhere to go, and
    // the rounds never touch an answer outside the shown slots, so waiting for either to move
    // would be pointless.
    const bool mustMove = MPreferenceValues::current().scramble && !answerMayStay && n >= 2 &&
                          unsigned(entryAnswer) < unsigned(n);
    // The choices are shuffled at least once even with the preference off; it only decides whether
    // the answer must leave its place.
    for (int round = 0; round < kMaxScrambleRounds; ++round) {
        // With n = 4, step 0 draws from slots 0 to 3, step 1 from 1 to 3 and step 2 from 2 to 3,
        // so each order is equally likely when the draws are even.
        for (int i = 0; i + 1 < n; ++i)
            exchangeChoices(i, i + threadRand() % (n - i));
        if (!mustMove || m_answerIndex != entryAnswer)
            break;
    }
    // Only reached when every round happened to leave the answer in place.
    if (mustMove && m_answerIndex == entryAnswer)
        exchangeChoices(entryAnswer, (entryAnswer + 1) % n);
    m_layoutValid = 0;
}

// The leading :: is needed for the shapes: inside the class the plain name finds this member,
// which takes no argument, and hides the free function. The three graph members are not visited.
void MExpQuestion::leaveOutCoveredTickNumbers()
{
    ::leaveOutCoveredTickNumbersIn(m_statement);
    for (MMathList& choice : m_choices)
        ::leaveOutCoveredTickNumbersIn(choice);
    ::leaveOutCoveredTickNumbersIn(m_specialAnswer);
    for (MShape* shape : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (shape)
            ::leaveOutCoveredTickNumbers(*shape);
    }
    m_layoutValid = 0;
}

// ---- Content tests ----

void MExpQuestion::invalidateLayout()
{
    // Lists and labels can cache their own measurements, so clearing the question's own layout
    // flag would not be enough.
    m_statement.invalidateCache(1);
    for (MMathList& choice : m_choices)
        choice.invalidateCache(1);
    m_specialAnswer.invalidateCache(1);
    for (MShape* shape : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (shape)
            forEachLabel(*shape, [](MLabel& label) { label.invalidateCache(); });
    }
    MQuestion::invalidateLayout();
}

bool MExpQuestion::hasInvalidPart() const
{
    if (m_statement.hasInvalidPart() || m_specialAnswer.hasInvalidPart())
        return true;
    for (const MMathList& choice : m_choices) {
        if (choice.hasInvalidPart())
            return true;
    }
    for (const MShape* shape : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (anyLabel(shape, [](const MLabel& label) { return label.hasInvalidContent(); }))
            return true;
    }
    return false;
}

bool MExpQuestion::containsKind(int kind) const
{
    if (m_statement.containsKind(kind) || m_specialAnswer.containsKind(kind))
        return true;
    for (const MMathList& choice : m_choices) {
        if (choice.containsKind(kind))
            return true;
    }
    // Labels inside figures hold lists too, so the figures are searched along with the statement
    // and the choices. The three graph members are not part of the test.
    for (const MShape* shape : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (anyLabel(shape,
                     [kind](const MLabel& label) { return label.content().containsKind(kind); }))
            return true;
    }
    return false;
}

bool MExpQuestion::containsSimpleFigure() const
{
    if (listHoldsSimplePrimitive(m_statement) || listHoldsSimplePrimitive(m_specialAnswer))
        return true;
    for (const MMathList& choice : m_choices) {
        if (listHoldsSimplePrimitive(choice))
            return true;
    }
    // Only elements placed in the shapes count here; label contents are not searched, unlike in
    // containsKind.
    for (const MShape* shape : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (shape && shapeHoldsSimplePrimitive(*shape))
            return true;
    }
    return false;
}

// ---- Saving ----
//
// After the base part:
//   int32 version 4
//   statement, choices 0..4 (math list form each)
//   int32 answerIndex
//   questionGraph, numberLine, answerGraph: int32 1 + the graph in place, or int32 0
//   workShape: int32 1 + MShape part + int32 alwaysShowWorkShape, or int32 0     (version 2 on)
//   answerShape: int32 1 + MShape part, or int32 0                               (version 2 on)
//   multipleChoiceShape as answerShape, then specialAnswer (math list)           (version 3 on)
//   int32 stillShowAnswer                                                        (version 4)
// A derived figure is written as its MShape part only, so it loads as a plain MShape.

void MExpQuestion::serialize(CArchive& ar)
{
    MQuestion::serialize(ar);
    if (ar.isStoring()) {
        ar << kContentVersion;
        m_statement.serialize(ar);
        for (MMathList& choice : m_choices)
            choice.serialize(ar);
        ar << m_answerIndex;
        storeGraph(ar, m_questionGraph);
        storeGraph(ar, m_numberLine);
        storeGraph(ar, m_answerGraph);
        storeShape(ar, m_workShape);
        // Written only with a shape, and the reader takes it only after a shape that is present;
        // writing it every time would shift everything after it.
        if (m_workShape)
            ar << m_alwaysShowWorkShape;
        storeShape(ar, m_answerShape);
        storeShape(ar, m_multipleChoiceShape);
        m_specialAnswer.serialize(ar);
        ar << m_stillShowAnswer;
        return;
    }

    qint32 version = 0;
    ar >> version;
    // Refused before this class's content is reset, though the base part has already been loaded
    // by then.
    if (version > kContentVersion)
        throwLoadingFutureVersion();
    // Clears old figures and sets the defaults. A version 2 record ends after the answer shape, so
    // the multiple-choice shape stays null, the special answer empty and the still-show flag 0.
    resetContent();
    m_statement.serialize(ar);
    for (MMathList& choice : m_choices)
        choice.serialize(ar);
    ar >> m_answerIndex;
    // The saved form names no class, so the position decides it: MGraph, then MLineGraph, then
    // MGraph again.
    m_questionGraph = loadGraph(ar, "MGraph");
    m_numberLine = loadGraph(ar, "MLineGraph");
    m_answerGraph = loadGraph(ar, "MGraph");
    if (version >= 2) {
        qint32 present = 0;
        ar >> present;
        if (present) {
            m_workShape = loadShape(ar);
            ar >> m_alwaysShowWorkShape;
        }
        ar >> present;
        if (present)
            m_answerShape = loadShape(ar);
    }
    if (version >= 3) {
        qint32 present = 0;
        ar >> present;
        if (present)
            m_multipleChoiceShape = loadShape(ar);
        m_specialAnswer.serialize(ar);
    }
    if (version >= 4)
        ar >> m_stillShowAnswer;
    m_layoutValid = 0;
}
