/*
 * Checks the topic catalogue in its two displayed forms, the chapter tree and the keyword index,
 * against tables of expected rows written out here. The row builders fill a list of widget items
 * and a parallel list of class names, and one shared helper compares them with a table line by
 * line, looking up each named class to learn whether its row should carry a record. Further tests
 * work below the rows: one sorts the raw keyword objects, one compares pairs of titles under
 * several default locales. The last test joins the class names of both lists and holds them
 * against the lists of built classes, so a new generator class has to be entered there and in the
 * catalogue together.
 */
#include "TopicCatalogue.h"
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MIndexKeyword.h"

#include <QFont>
#include <QListWidgetItem>
#include <QLocale>
#include <QMetaType>
#include <QSet>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One expected line of either list. Both tables use the same form, so one comparison serves the
// tree and the index; the order of the entries in a table is the order the rows must have.
struct Row
{
    // The text exactly as the row shows it, including the three leading blanks of an indented row.
    // The blanks carry meaning: the tests tell a topic or sub-entry from a heading or keyword by
    // the first character. An empty text stands for a blank row between chapters.
    const char* text;
    // The generator class the row stands for, or "" when it has none. It must not be null, because
    // expectRows reads its first character to decide whether to look the class up. The same class
    // may stand on several rows: "Linear pair" and "Supplementary" both name
    // MLinearPairAnglesGenerator.
    const char* className;
};

// The chapter tree as shown: headings, three-blank topic rows, blank rows between chapters.
const Row kChapterTreeRows[] = {
    {"Review of Algebra", ""},
    {"   Multi-step equations", "MMultiStepEquationsGenerator"},
    {"   Simplifying square roots", "MSimplifyRadicalGenerator"},
    {"   Adding and subtracting square roots", "MAddRadicalsGenerator"},
    {"   Multiplying square roots", "MMultiplyRadicalsGenerator"},
    {"   Dividing square roots", "MDivideRadicalsGenerator"},
    {"", ""},
    {"Basics of Geometry", ""},
    {"   Line segments and their measures", "MMeasuringLengthGenerator"},
    {"   Segment Addition Postulate", "MSegmentAdditionGenerator"},
    {"   Angles and their measures", "MAngleMeasureGenerator"},
    {"   Classifying angles", "MClassifyAnglesGenerator"},
    {"   Basic angle terminology", "MNamingAnglesGenerator"},
    {"   Angle Addition Postulate", "MAngleAdditionGenerator"},
    {"   Angle relationships", "MAngleRelationshipsGenerator"},
    {"   Geometric diagrams and notation", "MGeometricDiagramsGenerator"},
    {"", ""},
    {"Parallel Lines and the Coordinate Plane", ""},
    {"   Parallel lines and transversals", "MParallelLinesGenerator"},
    {"   Points of the coordinate plane", "MPlottingPointsGenerator"},
    {"   The Midpoint Formula", "MMidpointGenerator"},
    {"   The Distance Formula", "MDistanceGenerator"},
    {"   Slope and lines", "MSlopeGenerator"},
    {"   Graphing linear equations", "MGraphLineGenerator"},
    {"   Writing linear equations", "MLinearEquationsGenerator"},
    {"", ""},
    {"Congruent Triangles", ""},
    {"   Classifying triangles", "MClassifyingTrianglesGenerator"},
    {"   Triangle angle sum", "MTriangleAngleSumGenerator"},
    {"   Exterior Angle Theorem", "MExteriorAngleTheoremGenerator"},
    {"   Triangles and congruence", "MCongruenceAndTrianglesGenerator"},
    {"   Proving triangles congruent", "MTriangleCongruenceGenerator"},
    {"   Isosceles and equilateral triangles", "MIsoscelesEquilateralTrianglesGenerator"},
    {"", ""},
    {"Properties of Triangles", ""},
    {"   Midsegment", "MMidsegmentTriangleGenerator"},
    {"   Angle bisectors", "MTriangleAngleBisectorsGenerator"},
    {"   Medians", "MTriangleMediansGenerator"},
    {"   Centroid", "MTriangleCentroidGenerator"},
    {"   Triangle Inequality Theorem", "MTriangleInequalityGenerator"},
    {"   Inequalities in one triangle", "MInequalitiesOneTriangleGenerator"},
    {"", ""},
    {"Quadrilaterals and Polygons", ""},
    {"   Classifying", "MIdentifyQuadrilateralsGenerator"},
    {"   Angles", "MQuadrilateralAnglesGenerator"},
    {"   Parallelograms", "MPropertiesParallelogramsGenerator"},
    {"   Trapezoids", "MTrapezoidsGenerator"},
    {"   Area of triangles and quadrilaterals", "MSimpleAreasGenerator"},
    {"   Polygon basics", "MPolygonBasicsGenerator"},
    {"   Area of regular polygons", "MAreaRegularPolygonsGenerator"},
    {"", ""},
    {"Similarity", ""},
    {"   Solving proportions", "MProportionsGenerator"},
    {"   Similar polygons", "MSimilarPolygonsGenerator"},
    {"   Similar triangles", "MSimilarTrianglesGenerator"},
    {"   Similar right triangles", "MRightTriangleSimilarityGenerator"},
    {"   Proportional parts in triangles and parallel lines", "MProportionalPartsGenerator"},
    {"", ""},
    {"Right Triangles", ""},
    {"   The Pythagorean Theorem", "MPythagoreanTheoremGenerator"},
    {"   Multi-step Pythagorean Theorem problems", "MMultistepPythagoreanGenerator"},
    {"   Special right triangles", "MSpecialTrianglesGenerator"},
    {"   Multi-step special right triangle problems", "MMultistepSpecialRightTrianglesGenerator"},
    {"", ""},
    {"Trigonometry", ""},
    {"   Finding trig. ratios", "MFindTrigRatiosGenerator"},
    {"   Finding angle measures", "MInverseTrigGenerator"},
    {"   Solving right triangles", "MFindSideTrigGenerator"},
    {"   Multi-step trig. problems", "MMultistepTrigProblemsGenerator"},
    {"   Trigonometry and area", "MTrigonometryAreaGenerator"},
    {"", ""},
    {"Surface Area and Volume", ""},
    {"   Solid figures: identifying, volume, and area", "MSolidsGenerator"},
    {"   Nets of solids", "MNetsOfSolidsGenerator"},
    {"   Similar solids", "MSimilarSolidsGenerator"},
    {"", ""},
    {"Circles", ""},
    {"   Naming arcs and central angles", "MNameArcsCentralAnglesGenerator"},
    {"   Measures of arcs and central angles", "MArcsCentralAnglesGenerator"},
    {"   Arcs and chords", "MArcsChordsGenerator"},
    {"   Circumference and area", "MCirclesGenerator"},
    {"   Arc length and sector area", "MArcSectorGenerator"},
    {"   Inscribed angles", "MInscribedAnglesGenerator"},
    {"   Tangents", "MTangentsToCircleGenerator"},
    {"   Secant and tangent angles", "MSecantTangentAnglesGenerator"},
    {"   Segment measures", "MCircleSegmentsGenerator"},
    {"   Using equations of circles", "MPropertiesCircleGenerator"},
    {"   Writing equations of circles", "MEquationsCircleGenerator"},
    {"", ""},
    {"Transformations", ""},
    {"   Translations, rotations, reflections, and dilations", "MTransformationsGenerator"},
    {"", ""},
    {"Probability and Statistics", ""},
    {"   Sample spaces and the Fundamental Counting Principle",
     "MProbabilitySampleSpaceWordProblemsGeneratorVYT"},
    {"   Probability of independent and dependent events, word problems",
     "MProbabilityIndependenceWordProblemsGeneratorVYT"},
    {"   Probability of independent and dependent events",
     "MProbabilityIndependentDependentGeneratorVYT"},
    {"   Probability of mutually exclusive events, word problems",
     "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT"},
    {"   Probability of mutually exclusive events", "MProbabilityMutuallyExclusiveGeneratorVYT"},
    {"   Permutations", "MPermutationsGenerator"},
    {"   Combinations", "MCombinationsGenerator"},
    {"   Permutations vs combinations", "MCombinatoricsWordProblemsGenerator"},
    {"   Probability with permutations and combinations", "MCombinatoricsProbabilityGeneratorVYT"},
    {"", ""},
    {"Constructions", ""},
    {"   Line segments", "MConstructLineSegmentsGenerator"},
    {"   Perpendicular segments", "MConstructPerpBisectorGenerator"},
    {"   Angles", "MConstructAnglesGenerator"},
    {"   Triangles", "MConstructTrianglesGenerator"},
    {"   Medians of a triangle", "MConstructMediansGenerator"},
    {"   Altitudes of a triangle", "MConstructAltitudesGenerator"},
    {"   Angle bisectors", "MConstructAngleBisectorGenerator"},
    {"   Circles", "MConstructCirclesGenerator"},
};

// The keyword index as shown: each keyword, then its sub-entries indented.
const Row kIndexRows[] = {
    {"Angles", ""},
    {"   Addition Postulate", "MAngleAdditionGenerator"},
    {"   Adjacent", "MAdjacentAnglesGenerator"},
    {"   Alternate exterior", "MAltExteriorAnglesGenerator"},
    {"   Alternate interior", "MAltInteriorAnglesGenerator"},
    {"   Classifying", "MClassifyAnglesGenerator"},
    {"   Co-interior", "MCoInteriorAnglesGenerator"},
    {"   Complementary", "MComplementaryAnglesGenerator"},
    {"   Consecutive interior", "MConsecutiveInteriorAnglesGenerator"},
    {"   Constructions", "MConstructAnglesGenerator"},
    {"   Corresponding", "MCorrespondingAnglesGenerator"},
    {"   Drawing", "MAngleMeasureGenerator"},
    {"   Inscribed in a circle", "MInscribedAnglesGenerator"},
    {"   Linear pair", "MLinearPairAnglesGenerator"},
    {"   Measuring", "MMeasuringAnglesGenerator"},
    {"   Naming", "MNamingAnglesGenerator"},
    {"   Parallel lines", "MParallelLinesGenerator"},
    {"   Points, interior and exterior", "MNamingAnglesExtGenerator"},
    {"   Quadrilaterals", "MQuadrilateralAnglesGenerator"},
    {"   Same-side interior", "MSameSideInteriorAnglesGenerator"},
    {"   Secant and tangents, formed by", "MSecantTangentAnglesGenerator"},
    {"   Sum in a triangle", "MTriangleAngleSumGenerator"},
    {"   Supplementary", "MLinearPairAnglesGenerator"},
    {"   Vertical", "MVerticalAnglesGenerator"},
    {"Arcs", ""},
    {"   Central angles, measures", "MArcsCentralAnglesGenerator"},
    {"   Central angles, naming", "MNameArcsCentralAnglesGenerator"},
    {"   Chords", "MArcsChordsGenerator"},
    {"   Length", "MArcSectorGenerator"},
    {"Area", ""},
    {"   Circles", "MCirclesGenerator"},
    {"   Parallelograms", "MAreaParallelogramsGenerator"},
    {"   Polygons, regular", "MAreaRegularPolygonsGenerator"},
    {"   Polygons, regular, trig. required", "MPolygonAreaTrigGenerator"},
    {"   Quadrilaterals", "MSimpleAreasGenerator"},
    {"   Rectangles", "MAreaRectanglesGenerator"},
    {"   Sectors", "MSectorAreaGenerator"},
    {"   Squares", "MAreaSquaresGenerator"},
    {"   Trapezoids", "MAreaTrapezoidsGenerator"},
    {"   Triangles", "MAreaTrianglesGenerator"},
    {"   Triangles, given SAS", "MTriangleAreaSASGenerator"},
    {"Central angles", ""},
    {"   Arcs, measures", "MArcsCentralAnglesGenerator"},
    {"   Arcs, naming", "MNameArcsCentralAnglesGenerator"},
    {"Chords", ""},
    {"   Arcs", "MArcsChordsGenerator"},
    {"   Inscribed angles", "MInscribedAnglesGenerator"},
    {"Circles", ""},
    {"   Arc length", "MArcSectorGenerator"},
    {"   Arcs and central angles, measures", "MArcsCentralAnglesGenerator"},
    {"   Arcs and central angles, naming", "MNameArcsCentralAnglesGenerator"},
    {"   Area", "MCirclesGenerator"},
    {"   Chords", "MArcsChordsGenerator"},
    {"   Circumference", "MCircleCirumferenceGenerator"},
    {"   Constructions", "MConstructCirclesGenerator"},
    {"   Equations of, understanding", "MPropertiesCircleGenerator"},
    {"   Equations of, writing", "MEquationsCircleGenerator"},
    {"   Graphing", "MPropertiesCircleGenerator"},
    {"   Inscribed angles", "MInscribedAnglesGenerator"},
    {"   Secant and tangent angles", "MSecantTangentAnglesGenerator"},
    {"   Sector area", "MSectorAreaGenerator"},
    {"   Segments in a", "MCircleSegmentsGenerator"},
    {"   Tangents to", "MTangentsToCircleGenerator"},
    {"Classifying", ""},
    {"   Angles", "MClassifyAnglesGenerator"},
    {"   Triangle", "MClassifyingTrianglesGenerator"},
    {"Combinations", ""},
    {"   Basics", "MCombinationsGenerator"},
    {"   Probability", "MCombinatoricsProbabilityGeneratorVYT"},
    {"   Versus permutations", "MCombinatoricsWordProblemsGenerator"},
    {"Cones", ""},
    {"   Lateral area", "MConesLateralArea"},
    {"   Nets", "MNetsConesGenerator"},
    {"   Surface area", "MConesSurfaceArea"},
    {"   Volume", "MConesVolume"},
    {"Congruence", ""},
    {"   ASA and AAS congruences", "MASAAASGenerator"},
    {"   Basics, with triangles", "MCongruenceAndTrianglesGenerator"},
    {"   SSS and SAS congruences", "MSSSSASGenerator"},
    {"Constructions", ""},
    {"   Altitudes of a triangle", "MConstructAltitudesGenerator"},
    {"   Angle bisectors", "MConstructAngleBisectorGenerator"},
    {"   Angles", "MConstructAnglesGenerator"},
    {"   Centroid", "MConstructCentroidGenerator"},
    {"   Circles", "MConstructCirclesGenerator"},
    {"   Circumcenter", "MConstructCircumcenterGenerator"},
    {"   Incenter", "MConstructIncenterGenerator"},
    {"   Line segments", "MConstructLineSegmentsGenerator"},
    {"   Medians of a triangle", "MConstructMediansGenerator"},
    {"   Orthocenter", "MConstructOrthocenterGenerator"},
    {"   Perpendicular bisectors", "MConstructPerpBisectorGenerator"},
    {"   Triangles", "MConstructTrianglesGenerator"},
    {"Coordinate plane", ""},
    {"   Points", "MPlottingPointsGenerator"},
    {"Cosine ratio", ""},
    {"   Finding", "MCosineRatioGenerator"},
    {"   Inverse", "MCosineRatioInverseGenerator"},
    {"   Using", "MCosineRatioUsingGenerator"},
    {"Custom question", "MCustomQuestionGenerator"},
    {"Cylinders", ""},
    {"   Lateral area", "MCylindersLateralArea"},
    {"   Nets", "MNetsCylindersGenerator"},
    {"   Surface area", "MCylindersSurfaceArea"},
    {"   Volume", "MCylindersVolume"},
    {"Diagrams, interpreting", "MGeometricDiagramsGenerator"},
    {"Dilations", "MTransformationDilationGenerator"},
    {"Distance Formula", "MDistanceGenerator"},
    {"Equations", ""},
    {"   Multi-step", "MMultiStepEquationsGenerator"},
    {"   Systems and inscribed angles", "MSysEqInscribedAnglesGenerator"},
    {"Equilateral and isosceles triangles", "MIsoscelesEquilateralTrianglesGenerator"},
    {"Exterior Angle Theorem", "MExteriorAngleTheoremGenerator"},
    {"Graphing", ""},
    {"   Circles", "MPropertiesCircleGenerator"},
    {"   Lines", "MGraphLineGenerator"},
    {"Isosceles and equilateral triangles", "MIsoscelesEquilateralTrianglesGenerator"},
    {"Lateral area", ""},
    {"   All solids", "MLateralAreaSolids"},
    {"   Prisms and cylinders", "MLateralAreaPrismsCylinders"},
    {"   Pyramids and cones", "MLateralAreaPyramidsCones"},
    {"Line segments", ""},
    {"   Addition Postulate", "MSegmentAdditionGenerator"},
    {"   Circles", "MCircleSegmentsGenerator"},
    {"   Constructions", "MConstructLineSegmentsGenerator"},
    {"   Distance Formula", "MDistanceGenerator"},
    {"   Measuring and measurement", "MMeasuringLengthGenerator"},
    {"   Midpoint", "MMidpointGenerator"},
    {"   Midsegment of a triangle", "MMidsegmentTriangleGenerator"},
    {"Lines", ""},
    {"   Equations of", "MLinearEquationsGenerator"},
    {"   Graphing", "MGraphLineGenerator"},
    {"   Parallel", "MParallelLinesGenerator"},
    {"   Slope", "MSlopeGenerator"},
    {"Measurement", ""},
    {"   Angles", "MMeasuringAnglesGenerator"},
    {"   Line segments", "MMeasuringLengthGenerator"},
    {"Midpoint Formula", "MMidpointGenerator"},
    {"Nets", ""},
    {"   Identifying", "MNetsIdentifyGenerator"},
    {"   Labeling", "MNetsLabelNetGenerator"},
    {"   Sketching nets", "MNetsOfSolidsGenerator"},
    {"   Sketching solid", "MNetsDrawSolidGenerator"},
    {"Parallel lines", ""},
    {"   And a transversal", "MParallelLinesGenerator"},
    {"   Proving", "MProveParallelGenerator"},
    {"Parallelograms", ""},
    {"   Area", "MAreaParallelogramsGenerator"},
    {"   Properties of", "MPropertiesParallelogramsGenerator"},
    {"Permutations", ""},
    {"   Basics", "MPermutationsGenerator"},
    {"   Probability", "MCombinatoricsProbabilityGeneratorVYT"},
    {"   Versus combinations", "MCombinatoricsWordProblemsGenerator"},
    {"Points", ""},
    {"   And angles, interior and exterior", "MNamingAnglesExtGenerator"},
    {"   In the coordinate plane", "MPlottingPointsGenerator"},
    {"Polygons", ""},
    {"   Area", "MAreaRegularPolygonsGenerator"},
    {"   Area, trig. required", "MPolygonAreaTrigGenerator"},
    {"   Concave vs convex", "MConcaveConvexGenerator"},
    {"   Exterior angles", "MExteriorAngleGenerator"},
    {"   Interior angle sum", "MInteriorAngleSumGenerator"},
    {"   Interior angles", "MPolygonBasicsGenerator"},
    {"   Regular polygons, identifying", "MRegularPolygonsGenerator"},
    {"   Similar", "MSimilarPolygonsGenerator"},
    {"Prisms", ""},
    {"   Lateral area", "MPrismsLateralArea"},
    {"   Nets", "MNetsPrismsGenerator"},
    {"   Surface area", "MPrismsSurfaceArea"},
    {"   Volume", "MPrismsVolume"},
    {"Probability", ""},
    {"   Independent and dependent events", "MProbabilityIndependentDependentGeneratorVYT"},
    {"   Independent and dependent events, word problems",
     "MProbabilityIndependenceWordProblemsGeneratorVYT"},
    {"   Mutually exclusive events", "MProbabilityMutuallyExclusiveGeneratorVYT"},
    {"   Mutually exclusive events, word problems",
     "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT"},
    {"   Sample spaces and The Fundamental Counting Principle",
     "MProbabilitySampleSpaceWordProblemsGeneratorVYT"},
    {"   Using permutations and combinations", "MCombinatoricsProbabilityGeneratorVYT"},
    {"Proportions", ""},
    {"   Proportional parts", "MProportionalPartsGenerator"},
    {"   Solving", "MProportionsGenerator"},
    {"Pyramids", ""},
    {"   Lateral area", "MPyramidsLateralArea"},
    {"   Nets", "MNetsPyramidsGenerator"},
    {"   Surface area", "MPyramidsSurfaceArea"},
    {"   Volume", "MPyramidsVolume"},
    {"Pythagorean Theorem", ""},
    {"   Classify triangles acute, obtuse, right", "MPythagoreanTheoremCategorizeExtension"},
    {"   Converse of", "MPythagoreanTheoremConverseExtension"},
    {"   Finding missing sides", "MPythagoreanTheoremGenerator"},
    {"   Multi-step problems", "MMultistepPythagoreanGenerator"},
    {"Quadrilaterals", ""},
    {"   Angles", "MQuadrilateralAnglesGenerator"},
    {"   Area", "MSimpleAreasGenerator"},
    {"   Identifying", "MIdentifyQuadrilateralsGenerator"},
    {"   Parallelograms, properties", "MPropertiesParallelogramsGenerator"},
    {"   Trapezoids", "MTrapezoidsGenerator"},
    {"Radical expressions", ""},
    {"   Adding and subtracting", "MAddRadicalsGenerator"},
    {"   Dividing", "MDivideRadicalsGenerator"},
    {"   Multiplying", "MMultiplyRadicalsGenerator"},
    {"   Simplifying single radicals", "MSimplifyRadicalGenerator"},
    {"Rectangles", ""},
    {"   Area", "MAreaRectanglesGenerator"},
    {"Reflections", "MTransformationReflectionGenerator"},
    {"Rotations", "MTransformationRotationGenerator"},
    {"Sector area", "MSectorAreaGenerator"},
    {"Similarity", ""},
    {"   Polygons", "MSimilarPolygonsGenerator"},
    {"   Proportional parts", "MProportionalPartsGenerator"},
    {"   Right triangles", "MRightTriangleSimilarityGenerator"},
    {"   Triangles", "MSimilarTrianglesGenerator"},
    {"Sine ratio", ""},
    {"   Finding", "MSineRatioGenerator"},
    {"   Inverse", "MSineRatioInverseGenerator"},
    {"   Using", "MSineRatioUsingGenerator"},
    {"Solid figures", ""},
    {"   Identifying", "MSolidsGenerator"},
    {"   Lateral area", "MLateralAreaSolids"},
    {"   Nets", "MNetsOfSolidsGenerator"},
    {"   Similar solids", "MSimilarSolidsGenerator"},
    {"   Surface area", "MSurfaceAreaSolids"},
    {"   Volume", "MVolumeSolids"},
    {"Special right triangles", "MSpecialTrianglesGenerator"},
    {"   30-60-90", "M306090TriangleGenerator"},
    {"   45-45-90", "M454590TriangleGenerator"},
    {"   All", "MSpecialTrianglesGenerator"},
    {"   Multi-step problems", "MMultistepSpecialRightTrianglesGenerator"},
    {"Spheres", ""},
    {"   Surface area", "MSpheresSurfaceArea"},
    {"   Volume", "MSpheresVolume"},
    {"Squares", ""},
    {"   Area", "MAreaSquaresGenerator"},
    {"Surface area", ""},
    {"   All solids", "MSurfaceAreaSolids"},
    {"   Prisms and cylinders", "MSurfaceAreaPrismsCylinders"},
    {"   Pyramids and cones", "MSurfaceAreaPyramidsCones"},
    {"   Similar solids", "MSimilarSolidsGenerator"},
    {"   Spheres", "MSpheresSurfaceArea"},
    {"Systems of equations", ""},
    {"   And inscribed angles", "MSysEqInscribedAnglesGenerator"},
    {"Tangent ratio", ""},
    {"   Finding", "MTangentRatioGenerator"},
    {"   Inverse", "MTangentRatioInverseGenerator"},
    {"   Using", "MTangentRatioUsingGenerator"},
    {"Transformations", "MTransformationsGenerator"},
    {"   All", "MTransformationsGenerator"},
    {"   Dilations", "MTransformationDilationGenerator"},
    {"   Reflections", "MTransformationReflectionGenerator"},
    {"   Rotations", "MTransformationRotationGenerator"},
    {"   Translations", "MTransformationTranslationGenerator"},
    {"Trapezoids", ""},
    {"   Area", "MAreaTrapezoidsGenerator"},
    {"   Properties", "MTrapezoidsGenerator"},
    {"Triangle Angle Bisector Theorem", "MTriangleAngleBisectorTheoremGenerator"},
    {"Triangle Inequality Theorem", "MTriangleInequalityGenerator"},
    {"Triangles", ""},
    {"   Altitudes, constructions", "MConstructAltitudesGenerator"},
    {"   Angle Bisector Theorem", "MTriangleAngleBisectorTheoremGenerator"},
    {"   Angle bisectors", "MTriangleAngleBisectorsGenerator"},
    {"   Angle bisectors, constructions", "MConstructAngleBisectorGenerator"},
    {"   Angle sum", "MTriangleAngleSumGenerator"},
    {"   Area", "MAreaTrianglesGenerator"},
    {"   Area and SAS", "MTriangleAreaSASGenerator"},
    {"   ASA and AAS congruences", "MASAAASGenerator"},
    {"   Centroid", "MTriangleCentroidGenerator"},
    {"   Classifying", "MClassifyingTrianglesGenerator"},
    {"   Congruences", "MTriangleCongruenceGenerator"},
    {"   Constructions", "MConstructTrianglesGenerator"},
    {"   Exterior Angle Theorem", "MExteriorAngleTheoremGenerator"},
    {"   Inequalities in one triangle", "MInequalitiesOneTriangleGenerator"},
    {"   Isosceles and equilateral", "MIsoscelesEquilateralTrianglesGenerator"},
    {"   Medians", "MTriangleMediansGenerator"},
    {"   Medians, constructions", "MConstructMediansGenerator"},
    {"   Midsegment", "MMidsegmentTriangleGenerator"},
    {"   Perpendicular bisectors, constructions", "MConstructPerpBisectorGenerator"},
    {"   Right triangle congruences", "MRightTriangleCongruenceGenerator"},
    {"   Similar", "MSimilarTrianglesGenerator"},
    {"   Similar right triangles", "MRightTriangleSimilarityGenerator"},
    {"   Special right, 30-60-90", "M306090TriangleGenerator"},
    {"   Special right, 45-45-90", "M454590TriangleGenerator"},
    {"   Special right, both kinds", "MSpecialTrianglesGenerator"},
    {"   Special right, multi-step problems", "MMultistepSpecialRightTrianglesGenerator"},
    {"   SSS and SAS congruences", "MSSSSASGenerator"},
    {"   Triangle Inequality Theorem", "MTriangleInequalityGenerator"},
    {"Trigonometry", ""},
    {"   And area of regular polygons", "MPolygonAreaTrigGenerator"},
    {"   And area of triangles", "MTriangleAreaSASGenerator"},
    {"   Finding angles", "MInverseTrigGenerator"},
    {"   Finding missing sides of triangles", "MFindSideTrigGenerator"},
    {"   Finding sine, cosine, tangent", "MFindTrigRatiosGenerator"},
    {"   Multi-step problems", "MMultistepTrigProblemsGenerator"},
    {"   Using inverse functions", "MInverseTrigGenerator"},
    {"Volume", ""},
    {"   All solids", "MVolumeSolids"},
    {"   Prisms and cylinders", "MVolumePrismsCylinders"},
    {"   Pyramids and cones", "MVolumePyramidsCones"},
    {"   Similar solids", "MSimilarSolidsGenerator"},
    {"   Spheres", "MSpheresVolume"},
    {"Word problems", ""},
    {"   Independent and dependent events", "MProbabilityIndependenceWordProblemsGeneratorVYT"},
    {"   Mutually exclusive events", "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT"},
};

// Holds what a row builder returns and frees the items when the test ends, also when a fatal
// assertion leaves the test early. Pass it by reference, as expectRows does: a copy would hold the
// same pointers and delete them a second time.
struct BuiltRows
{
    // Owned here, since the tests put the items into no list widget that would delete them.
    QList<QListWidgetItem*> rows;
    // Parallel to the rows: entry i names the class of row i and is empty for a row without one.
    // The item itself holds just the record pointer, so a class that has no record can be
    // identified only through this list.
    QList<CString> classNames;
    // Deletes the items one by one; the class names are values and need no clean-up.
    ~BuiltRows() { qDeleteAll(rows); }
};

// Text, tool tip, record, italics: every row of either list against its expected line.
void expectRows(const BuiltRows& built, const Row* expected, int count)
{
    // Both sizes are settled before the loop, because it indexes the two lists and the table with
    // the same i. A fatal assertion needs a function returning void and leaves only this helper,
    // so the calling test goes on after it.
    ASSERT_EQ(built.rows.size(), count);
    ASSERT_EQ(built.classNames.size(), count);
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem* row = built.rows.at(i);
        // The table holds plain char literals, read here as UTF-8, so an entry with characters
        // beyond ASCII would have to be stored in that encoding.
        const QString text = QString::fromUtf8(expected[i].text);
        EXPECT_EQ(row->text(), text) << "row " << i;
        // The tool tip repeats the text without its indentation: "   Medians" has the tip
        // "Medians", and a blank row has an empty one.
        EXPECT_EQ(row->toolTip(), text.trimmed()) << "row " << i;
        // Compared by name as well as by record: for a class that has no record, a misspelt name
        // would yield the same null pointer as the right one, and the check on the record could
        // not tell them apart.
        EXPECT_EQ(built.classNames.at(i), CString(expected[i].className)) << "row " << i;
        const QVariant data = row->data(Qt::UserRole);
        // The type is checked before the value because an unset variant also converts to a null
        // pointer. This way a row without a class must still store a void pointer, one that
        // happens to be null, and code reading the role finds the same type on every row.
        EXPECT_EQ(data.userType(), int(QMetaType::VoidStar)) << "row " << i;
        // The expected record is looked up afresh rather than listed in the table, so the tables
        // stay unchanged when a class that had no record gains one. An empty name skips the lookup
        // and expects null.
        CRuntimeClass* record =
            *expected[i].className ? findRuntimeClass(CString(expected[i].className)) : nullptr;
        // Pointer identity is required: the row must hold the very record the lookup returns, not
        // another one describing a class of the same name.
        EXPECT_EQ(data.value<void*>(), static_cast<void*>(record)) << "row " << i;
        // Italics follow from the missing record alone. Headings, keywords without a class and
        // blank rows have no record either, so they are expected in italics too, not just topics
        // whose class is absent.
        EXPECT_EQ(row->font().italic(), record == nullptr) << "row " << i;
    }
}

} // namespace

// Compares the whole tree with its table first, then counts the kinds of row from the built items
// themselves, so that the shape of the tree is also checked by numbers that do not come from the
// table.
TEST(TopicCatalogue, ChapterTreeRows)
{
    BuiltRows built;
    buildChapterTree(built.rows, &built.classNames);
    // Converted to int because sizeof yields an unsigned type, while the list sizes and loop
    // indices compared with it are signed.
    const int count = int(sizeof(kChapterTreeRows) / sizeof(kChapterTreeRows[0]));
    // Pins the table itself. Without this number and the counts further down, removing a topic
    // from both the catalogue and the table would go unnoticed. A new topic means raising this
    // total, the topic count and its chapter's entry in the list of chapter sizes.
    ASSERT_EQ(count, 112);
    expectRows(built, kChapterTreeRows, count);

    // 14 headings, 85 topics, 13 blank rows; none first or last.
    std::vector<int> topicsPerChapter;
    // The three counts add up to the table's length: 14 + 85 + 13 = 112. There is one blank row
    // fewer than there are headings, because blanks stand between chapters and not after the last.
    int headings = 0, blanks = 0, topics = 0;
    for (const QListWidgetItem* row : built.rows) {
        const QString text = row->text();
        // The empty text is tested first; otherwise a blank row, which does not start with a blank
        // character, would fall through to the last branch and be counted as a heading.
        if (text.isEmpty()) {
            ++blanks;
        } else if (text.startsWith(QLatin1Char(' '))) {
            ++topics;
            // Adds to the chapter opened last, which relies on a heading coming before any topic.
            // For the first chapter, "Review of Algebra" appends a 0 and the five indented rows
            // after it raise that to 5.
            ++topicsPerChapter.back();
        } else {
            ++headings;
            // Each heading opens a new counter at zero, so a chapter without topics would show up
            // as a 0 in the list instead of vanishing from it.
            topicsPerChapter.push_back(0);
        }
    }
    EXPECT_EQ(headings, 14);
    EXPECT_EQ(topics, 85);
    EXPECT_EQ(blanks, 13);
    // Topics per chapter in the order shown; they add up to 85. The list catches a topic moved to
    // a neighbouring chapter, which would leave the three totals unchanged. The parentheses around
    // the vector are needed because the preprocessor would otherwise split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(topicsPerChapter, (std::vector<int>{5, 8, 7, 6, 6, 7, 5, 4, 5, 3, 11, 1, 9, 8}));
    EXPECT_EQ(built.rows.first()->text(), QStringLiteral("Review of Algebra"));
    // The indentation matters here: the same word without blanks is the heading of an earlier
    // chapter, while this row is the last topic under "Constructions". The class name two lines
    // further on settles which of the two it is.
    EXPECT_EQ(built.rows.last()->text(), QStringLiteral("   Circles"));
    EXPECT_EQ(built.rows.last()->toolTip(), QStringLiteral("Circles"));
    EXPECT_EQ(built.classNames.last(), CString("MConstructCirclesGenerator"));
}

// Checks the index rows as displayed, which includes their sorted order: the table is written in
// that order, so a builder that skipped the sorting would fail at the first row out of place.
TEST(TopicCatalogue, IndexRowsInIndexOrder)
{
    BuiltRows built;
    buildIndexRows(built.rows, &built.classNames);
    const int count = int(sizeof(kIndexRows) / sizeof(kIndexRows[0]));
    // Of the 300 rows, 62 are keywords and the remaining 238 are sub-entries. A new sub-entry
    // changes this total only, a new keyword also changes the keyword count below.
    ASSERT_EQ(count, 300);
    expectRows(built, kIndexRows, count);

    int keywords = 0, withClass = 0;
    for (int i = 0; i < built.rows.size(); ++i) {
        // Unlike the chapter tree, the index has no blank rows between its groups, so an empty
        // text is an error on any row.
        EXPECT_FALSE(built.rows.at(i)->text().isEmpty()) << "row " << i;
        if (!built.rows.at(i)->text().startsWith(QLatin1Char(' '))) {
            ++keywords;
            // A keyword may open a topic itself. "Dilations" names a class and has no sub-entries,
            // "Transformations" names one and has sub-entries as well, and "Angles" only heads its
            // group, adding 0 here.
            withClass += built.classNames.at(i).isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(keywords, 62);
    // The other 47 keywords have no class of their own and serve as headings for the rows beneath
    // them.
    EXPECT_EQ(withClass, 15);
}

// The order shown is the sorted one, not the order of creation.
TEST(TopicCatalogue, IndexIsSortedAfterCreation)
{
    // Works on the keyword objects rather than on finished rows, because building and sorting are
    // separate steps here and the order between the two can be inspected. The objects belong to
    // the test, which deletes them at its end.
    QList<MIndexKeyword*> keywords;
    buildKeywordIndex(keywords);
    // Finds a keyword by its exact title and gives its index in the list, or -1 if there is none.
    // The list is captured by reference, so the same call gives the new position once the list has
    // been sorted.
    auto position = [&](const char* title) {
        for (int i = 0; i < keywords.size(); ++i) {
            if (keywords.at(i)->title == QLatin1String(title))
                return i;
        }
        return -1;
    };
    auto subTitles = [&](const char* keyword) {
        QStringList titles;
        // The keyword has to exist, since its position is used as an index without a further
        // check. The titles are copied into a new list, so a result taken before sorting keeps the
        // old order and the function must be called again afterwards.
        for (const MIndexSubEntry* sub : keywords.at(position(keyword))->subEntries)
            titles << sub->title;
        return titles;
    };
    // Establishes that the order of creation really differs from the sorted one: "Measurement" is
    // created after "Midpoint Formula". If the two were already in order, the check after sorting
    // would pass without the sort having done anything. The next check does the same for the
    // sub-entries.
    EXPECT_GT(position("Measurement"), position("Midpoint Formula"));
    EXPECT_GT(subTitles("Triangles").indexOf("Special right, 30-60-90"),
              subTitles("Triangles").indexOf("Special right, both kinds"));

    // Sorts in place and on both levels: the keywords among themselves, and the sub-entries within
    // each keyword, as the checks on "Triangles" show.
    sortKeywordIndex(keywords);
    EXPECT_LT(position("Measurement"), position("Midpoint Formula"));
    const QStringList triangles = subTitles("Triangles");
    // Together with the next check this fixes the order 30-60-90, 45-45-90, both kinds: the titles
    // agree up to "Special right, ", then digits come before letters and 3 before 4.
    EXPECT_LT(triangles.indexOf("Special right, 45-45-90"),
              triangles.indexOf("Special right, both kinds"));
    EXPECT_LT(triangles.indexOf("Special right, 30-60-90"),
              triangles.indexOf("Special right, 45-45-90"));
    qDeleteAll(keywords);
}

// English collation, whatever the default locale: case folded, digits before letters, a blank
// or a comma before a letter.
TEST(TopicCatalogue, IndexTitleOrderIsEnglishEverywhere)
{
    // A pair of titles and whether the first must sort before the second.
    struct Case
    {
        const char* a;
        const char* b;
        // False covers two situations: the second title comes first, or the two are equal. A sort
        // needs the latter, since an ordering that called a title less than itself would break its
        // requirements.
        bool less;
    };
    // Several pairs would come out differently under a simpler rule. By character codes "ASA"
    // precedes "Area", because a capital S is below a small r; with case folded, r precedes s.
    // "Line segments" precedes "Lines" because the blank is met where the other has its s. "jack"
    // and "yak" are for Lithuanian, which sorts y next to i and so ahead of j.
    const Case cases[] = {
        {"Area and SAS", "ASA and AAS congruences", true},
        {"ASA and AAS congruences", "Area and SAS", false},
        {"Special right, 30-60-90", "Special right, both kinds", true},
        {"Angle Bisector Theorem", "Angle bisectors", true},
        {"Line segments", "Lines", true},
        {"Triangles", "Trigonometry", true},
        {"Co-interior", "Complementary", true},
        {"Interior angle sum", "Interior angles", true},
        {"Angles", "Angles", false},
        {"jack", "yak", true},
    };
    // A default-constructed QLocale takes on the current default, so this keeps the setting to be
    // restored. It has to be made before the loop changes the default.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Lithuanian),
                                  QLocale(QLocale::Swedish), QLocale::c()}) {
        // The default applies to the whole process, and a comparison that relied on it would
        // change its result here. The expected answers are the same for each of the four locales.
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            // A non-fatal check, so a failing pair neither hides the later ones nor skips the line
            // that restores the default locale for the tests that follow.
            EXPECT_EQ(indexTitleLess(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.less)
                << c.a << " / " << c.b << " in " << locale.name().toStdString();
        }
    }
    QLocale::setDefault(saved);
}

// Rows whose generator class is not built yet show in italics and create nothing: of the classes
// the catalogue names, those with a record are exactly the built chapter generators and their
// presets, and every built one has its row.
TEST(TopicCatalogue, RowsStillWithoutTheirClass)
{
    // Both lists are needed: the index names classes that have no row in the tree, such as
    // MAdjacentAnglesGenerator, and the names are gathered from the two together.
    BuiltRows tree;
    buildChapterTree(tree.rows, &tree.classNames);
    BuiltRows index;
    buildIndexRows(index.rows, &index.classNames);
    // A set, because classes recur: MDistanceGenerator stands once in the tree and twice in the
    // index, yet should be counted once.
    QSet<QString> named;
    // Goes through pointers to the two lists so that neither is copied.
    for (const QList<CString>* names : {&tree.classNames, &index.classNames}) {
        // Headings, blank rows and keywords without a class give empty names, which are left out.
        for (const CString& name : *names) {
            if (!name.isEmpty())
                named.insert(QString::fromUtf8(name.text()));
        }
    }
    // The classes that are supposed to have a record, put together from the lists of topic and
    // preset classes plus the one added by hand below.
    QSet<QString> built;
    for (const char* name : builtTopicClasses())
        built.insert(QString::fromUtf8(name));
    for (const char* name : builtPresetClasses())
        built.insert(QString::fromUtf8(name));
    // The teacher's own question is a set of the catalogue made outside the topic kit.
    built.insert(QStringLiteral("MCustomQuestionGenerator"));
    QStringList found;
    QStringList expected;
    for (const QString& name : named) {
        // Both lists are drawn from the named classes only, one by asking for the record, the
        // other by membership in the built set. A class that has a record but is missing from the
        // built lists appears only in the first; a listed class without a record appears only in
        // the second. Either way the comparison fails.
        if (findRuntimeClass(CString(name.toUtf8().constData())))
            found << name;
        if (built.contains(name))
            expected << name;
    }
    // The iteration order of a QSet is not defined, so both lists are sorted to make the result
    // and any failure message repeatable.
    found.sort();
    expected.sort();
    // Joined with one name to a line, so that a failure shows the differing names in a single
    // message instead of only two unequal lengths.
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    // The comparison above cannot notice a built class that no row names, because it starts from
    // the named ones; this loop looks from the other side. It asks for a row for topic classes
    // only, while a preset class counts when a row names it.
    for (const char* name : builtTopicClasses())
        EXPECT_TRUE(named.contains(QString::fromUtf8(name))) << name << " has no row";
}
