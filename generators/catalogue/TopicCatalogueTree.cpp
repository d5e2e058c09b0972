/*
 * Turns a fixed table of chapters and topics into the rows of a list widget. buildChapterTree
 * walks the table in order, translates each title through the local tr, and passes headings and
 * blank separators to makeTopicRow and topics to makeIndentedTopicRow. makeTopicRow resolves the
 * class name to a runtime record and stores that pointer in the row, so code holding a row reaches
 * the class without its title. The rows and the optional list of class names grow in step, which
 * makes position the link between them. No state is kept between calls.
 */
#include "TopicCatalogue.h"

#include "CRuntimeClass.h"

#include <QCoreApplication>
#include <QFont>
#include <QListWidgetItem>
#include <QVariant>

namespace {

// A chapter heading has no class; every other entry is a topic of the chapter above it.
struct TreeEntry
{
    // Resolved by name only when the rows are built, so a misspelled class still compiles; if the
    // lookup finds nothing, the topic merely becomes an italic row with no record. Null is what
    // marks a heading.
    const char* className;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction and leaves the
    // literal as it is, so the table can be static data while the translation waits until the rows
    // are built.
    const char* title;
};

// Titles repeat between chapters ("Angles", "Angle bisectors", "Circles"); rows are told apart
// by position and class, never by title.
const TreeEntry kChapterTree[] = {
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Review of Algebra")},
    {"MMultiStepEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Multi-step equations")},
    {"MSimplifyRadicalGenerator", QT_TRANSLATE_NOOP("MainWindow", "Simplifying square roots")},
    {"MAddRadicalsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting square roots")},
    {"MMultiplyRadicalsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Multiplying square roots")},
    {"MDivideRadicalsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Dividing square roots")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Basics of Geometry")},
    {"MMeasuringLengthGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Line segments and their measures")},
    {"MSegmentAdditionGenerator", QT_TRANSLATE_NOOP("MainWindow", "Segment Addition Postulate")},
    {"MAngleMeasureGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angles and their measures")},
    {"MClassifyAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Classifying angles")},
    {"MNamingAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Basic angle terminology")},
    {"MAngleAdditionGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angle Addition Postulate")},
    {"MAngleRelationshipsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angle relationships")},
    {"MGeometricDiagramsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Geometric diagrams and notation")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Parallel Lines and the Coordinate Plane")},
    {"MParallelLinesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Parallel lines and transversals")},
    {"MPlottingPointsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Points of the coordinate plane")},
    {"MMidpointGenerator", QT_TRANSLATE_NOOP("MainWindow", "The Midpoint Formula")},
    {"MDistanceGenerator", QT_TRANSLATE_NOOP("MainWindow", "The Distance Formula")},
    {"MSlopeGenerator", QT_TRANSLATE_NOOP("MainWindow", "Slope and lines")},
    {"MGraphLineGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphing linear equations")},
    {"MLinearEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Writing linear equations")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Congruent Triangles")},
    {"MClassifyingTrianglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Classifying triangles")},
    {"MTriangleAngleSumGenerator", QT_TRANSLATE_NOOP("MainWindow", "Triangle angle sum")},
    {"MExteriorAngleTheoremGenerator", QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem")},
    {"MCongruenceAndTrianglesGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Triangles and congruence")},
    {"MTriangleCongruenceGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Proving triangles congruent")},
    {"MIsoscelesEquilateralTrianglesGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral triangles")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Properties of Triangles")},
    {"MMidsegmentTriangleGenerator", QT_TRANSLATE_NOOP("MainWindow", "Midsegment")},
    {"MTriangleAngleBisectorsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors")},
    {"MTriangleMediansGenerator", QT_TRANSLATE_NOOP("MainWindow", "Medians")},
    {"MTriangleCentroidGenerator", QT_TRANSLATE_NOOP("MainWindow", "Centroid")},
    {"MTriangleInequalityGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem")},
    {"MInequalitiesOneTriangleGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Inequalities in one triangle")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals and Polygons")},
    {"MIdentifyQuadrilateralsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Classifying")},
    {"MQuadrilateralAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angles")},
    {"MPropertiesParallelogramsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Parallelograms")},
    {"MTrapezoidsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Trapezoids")},
    {"MSimpleAreasGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Area of triangles and quadrilaterals")},
    {"MPolygonBasicsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Polygon basics")},
    {"MAreaRegularPolygonsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Area of regular polygons")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Similarity")},
    {"MProportionsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Solving proportions")},
    {"MSimilarPolygonsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Similar polygons")},
    {"MSimilarTrianglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Similar triangles")},
    {"MRightTriangleSimilarityGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Similar right triangles")},
    {"MProportionalPartsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Proportional parts in triangles and parallel lines")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Right Triangles")},
    {"MPythagoreanTheoremGenerator", QT_TRANSLATE_NOOP("MainWindow", "The Pythagorean Theorem")},
    {"MMultistepPythagoreanGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Multi-step Pythagorean Theorem problems")},
    {"MSpecialTrianglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Special right triangles")},
    {"MMultistepSpecialRightTrianglesGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Multi-step special right triangle problems")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Trigonometry")},
    {"MFindTrigRatiosGenerator", QT_TRANSLATE_NOOP("MainWindow", "Finding trig. ratios")},
    {"MInverseTrigGenerator", QT_TRANSLATE_NOOP("MainWindow", "Finding angle measures")},
    {"MFindSideTrigGenerator", QT_TRANSLATE_NOOP("MainWindow", "Solving right triangles")},
    {"MMultistepTrigProblemsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Multi-step trig. problems")},
    {"MTrigonometryAreaGenerator", QT_TRANSLATE_NOOP("MainWindow", "Trigonometry and area")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Surface Area and Volume")},
    {"MSolidsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Solid figures: identifying, volume, and area")},
    {"MNetsOfSolidsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Nets of solids")},
    {"MSimilarSolidsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Similar solids")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Circles")},
    {"MNameArcsCentralAnglesGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Naming arcs and central angles")},
    {"MArcsCentralAnglesGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Measures of arcs and central angles")},
    {"MArcsChordsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Arcs and chords")},
    {"MCirclesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Circumference and area")},
    {"MArcSectorGenerator", QT_TRANSLATE_NOOP("MainWindow", "Arc length and sector area")},
    {"MInscribedAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles")},
    {"MTangentsToCircleGenerator", QT_TRANSLATE_NOOP("MainWindow", "Tangents")},
    {"MSecantTangentAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Secant and tangent angles")},
    {"MCircleSegmentsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Segment measures")},
    {"MPropertiesCircleGenerator", QT_TRANSLATE_NOOP("MainWindow", "Using equations of circles")},
    {"MEquationsCircleGenerator", QT_TRANSLATE_NOOP("MainWindow", "Writing equations of circles")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Transformations")},
    {"MTransformationsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Translations, rotations, reflections, and dilations")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Probability and Statistics")},
    {"MProbabilitySampleSpaceWordProblemsGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow", "Sample spaces and the Fundamental Counting Principle")},
    {"MProbabilityIndependenceWordProblemsGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow",
                       "Probability of independent and dependent events, word problems")},
    {"MProbabilityIndependentDependentGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow", "Probability of independent and dependent events")},
    {"MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow", "Probability of mutually exclusive events, word problems")},
    {"MProbabilityMutuallyExclusiveGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow", "Probability of mutually exclusive events")},
    {"MPermutationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Permutations")},
    {"MCombinationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Combinations")},
    {"MCombinatoricsWordProblemsGenerator",
     QT_TRANSLATE_NOOP("MainWindow", "Permutations vs combinations")},
    {"MCombinatoricsProbabilityGeneratorVYT",
     QT_TRANSLATE_NOOP("MainWindow", "Probability with permutations and combinations")},
    {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Constructions")},
    {"MConstructLineSegmentsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Line segments")},
    {"MConstructPerpBisectorGenerator", QT_TRANSLATE_NOOP("MainWindow", "Perpendicular segments")},
    {"MConstructAnglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angles")},
    {"MConstructTrianglesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Triangles")},
    {"MConstructMediansGenerator", QT_TRANSLATE_NOOP("MainWindow", "Medians of a triangle")},
    {"MConstructAltitudesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Altitudes of a triangle")},
    {"MConstructAngleBisectorGenerator", QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors")},
    {"MConstructCirclesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Circles")},
};

// Looks up a marked title at the time of the call. The context must be the same "MainWindow" that
// the table's macros use, or the lookup misses; a title without a translation comes back as its
// source text. Rows keep the resulting string, so a later language change reaches them only if
// they are built again.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// Builds one row and returns it without a parent list: the caller owns it until it is inserted
// into a QListWidget. The item flags stay at their defaults, so a heading or separator is not
// disabled here, and code that acts on a row must expect a null record.
QListWidgetItem* makeTopicRow(const QString& text, const CString& className)
{
    // An empty name skips the lookup. Null therefore has two sources, a row meant to have no class
    // and a topic whose name was not found, and the rest of this function treats both alike.
    CRuntimeClass* record = className.isEmpty() ? nullptr : findRuntimeClass(className);
    auto* row = new QListWidgetItem(text);
    // Stored explicitly as void*, so it has to be read back with value<void*>() and then cast to
    // CRuntimeClass*. The row only points at the record and does not delete it.
    row->setData(Qt::UserRole, QVariant::fromValue<void*>(record));
    // Trimming drops the indentation that makeIndentedTopicRow puts in front: "   Medians" is
    // shown in the list, "Medians" in the tooltip.
    row->setToolTip(text.trimmed());
    // Italics follow the missing record, not the chapter level. An indented row in italics is thus
    // a topic whose class could not be found; on a blank separator the font has no visible effect.
    if (!record) {
        // font() returns a copy, so the change counts only once setFont puts it back.
        QFont font = row->font();
        font.setItalic(true);
        row->setFont(font);
    }
    return row;
}

// Marks a topic as belonging to the heading above it purely by its text; the list itself stays
// flat. The row's text therefore differs from the title by the leading spaces, which matters to
// any comparison of the two.
QListWidgetItem* makeIndentedTopicRow(const QString& title, const CString& className)
{
    return makeTopicRow(QStringLiteral("   ") + title, className);
}

// Appends to chapterRows without clearing it, and to classNames too unless that is null. For an
// index to mean the same entry in both lists, they must have equal lengths on entry. With both
// empty, the first chapter fills indexes 0 to 5 (heading and five topics), 6 is the blank
// separator, 7 the heading "Basics of Geometry" and 8 its first topic, MMeasuringLengthGenerator.
// The caller takes over the new rows.
void buildChapterTree(QList<QListWidgetItem*>& chapterRows, QList<CString>* classNames)
{
    // True until the first heading has been handled, so that the list does not open with a blank
    // row.
    bool first = true;
    for (const TreeEntry& entry : kChapterTree) {
        // The conversion keeps a heading's null pointer out of the CString constructor. The test
        // below still uses the table's own pointer to tell a heading from a topic.
        const CString className(entry.className ? entry.className : "");
        if (!entry.className) {
            // The separator belongs to the heading that follows it, so it goes in before that
            // heading and none trails the last chapter.
            if (!first) {
                chapterRows.append(makeTopicRow(QString(), CString()));
                // The separator needs its own entry here as well. Without it, the names after the
                // first chapter would slip by one, and row 8 would be paired with the name of the
                // topic in row 9.
                if (classNames)
                    classNames->append(CString());
            }
            // Cleared only after the separator test above; clearing it earlier would put a blank
            // row before the first chapter.
            first = false;
            chapterRows.append(makeTopicRow(tr(entry.title), className));
        } else {
            chapterRows.append(makeIndentedTopicRow(tr(entry.title), className));
        }
        // Shared by both branches, so headings add an entry just as topics do and the two lists
        // stay aligned.
        if (classNames)
            classNames->append(className);
    }
}
