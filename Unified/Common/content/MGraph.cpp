// Graphs in text: features, answer colours, equality and the archive form.
//
//   int32 schema 2, int32 xMin, xMax, yMin, yMax, double height, double width, int32 show grid,
//   int32 show labels, then the functions, vertical lines and points, each as a counted list of
//   tagged objects (CObList form), then int32 answer flag, int32 shade colour.
//
// Schema 1 files end after the lists: they load with the answer flag clear and the default shade,
// which is why the two fields come last and under a new schema.
#include "MGraph.h"

#include "CArchive.h"
#include "MEquation.h"
#include "MException.h"
#include "MGraphFeature.h"
#include "MLinearEquation.h"

#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MGraph, "CObject", 1)

namespace {

constexpr qint32 kSchema = 2;
constexpr qint32 kFirstSchemaWithAnswer = 2;

constexpr int kAnswerShade = 0xC8C8FF;
constexpr int kAnswerFunction = 0x0A0AFF;
constexpr int kAnswerVerticalLine = 0x0505F0;
constexpr int kAnswerPoint = 0x0000FF;

template <class T> T* featureOf(void* item)
{
    return static_cast<T*>(static_cast<CObject*>(item));
}

void deleteAll(CObList& list)
{
    while (!list.isEmpty())
        delete static_cast<CObject*>(list.takeFirst());
}

template <class T> void appendCopies(CObList& list, const CObList& from)
{
    CObList::Position position = from.headPosition();
    while (position)
        list.append(new T(*featureOf<const T>(from.next(position))));
}

template <class T> void recolour(CObList& list, int colour)
{
    CObList::Position position = list.headPosition();
    while (position)
        featureOf<T>(list.next(position))->setColour(colour);
}

// Every feature of one list has an equal one somewhere in the other list, and the counts agree.
template <class T> bool sameFeatures(const CObList& mine, const CObList& theirs)
{
    if (mine.count() != theirs.count())
        return false;
    CObList::Position position = mine.headPosition();
    while (position) {
        const T* feature = featureOf<const T>(mine.next(position));
        bool found = false;
        CObList::Position other = theirs.headPosition();
        while (other && !found)
            found = feature->isEqual(*featureOf<const T>(theirs.next(other)));
        if (!found)
            return false;
    }
    return true;
}

// A counted list of new objects of exactly the class T. A reference to an object read earlier
// would hand out a feature owned elsewhere, so it is refused like a foreign class. The features
// are held here until all are read, so a damaged list adds none.
template <class T> void readFeatures(CArchive& ar, CObList& list)
{
    const quint32 count = ar.readItemCount();
    std::vector<std::unique_ptr<T>> loaded;
    for (quint32 i = 0; i < count; ++i) {
        int schema = 0;
        quint32 tag = 0;
        const CRuntimeClass* record = ar.readClass(&T::classRecord, &schema, &tag);
        if (!record)
            MArchiveBadIndex().raise();
        if (record != &T::classRecord)
            MArchiveUnknownClass().raise();
        auto feature = std::make_unique<T>();
        ar.addToObjectMap(feature.get(), false);
        feature->serialize(ar);
        loaded.push_back(std::move(feature));
    }
    for (std::unique_ptr<T>& feature : loaded)
        list.append(feature.release());
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(int xMin, int xMax, int yMin, int yMax, double height, double width)
    : m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax), m_height(height), m_width(width)
{
}

MGraph::MGraph(const MGraph& other)
    : CObject(), MPrintable(), m_xMin(other.m_xMin), m_xMax(other.m_xMax), m_yMin(other.m_yMin),
      m_yMax(other.m_yMax), m_height(other.m_height), m_width(other.m_width),
      m_showGrid(other.m_showGrid), m_showLabels(other.m_showLabels), m_answer(other.m_answer)
{
    copyFeatures(other);
}

MGraph& MGraph::operator=(const MGraph& other)
{
    if (this == &other)
        return *this;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_height = other.m_height;
    m_width = other.m_width;
    m_showGrid = other.m_showGrid;
    m_showLabels = other.m_showLabels;
    m_answer = other.m_answer;
    copyFeatures(other);
    return *this;
}

MGraph::~MGraph()
{
    clearFeatures();
}

void MGraph::copyFeatures(const MGraph& other)
{
    if (this == &other)
        return;
    clearFeatures();
    m_shadeColour = other.m_shadeColour;
    appendCopies<MGraphFunction>(m_functions, other.m_functions);
    appendCopies<MVerticalLine>(m_verticalLines, other.m_verticalLines);
    appendCopies<MGraphPoint>(m_points, other.m_points);
}

void MGraph::clearFeatures()
{
    deleteAll(m_functions);
    deleteAll(m_verticalLines);
    deleteAll(m_points);
}

void MGraph::addFunction(const MGraphFunction& function)
{
    m_functions.append(new MGraphFunction(function));
}

void MGraph::addVerticalLine(const MVerticalLine& line)
{
    m_verticalLines.append(new MVerticalLine(line));
}

void MGraph::addPoint(const MGraphPoint& point)
{
    m_points.append(new MGraphPoint(point));
}

void MGraph::addLinearEquation(const MLinearEquation& equation)
{
    const int colour = 0xD20000;
    const int width = 25;
    if (equation.b() != 0) {
        const MExpression rightSide = equation.toSlopeInterceptEquation().rightSide();
        addFunction(MGraphFunction(rightSide, colour, width, MGraphFeature::kSolid,
                                   MGraphFeature::RelationNone));
    } else if (equation.a() != 0) {
        addVerticalLine(MVerticalLine(double(equation.c()) / equation.a(), colour, width,
                                      MGraphFeature::kSolid, MGraphFeature::RelationNone));
    }
}

void MGraph::markAsAnswer(int on)
{
    const bool turnsOn = on != 0 && m_answer == 0;
    m_answer = on;
    if (turnsOn)
        applyAnswerColours();
}

void MGraph::applyAnswerColours()
{
    m_shadeColour = kAnswerShade;
    recolour<MGraphFunction>(m_functions, kAnswerFunction);
    recolour<MVerticalLine>(m_verticalLines, kAnswerVerticalLine);
    recolour<MGraphPoint>(m_points, kAnswerPoint);
}

bool MGraph::operator==(const MGraph& other) const
{
    return sameFeatures<MGraphFunction>(m_functions, other.m_functions) &&
           sameFeatures<MVerticalLine>(m_verticalLines, other.m_verticalLines) &&
           sameFeatures<MGraphPoint>(m_points, other.m_points);
}

void MGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_xMin << m_xMax << m_yMin << m_yMax << m_height << m_width << m_showGrid
           << m_showLabels;
        m_functions.serialize(ar);
        m_verticalLines.serialize(ar);
        m_points.serialize(ar);
        ar << m_answer << m_shadeColour;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    ar >> m_xMin >> m_xMax >> m_yMin >> m_yMax >> m_height >> m_width >> m_showGrid >> m_showLabels;
    // Loaded features are appended to any the graph already has.
    readFeatures<MGraphFunction>(ar, m_functions);
    readFeatures<MVerticalLine>(ar, m_verticalLines);
    readFeatures<MGraphPoint>(ar, m_points);
    if (schema >= kFirstSchemaWithAnswer) {
        ar >> m_answer >> m_shadeColour;
    } else {
        m_answer = 0;
        m_shadeColour = 0xDCDCDC;
    }
}
