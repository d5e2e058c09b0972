// The topic "Transformations in the Coordinate Plane": a point, triangle or quadrilateral on the
// grid from -5 to 5 and one translation, reflection, rotation about the origin or dilation about
// the origin; the rule written, the image graphed or the image's coordinates found.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MGeometryGraph.h"
#include "MPolygon.h"
#include "MSimpleLineSegment.h"
#include "MTopicGenerator.h"
#include "MTransformationsOptions.h"
#include "MVector.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <initializer_list>
#include <memory>

class MAttemptBudget;
class MMathList;
class MShape;

// Its options are the MTransformationsValues members, saved (version 2; version 1 lacked
// dilations), clamped and copied to the dialog by the topic kit; makeQuestion reads the dialog's
// copy. The given figure, the transformation and the image belong to the question being made:
// every wrong choice rewrites the transformation and the image, never the given figure. The
// question's texts and figures are built in MTransformationsTexts.cpp; one generator object
// makes one question at a time.
class MTransformationsGenerator : public MTopicGenerator<MGenerator, MTransformationsOptions>
{
    M_DECLARE_SERIAL(MTransformationsGenerator)

public:
    static constexpr int kTopicCode = 473;
    // The grid runs from -kGridLimit to kGridLimit on both axes.
    static constexpr int kGridLimit = 5;

    // The kind numbers are the questions' second identity value.
    enum TransformationKind
    {
        Translation = 1,
        Reflection = 2,
        Rotation = 3,
        Dilation = 4
    };
    enum FigureKind
    {
        SinglePoint = 1,
        Triangle = 2,
        Quadrilateral = 3
    };

    MTransformationsGenerator();
    ~MTransformationsGenerator() override;

    MQuestion* makeQuestion() override;

    // The working state, for the topic's tests: a figure in grid units with its letters, then
    // one transformation, which also makes the image and its letters.
    void setWorkingFigure(const MPolygon& figure, const CString& letters);
    void setWorkingTranslation(int dx, int dy);
    void setWorkingReflection(const MSimpleLineSegment& mirror);
    void setWorkingRotation(int degrees);
    void setWorkingDilation(const MExpression& factor);
    const MPolygon* currentImage() const { return imageFigure.get(); }
    const CString& currentImageLetters() const { return imageLetters; }
    const CString& currentPrompt() const { return prompt; }

    // The rule of the current transformation as math content.
    MMathList ruleText() const;
    // Appends the statement and the answer of the task the dialog asks for, sets the set's
    // directions and description and the prompt, and for the graph-the-image task makes the
    // work graph and the answer shape (owned here until the question takes them).
    void buildStatementAndAnswer(MMathList& statement, MMathList& answer);
    // The figures the graph-the-image task hands to its question.
    const MGeometryGraph* currentWorkGraph() const { return workGraph.get(); }
    const MShape* currentAnswerShape() const { return answerShape.get(); }

protected:
    void applyConsistencyRules() override;

private:
    bool prepareQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                         MAttemptBudget& budget);
    // 0 once the budget is spent.
    int pickTransformationKind(MAttemptBudget& budget) const;
    bool makeGivenFigure(qint32& id1, qint32& id2, qint32& id3, MAttemptBudget& budget);
    bool makeGivenPolygon(int vertices, MAttemptBudget& budget);
    void placeGivenPolygon();
    bool pickTransformation(qint32& id4, qint32& id5, MAttemptBudget& budget);
    bool pickReflection(MAttemptBudget& budget);
    void pickDilation();
    void makeImage();
    bool makeWrongChoice(MMathList& choice, bool forced, MAttemptBudget& budget);
    // The image as the graph-the-image answer draws it: its saved form and its letters.
    QByteArray imageKey() const;
    // The image as a reader sees it: each letter with its point, in the letters' order.
    QByteArray shownImageKey() const;
    // The image's letters: a reflection turns the vertex order round by one.
    void setImageLetters();
    // The given figure's box in whole grid units.
    void givenBounds(int& minX, int& maxX, int& minY, int& maxY) const;

    // The texts' parts (MTransformationsTexts.cpp).
    static std::unique_ptr<MGeometryGraph> makePlane(double size, const char* name);
    // A copy of the polygon added to the plane in graph units, with its vertex dots; lettered
    // and coloured by letterVertices once every figure shown with it stands.
    static MPolygon* placeOnPlane(MGeometryGraph& plane, const MPolygon& polygon);
    // A copy scaled to the work graph's drawing units, with its vertex dots, in the answer shape.
    MPolygon* placeInAnswerShape(const MPolygon& polygon);
    // One drawn polygon's letters (with the suffix) and colour (below 0 keeps the default style).
    struct Lettering
    {
        MPolygon* polygon;
        const CString& letters;
        const char* suffix;
        int rgb;
    };
    // Letters the polygons in order at the size (points), each letter clear of the lines, dots
    // and letters of every figure shown with them, then colours them; false when a letter finds
    // no clear place.
    static bool letterVertices(std::initializer_list<const MShape*> shown,
                               std::initializer_list<Lettering> polygons, int letterPoints);
    MMathList givenList() const;
    MMathList imageList() const;
    MMathList statementForRule();
    MMathList statementForGraph();
    MMathList statementForCoordinates();
    // The answer alone, as buildStatementAndAnswer appends it: a wrong choice is an answer to a
    // statement it never shows.
    void buildAnswer(MMathList& answer);

    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MShape> answerShape;
    std::unique_ptr<MPolygon> givenFigure;
    std::unique_ptr<MPolygon> imageFigure;
    MPolygon correctImage;
    CString vertexLetters;
    CString imageLetters;
    int transformationKind = Translation;
    MVector translation;
    MSimpleLineSegment mirrorLine;
    int rotationAngle = 90;
    MExpression scaleFactor;
    CString prompt;
    // A plane of the statement (or of the work graph with the answer over it) has letters over
    // one another or over an axis name: the question is drawn again.
    bool crowdedStatement = false;
    // The answer's plane has: that choice is drawn again.
    bool crowdedAnswer = false;
    // The images (imageKey) whose answer plane came out crowded in the question being made.
    // Lettering draws nothing at random, so the same image drawn again as a wrong choice is
    // crowded again: it is refused without being lettered anew. A question that runs out of room
    // for its letters draws the same few images hundreds of times.
    QSet<QByteArray> crowdedImages;
    // The shown images (shownImageKey) of the question being made: the right one first, then
    // each wrong choice's.
    QList<QByteArray> shownImages;
};
