/*
 * Builds the alphabetical index in three passes: a table of calls creates the keywords and their
 * sub-entries, a sort puts both levels in reading order, and a last pass flattens them into list
 * rows. The keywords live on the heap and are held by raw pointers in a list, so sorting moves
 * pointers while the objects stay where they are. Titles are translated while the table is built,
 * before the sort, so the order follows the text the user reads. Class names stay plain strings,
 * matched against the registered classes when the rows are made. The flattening function runs the
 * other two itself and consumes the keywords, so its caller receives nothing but rows.
 */
#include "TopicCatalogue.h"

#include "MIndexKeyword.h"

#include <QCoreApplication>
#include <QListWidgetItem>

#include <algorithm>
#include <memory>

namespace {

// Looks a title up at run time in the "MainWindow" context, the same context the QT_TRANSLATE_NOOP
// markers name; if the two differed, the lookup would miss the translation. Qt returns the source
// text when it finds none, so a title without a translation shows in English. The result is a
// finished QString: after a change of language the index has to be built again to follow it.
QString tr(const char* text)
{
    // Context and source text are the whole key, with no disambiguation given, so equal English
    // titles share one translation. "Area" as a keyword and "Area" as a sub-entry of "Circles"
    // read the same in any language.
    return QCoreApplication::translate("MainWindow", text);
}

// Creates one keyword at the end of the list and hands it back so that sub-entries can be
// attached. Pass "" as className for a keyword that is a mere heading. The list takes over the
// object: the returned pointer is for filling it in, not for deleting it.
MIndexKeyword* addKeyword(QList<MIndexKeyword*>& out, const QString& title, const char* className)
{
    // The literal is turned into a CString here, so className must be a real string, if only an
    // empty one; each call in the table below passes a literal.
    auto* keyword = new MIndexKeyword(title, CString(className));
    out.append(keyword);
    // The pointer stays good while later keywords are appended, because a growing list relocates
    // its pointers and not the keywords they refer to.
    return keyword;
}

} // namespace

// A sub-entry names a chapter generator or one of the preset sub-topics, which exist to be
// reached from here. One class may stand under several keywords, and two keywords may name the
// same class. The order below is not the order shown: the index is sorted before rows are made.
void buildKeywordIndex(QList<MIndexKeyword*>& out)
{
    // One cursor serves the whole table: it points at the keyword now being filled. Keywords
    // without sub-entries are added without assigning it, so after such a call it still points at
    // the group before. Assign it again before attaching sub-entries to a new keyword, or they
    // land under the wrong one.
    MIndexKeyword* k = nullptr;
    // QT_TRANSLATE_NOOP expands to the bare literal and serves to let lupdate collect the text;
    // the tr around it does the lookup. A new title needs both: without the marker it compiles,
    // but it is not collected for the translators. The empty class name makes this row a heading.
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Angles")), "");
    // The class name is an ordinary string, so the compiler can't check it. A misspelt name still
    // builds and gives an italic row that creates nothing, which makes the running list the place
    // to check a new entry.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Addition Postulate")),
                   "MAngleAdditionGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Adjacent")), "MAdjacentAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Alternate exterior")),
                   "MAltExteriorAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Alternate interior")),
                   "MAltInteriorAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Classifying")), "MClassifyAnglesGenerator");
    // "Co-interior", "Consecutive interior" and "Same-side interior" are three names for the same
    // pair of angles, yet each has its own class here. A change to one of the three generators
    // does not reach the other two rows.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Co-interior")),
                   "MCoInteriorAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Complementary")),
                   "MComplementaryAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Consecutive interior")),
                   "MConsecutiveInteriorAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Constructions")),
                   "MConstructAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Corresponding")),
                   "MCorrespondingAnglesGenerator");
    // "Drawing" and "Measuring" lead to two classes with similar names, MAngleMeasureGenerator and
    // MMeasuringAnglesGenerator. Take care not to exchange them when editing.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Drawing")), "MAngleMeasureGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inscribed in a circle")),
                   "MInscribedAnglesGenerator");
    // "Linear pair" and "Supplementary", further down this group, create the same class, so the
    // reader finds the topic under either term. Renaming the class means changing both rows.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Linear pair")),
                   "MLinearPairAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Measuring")), "MMeasuringAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Naming")), "MNamingAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Parallel lines")),
                   "MParallelLinesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Points, interior and exterior")),
                   "MNamingAnglesExtGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals")),
                   "MQuadrilateralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Same-side interior")),
                   "MSameSideInteriorAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Secant and tangents, formed by")),
                   "MSecantTangentAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Sum in a triangle")),
                   "MTriangleAngleSumGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Supplementary")),
                   "MLinearPairAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Vertical")), "MVerticalAnglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs")), "");
    // The two classes about central angles are listed under "Arcs", "Central angles" and
    // "Circles", with the titles reworded to suit each heading. Keep the three places in step when
    // a class is renamed or replaced.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Central angles, measures")),
                   "MArcsCentralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Central angles, naming")),
                   "MNameArcsCentralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Chords")), "MArcsChordsGenerator");
    // Arc length is served by MArcSectorGenerator, while the sector area rows use
    // MSectorAreaGenerator. The names are close but the classes are separate, here and under
    // "Circles".
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Length")), "MArcSectorGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circles")), "MCirclesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Parallelograms")),
                   "MAreaParallelogramsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Polygons, regular")),
                   "MAreaRegularPolygonsGenerator");
    // The regular polygon rows are split by method: the plain one uses
    // MAreaRegularPolygonsGenerator, this one MPolygonAreaTrigGenerator. "Polygons" repeats the
    // same split, and "Trigonometry" lists the second class again.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Polygons, regular, trig. required")),
                   "MPolygonAreaTrigGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals")), "MSimpleAreasGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Rectangles")), "MAreaRectanglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Sectors")), "MSectorAreaGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Squares")), "MAreaSquaresGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Trapezoids")), "MAreaTrapezoidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangles")), "MAreaTrianglesGenerator");
    // The same class stands under "Triangles" as "Area and SAS" and under "Trigonometry" as "And
    // area of triangles". A title is worded for the heading above it, so search by class name, not
    // by title, to find the rows of one topic.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangles, given SAS")),
                   "MTriangleAreaSASGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Central angles")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs, measures")),
                   "MArcsCentralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs, naming")),
                   "MNameArcsCentralAnglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Chords")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs")), "MArcsChordsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles")),
                   "MInscribedAnglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Circles")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arc length")), "MArcSectorGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs and central angles, measures")),
                   "MArcsCentralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Arcs and central angles, naming")),
                   "MNameArcsCentralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MCirclesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Chords")), "MArcsChordsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circumference")),
                   "MCircleCirumferenceGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Constructions")),
                   "MConstructCirclesGenerator");
    // This row and "Graphing" in the same group create the same class, as does "Circles" under the
    // "Graphing" keyword. Writing equations is a different class, so the two "Equations of" rows
    // are not interchangeable.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Equations of, understanding")),
                   "MPropertiesCircleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Equations of, writing")),
                   "MEquationsCircleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Graphing")), "MPropertiesCircleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles")),
                   "MInscribedAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Secant and tangent angles")),
                   "MSecantTangentAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Sector area")), "MSectorAreaGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Segments in a")),
                   "MCircleSegmentsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Tangents to")),
                   "MTangentsToCircleGenerator");
    // A heading may gather topics from separate subjects: this one pairs an angle class with a
    // triangle class, both of which are also listed under their own subject.
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Classifying")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angles")), "MClassifyAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangle")),
                   "MClassifyingTrianglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Combinations")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Basics")), "MCombinationsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Probability")),
                   "MCombinatoricsProbabilityGeneratorVYT");
    // "Versus permutations" here and "Versus combinations" under "Permutations" are one class seen
    // from both sides. The "Probability" rows of the two groups also share a class, which appears
    // a third time under the "Probability" keyword.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Versus permutations")),
                   "MCombinatoricsWordProblemsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Cones")), "");
    // Class names need not end in "Generator": the three measurement rows of each solid have names
    // without it. Nothing is added to or cut from the string on the way to the row, so write the
    // whole name as registered.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "MConesLateralArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "MNetsConesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MConesSurfaceArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MConesVolume");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Congruence")), "");
    // The two congruence rows named after side and angle letters are repeated under "Triangles"
    // with the same titles and classes. "Basics, with triangles" is not: "Congruences" in that
    // group uses MTriangleCongruenceGenerator instead.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "ASA and AAS congruences")),
                   "MASAAASGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Basics, with triangles")),
                   "MCongruenceAndTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "SSS and SAS congruences")),
                   "MSSSSASGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Constructions")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Altitudes of a triangle")),
                   "MConstructAltitudesGenerator");
    // Three classes deal with angle bisectors. This one is the construction, repeated under
    // "Triangles" as "Angle bisectors, constructions"; that group also has plain "Angle bisectors"
    // and "Angle Bisector Theorem", each with a class of its own.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors")),
                   "MConstructAngleBisectorGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angles")), "MConstructAnglesGenerator");
    // "Centroid" is also a title under "Triangles", where it creates MTriangleCentroidGenerator.
    // Equal titles in different groups therefore don't imply equal classes, and the title can't
    // serve as a key for a topic.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Centroid")), "MConstructCentroidGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circles")), "MConstructCirclesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circumcenter")),
                   "MConstructCircumcenterGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Incenter")), "MConstructIncenterGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Line segments")),
                   "MConstructLineSegmentsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Medians of a triangle")),
                   "MConstructMediansGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Orthocenter")),
                   "MConstructOrthocenterGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Perpendicular bisectors")),
                   "MConstructPerpBisectorGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangles")),
                   "MConstructTrianglesGenerator");
    // A group with a single sub-entry still takes two rows: an inert heading, then the indented
    // topic. "Rectangles", "Squares" and "Systems of equations" have the same shape. To make such
    // a keyword selectable, it would need a class name of its own.
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Coordinate plane")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Points")), "MPlottingPointsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Cosine ratio")), "");
    // "Finding", "Inverse" and "Using" recur under the cosine, sine and tangent keywords, with a
    // separate class for each of the nine rows. When copying a group, change the class names as
    // well as the heading, since the titles won't show a mistake.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding")), "MCosineRatioGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inverse")), "MCosineRatioInverseGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Using")), "MCosineRatioUsingGenerator");
    // This keyword is itself the topic: it has a class and no sub-entries, so it yields one
    // unindented row. The return value is dropped and k still points at "Cosine ratio". The class
    // has no other row in this index.
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Custom question")),
               "MCustomQuestionGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Cylinders")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "MCylindersLateralArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "MNetsCylindersGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MCylindersSurfaceArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MCylindersVolume");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Diagrams, interpreting")),
               "MGeometricDiagramsGenerator");
    // "Dilations", "Reflections" and "Rotations" each have a keyword here and a sub-entry under
    // "Transformations" with the same class. The two rows are separate objects, so both places
    // need the edit when a class name changes.
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Dilations")),
               "MTransformationDilationGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Distance Formula")), "MDistanceGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Equations")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Multi-step")),
                   "MMultiStepEquationsGenerator");
    // The same class is the one sub-entry of "Systems of equations", titled there "And inscribed
    // angles".
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Systems and inscribed angles")),
                   "MSysEqInscribedAnglesGenerator");
    // The topic is entered twice with the two words exchanged, once to be found under E and once
    // under I; "Triangles" has it a third time. All three rows create the same class.
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Equilateral and isosceles triangles")),
               "MIsoscelesEquilateralTrianglesGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem")),
               "MExteriorAngleTheoremGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Graphing")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circles")), "MPropertiesCircleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lines")), "MGraphLineGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral triangles")),
               "MIsoscelesEquilateralTrianglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "");
    // "All solids" uses the class that "Solid figures" lists as "Lateral area". "Surface area" and
    // "Volume" follow the same pattern: one class for all solids, shared with "Solid figures", and
    // two narrower ones for the paired shapes.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "All solids")), "MLateralAreaSolids");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders")),
                   "MLateralAreaPrismsCylinders");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones")),
                   "MLateralAreaPyramidsCones");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Line segments")), "");
    // The title matches the first sub-entry of "Angles", but this is the segment postulate with a
    // class of its own. Being the same source text, the two share one translation, so it has to
    // fit both headings.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Addition Postulate")),
                   "MSegmentAdditionGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Circles")), "MCircleSegmentsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Constructions")),
                   "MConstructLineSegmentsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Distance Formula")), "MDistanceGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Measuring and measurement")),
                   "MMeasuringLengthGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Midpoint")), "MMidpointGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Midsegment of a triangle")),
                   "MMidsegmentTriangleGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Lines")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Equations of")),
                   "MLinearEquationsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Graphing")), "MGraphLineGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Parallel")), "MParallelLinesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Slope")), "MSlopeGenerator");
    // "Midpoint Formula" is created ahead of "Measurement", while the index shows them the other
    // way round in English, "Me" before "Mi". The table order is therefore not fit to be shown
    // without the sort.
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Midpoint Formula")), "MMidpointGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Measurement")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angles")), "MMeasuringAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Line segments")),
                   "MMeasuringLengthGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Identifying")), "MNetsIdentifyGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Labeling")), "MNetsLabelNetGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Sketching nets")), "MNetsOfSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Sketching solid")),
                   "MNetsDrawSolidGenerator");
    // A blank sorts before a letter, so in English this keyword comes ahead of "Parallelograms". A
    // comparison that skipped blanks would agree here, l before o, but would put "Lines" and "Line
    // segments" by n and s after "Line": both s, then e against the end of the word.
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Parallel lines")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "And a transversal")),
                   "MParallelLinesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Proving")), "MProveParallelGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Parallelograms")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaParallelogramsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Properties of")),
                   "MPropertiesParallelogramsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Permutations")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Basics")), "MPermutationsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Probability")),
                   "MCombinatoricsProbabilityGeneratorVYT");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Versus combinations")),
                   "MCombinatoricsWordProblemsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Points")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "And angles, interior and exterior")),
                   "MNamingAnglesExtGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "In the coordinate plane")),
                   "MPlottingPointsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Polygons")), "");
    // Under "Polygons" the plain title "Area" means regular polygons, the same class as "Polygons,
    // regular" under "Area". The "Area" rows of the other shapes each name a different class.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaRegularPolygonsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area, trig. required")),
                   "MPolygonAreaTrigGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Concave vs convex")),
                   "MConcaveConvexGenerator");
    // MExteriorAngleGenerator belongs to polygons. The triangle theorem has its own class,
    // MExteriorAngleTheoremGenerator, with a keyword and a sub-entry under "Triangles".
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Exterior angles")),
                   "MExteriorAngleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Interior angle sum")),
                   "MInteriorAngleSumGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Interior angles")),
                   "MPolygonBasicsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Regular polygons, identifying")),
                   "MRegularPolygonsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar")), "MSimilarPolygonsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Prisms")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "MPrismsLateralArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "MNetsPrismsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MPrismsSurfaceArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MPrismsVolume");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Probability")), "");
    // Independent and exclusive events each come as a pair, a plain class and a word problem
    // class, told apart by the suffix in the title. "Word problems" lists the second of each pair
    // without the suffix, so "Independent and dependent events" creates one class here and another
    // there.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events")),
                   "MProbabilityIndependentDependentGeneratorVYT");
    k->addSubEntry(
        tr(QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events, word problems")),
        "MProbabilityIndependenceWordProblemsGeneratorVYT");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events")),
                   "MProbabilityMutuallyExclusiveGeneratorVYT");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events, word problems")),
                   "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT");
    k->addSubEntry(
        tr(QT_TRANSLATE_NOOP("MainWindow", "Sample spaces and The Fundamental Counting Principle")),
        "MProbabilitySampleSpaceWordProblemsGeneratorVYT");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Using permutations and combinations")),
                   "MCombinatoricsProbabilityGeneratorVYT");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Proportions")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Proportional parts")),
                   "MProportionalPartsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Solving")), "MProportionsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Pyramids")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "MPyramidsLateralArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "MNetsPyramidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MPyramidsSurfaceArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MPyramidsVolume");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Pythagorean Theorem")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Classify triangles acute, obtuse, right")),
                   "MPythagoreanTheoremCategorizeExtension");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Converse of")),
                   "MPythagoreanTheoremConverseExtension");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding missing sides")),
                   "MPythagoreanTheoremGenerator");
    // "Multi-step problems" appears under this keyword, "Special right triangles" and
    // "Trigonometry", with a different class each time.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems")),
                   "MMultistepPythagoreanGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angles")), "MQuadrilateralAnglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MSimpleAreasGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Identifying")),
                   "MIdentifyQuadrilateralsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Parallelograms, properties")),
                   "MPropertiesParallelogramsGenerator");
    // MTrapezoidsGenerator is the properties topic, listed under "Trapezoids" as "Properties". The
    // area of trapezoids is MAreaTrapezoidsGenerator, so the bare title here does not mean area.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Trapezoids")), "MTrapezoidsGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Radical expressions")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting")),
                   "MAddRadicalsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Dividing")), "MDivideRadicalsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Multiplying")),
                   "MMultiplyRadicalsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Simplifying single radicals")),
                   "MSimplifyRadicalGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Rectangles")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaRectanglesGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Reflections")),
               "MTransformationReflectionGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Rotations")),
               "MTransformationRotationGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Sector area")), "MSectorAreaGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Similarity")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Polygons")), "MSimilarPolygonsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Proportional parts")),
                   "MProportionalPartsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Right triangles")),
                   "MRightTriangleSimilarityGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangles")), "MSimilarTrianglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Sine ratio")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding")), "MSineRatioGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inverse")), "MSineRatioInverseGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Using")), "MSineRatioUsingGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Solid figures")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Identifying")), "MSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Lateral area")), "MLateralAreaSolids");
    // The same class as "Sketching nets" under "Nets". That keyword splits the subject into four
    // tasks, while this row leads to one of them.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Nets")), "MNetsOfSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar solids")),
                   "MSimilarSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MSurfaceAreaSolids");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MVolumeSolids");
    // A keyword may have both a class and sub-entries. Its row then creates the general topic, and
    // the "All" sub-entry names the same class again for a reader who goes down the list.
    // "Transformations" is built the same way, so in both groups a change of the general class has
    // to be made twice.
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Special right triangles")),
                   "MSpecialTrianglesGenerator");
    // Digits sort before letters, so the two angle titles stay ahead of "All" and "Multi-step
    // problems".
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "30-60-90")), "M306090TriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "45-45-90")), "M454590TriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "All")), "MSpecialTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems")),
                   "MMultistepSpecialRightTrianglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Spheres")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "MSpheresSurfaceArea");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "MSpheresVolume");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Squares")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaSquaresGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Surface area")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "All solids")), "MSurfaceAreaSolids");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders")),
                   "MSurfaceAreaPrismsCylinders");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones")),
                   "MSurfaceAreaPyramidsCones");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar solids")),
                   "MSimilarSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Spheres")), "MSpheresSurfaceArea");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Systems of equations")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "And inscribed angles")),
                   "MSysEqInscribedAnglesGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Tangent ratio")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding")), "MTangentRatioGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inverse")), "MTangentRatioInverseGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Using")), "MTangentRatioUsingGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Transformations")),
                   "MTransformationsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "All")), "MTransformationsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Dilations")),
                   "MTransformationDilationGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Reflections")),
                   "MTransformationReflectionGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Rotations")),
                   "MTransformationRotationGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Translations")),
                   "MTransformationTranslationGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Trapezoids")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaTrapezoidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Properties")), "MTrapezoidsGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Triangle Angle Bisector Theorem")),
               "MTriangleAngleBisectorTheoremGenerator");
    addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem")),
               "MTriangleInequalityGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Triangles")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Altitudes, constructions")),
                   "MConstructAltitudesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angle Bisector Theorem")),
                   "MTriangleAngleBisectorTheoremGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors")),
                   "MTriangleAngleBisectorsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors, constructions")),
                   "MConstructAngleBisectorGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Angle sum")), "MTriangleAngleSumGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area")), "MAreaTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Area and SAS")),
                   "MTriangleAreaSASGenerator");
    // Case is folded in the index order, so in English this title follows "Area and SAS", r before
    // s. Compared by character code, the capital S would put it ahead of "Altitudes,
    // constructions".
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "ASA and AAS congruences")),
                   "MASAAASGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Centroid")), "MTriangleCentroidGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Classifying")),
                   "MClassifyingTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Congruences")),
                   "MTriangleCongruenceGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Constructions")),
                   "MConstructTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem")),
                   "MExteriorAngleTheoremGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Inequalities in one triangle")),
                   "MInequalitiesOneTriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral")),
                   "MIsoscelesEquilateralTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Medians")), "MTriangleMediansGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Medians, constructions")),
                   "MConstructMediansGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Midsegment")),
                   "MMidsegmentTriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Perpendicular bisectors, constructions")),
                   "MConstructPerpBisectorGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Right triangle congruences")),
                   "MRightTriangleCongruenceGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar")), "MSimilarTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar right triangles")),
                   "MRightTriangleSimilarityGenerator");
    // Created first of the four "Special right" rows but not shown first: the sort gives 30-60-90,
    // 45-45-90, "both kinds", then "multi-step problems", because the titles first differ after
    // the comma and digits precede letters.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Special right, both kinds")),
                   "MSpecialTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Special right, 30-60-90")),
                   "M306090TriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Special right, 45-45-90")),
                   "M454590TriangleGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Special right, multi-step problems")),
                   "MMultistepSpecialRightTrianglesGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "SSS and SAS congruences")),
                   "MSSSSASGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem")),
                   "MTriangleInequalityGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Trigonometry")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "And area of regular polygons")),
                   "MPolygonAreaTrigGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "And area of triangles")),
                   "MTriangleAreaSASGenerator");
    // "Finding angles" and "Using inverse functions" create the same class within one group, so
    // two rows under a single heading may be one topic in different words. Don't treat a repeated
    // class name as a duplicate to be removed.
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding angles")), "MInverseTrigGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding missing sides of triangles")),
                   "MFindSideTrigGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Finding sine, cosine, tangent")),
                   "MFindTrigRatiosGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems")),
                   "MMultistepTrigProblemsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Using inverse functions")),
                   "MInverseTrigGenerator");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Volume")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "All solids")), "MVolumeSolids");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders")),
                   "MVolumePrismsCylinders");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones")),
                   "MVolumePyramidsCones");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Similar solids")),
                   "MSimilarSolidsGenerator");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Spheres")), "MSpheresVolume");
    k = addKeyword(out, tr(QT_TRANSLATE_NOOP("MainWindow", "Word problems")), "");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events")),
                   "MProbabilityIndependenceWordProblemsGeneratorVYT");
    k->addSubEntry(tr(QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events")),
                   "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT");
}

// Orders both levels in place, without creating or deleting anything. It has to run after the
// titles are translated and before rows are made, since rows copy the order they find. Running it
// again on a sorted list changes nothing, and an empty list is left empty.
void sortKeywordIndex(QList<MIndexKeyword*>& indexKeywords)
{
    // indexTitleLess is overloaded, so its bare name would not tell std::stable_sort which version
    // to take; the lambda picks the one for keywords. Stability matters when two titles compare
    // equal, which translation can cause even though the English keywords all differ: they then
    // keep their order of creation.
    std::stable_sort(
        indexKeywords.begin(), indexKeywords.end(),
        [](const MIndexKeyword* a, const MIndexKeyword* b) { return indexTitleLess(a, b); });
    // Sub-entries are ordered within their own keyword and do not move between groups, so this may
    // run before or after the keywords are sorted.
    for (MIndexKeyword* keyword : indexKeywords)
        keyword->sortSubEntries();
}

// Adds to the end of both lists and clears neither. For the class name at position i to belong to
// the row at position i, the two lists must have the same length on entry, as when both are empty.
// Keywords don't outlive the call; the rows do, and belong to the caller.
void buildIndexRows(QList<QListWidgetItem*>& indexRows, QList<CString>* classNames)
{
    QList<MIndexKeyword*> indexKeywords;
    buildKeywordIndex(indexKeywords);
    sortKeywordIndex(indexKeywords);
    // The list shrinks by one keyword in each pass and is empty at the end, so no cleanup of the
    // keywords is needed after the loop.
    while (!indexKeywords.isEmpty()) {
        // takeFirst removes the pointer from the list, and the unique_ptr becomes its one owner,
        // deleting the keyword at the end of the pass. Taking from the front keeps the sorted
        // order. Reading the first element without removing it would leave a dangling pointer in
        // the list and the loop without an end.
        std::unique_ptr<MIndexKeyword> keyword(indexKeywords.takeFirst());
        // The heading goes in before its sub-entries, so an indented row belongs to the nearest
        // unindented row above it. "Arcs" gives five rows: the heading with an empty class name,
        // then four indented topics.
        indexRows.append(makeTopicRow(keyword->title, keyword->className));
        // The name is recorded even when it is empty. Skipping headings would shift the names that
        // follow: after "Arcs", the first topic's class would stand at the heading's position.
        if (classNames)
            classNames->append(keyword->className);
        // The sub-entries belong to the keyword, so they may be read only while it is held in this
        // pass; take copies of anything needed later.
        for (const MIndexSubEntry* sub : keyword->subEntries) {
            indexRows.append(makeIndentedTopicRow(sub->title, sub->className));
            // Recorded in the same pass as the row, once per sub-entry. A row added anywhere in
            // this loop needs a matching name, or every later pair is off by one.
            if (classNames)
                classNames->append(sub->className);
        }
    }
}
