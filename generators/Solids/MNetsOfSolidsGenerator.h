// The topic "Nets of Solids": twelve prisms, pyramids, the cylinder and the cone with their nets;
// the student names the solid of a net, copies a solid's measurements onto its net, sketches the
// net of a solid or sketches the solid of a net.
#pragma once

#include "CString.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MNetsOfSolidsOptions.h"
#include "MTopicGenerator.h"

#include <functional>
#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MShape;

// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls.
// The working members (the solid type, its sizes and its three figures) are state of one
// question, never saved. Every figure is a solid class of the engine drawn to a fixed size from
// the measures; its net comes from the solid's own net maker, so the net folds into the solid
// drawn. The figures (MNetsOfSolidsFigures.cpp) and the wrong choices (MNetsOfSolidsChoices.cpp)
// have files of their own.
class MNetsOfSolidsGenerator : public MTopicGenerator<MMeasurementGenerator, MNetsOfSolidsOptions>
{
    M_DECLARE_SERIAL(MNetsOfSolidsGenerator)

public:
    static constexpr int kTopicCode = 416;

    MNetsOfSolidsGenerator();
    ~MNetsOfSolidsGenerator() override;

    MQuestion* makeQuestion() override;

    // The measure as measureNumberText writes it (never in exponent form), then a blank and the
    // unit when there is one.
    CString formatMeasure(double measure) const;

protected:
    void applyConsistencyRules() override;

private:
    using V = MNetsOfSolidsValues;
    using Figure = std::unique_ptr<MShape>;

    // solidType among the enabled solids; false once the budget is spent.
    bool chooseSolidType(MAttemptBudget& budget);
    // The sizes of solidType, its figures, the statement, the answer and the identity values;
    // false once the budget is spent.
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    MMathList makeAnswer();
    // The answer's figure, fitted as makeAnswer fits it, has overlapping labels (by their printed
    // letters, or by their whole boxes): the labelled net over the bare one (complexity 1), the
    // net (2) or the solid (3).
    bool fittedAnswerOverlaps(bool byLetters) const;
    // The statement's figure prints two labels over each other.
    bool statementOverlaps() const;
    // The statement shows the net (complexities 0 and 3), else the solid.
    bool showsNet() const;
    // Two labels' printed letters overlap: what the page shows, where the whole boxes of two
    // labels may share blank leading.
    static bool lettersOverlap(const MShape* figure);
    void setQuestionTexts(MExpQuestion& question);
    void clearFigures();

    // ---- The wrong choices (MNetsOfSolidsChoices.cpp) ----
    void addWrongChoices(int& next, MExpQuestion& question, MAttemptBudget& budget);
    // The question's own solid with its measures exchanged or changed, labels on.
    void addMislabelledChoices(int type, int percent, MAttemptBudget& budget);
    // One entry of the mislabelled choices: build(solid, net, keepShape) makes its figures. With
    // the percent's chance the net (complexities 1, 2) or the solid (0, 3), fitted, joins the
    // pool. When the fitted figure prints two labels over each other, the entry is built once
    // more with the other shape switch where switchable (a draw from the budget); an entry whose
    // labels overlap either way is left out.
    using EntryBuilder = std::function<void(Figure&, Figure&, bool)>;
    void offerFigureChoice(const EntryBuilder& build, bool keepShape, bool switchable, int percent,
                           MAttemptBudget& budget);
    // Pins the first figure's labels and shrinks it to the choice limits; the second, when given,
    // is pinned and scaled about the origin by the same ratio.
    void fitChoiceFigure(MShape& first, MShape* second) const;

    // ---- The figures (MNetsOfSolidsFigures.cpp) ----
    // The sizes of solidType and the three figures, built again while labels collide and
    // figureBuildsLeft lasts; false when the budget ran out before the sizes were drawn.
    bool makeFigures(MAttemptBudget& budget);
    bool drawSizes(MAttemptBudget& budget);
    bool chooseTriangleBase(MAttemptBudget& budget);

    // The builders: the values in the builder's order, then labelsOn (the net carries the
    // labels), sameShape (the figures keep the question's own sizes, only the labels show the
    // values) and the output for the labelled net, which may be absent.
    void makeTriangularPrism(Figure& solid, Figure& net, double a, double b, double c, double h,
                             bool labelsOn, bool sameShape, Figure* labelled);
    void makeRectangularPrism(Figure& solid, Figure& net, double l, double w, double h,
                              bool labelsOn, bool sameShape, Figure* labelled);
    void makeRegularPrism(Figure& solid, Figure& net, double e, double h, double p, bool labelsOn,
                          bool sameShape, Figure* labelled);
    void makeTriangularPyramid(Figure& solid, Figure& net, double a, double b, double c, double s,
                               double h, bool labelsOn, bool sameShape, Figure* labelled);
    void makeRectangularPyramid(Figure& solid, Figure& net, double a, double b, double h, double s,
                                bool labelsOn, bool sameShape, Figure* labelled);
    void makeRegularPyramid(Figure& solid, Figure& net, double e, double h, double p, double s,
                            bool labelsOn, bool sameShape, Figure* labelled);
    void makeCylinder(Figure& solid, Figure& net, double r, double h, bool labelsOn, bool sameShape,
                      Figure* labelled);
    void makeCone(Figure& solid, Figure& net, double r, double s, bool labelsOn, bool sameShape,
                  Figure* labelled);

    MLabel measureLabel(double measure) const;

    MLabel blankLabel;
    CString unitText;

    int solidType = 0;
    Figure solidFigure;
    Figure netFigure;
    Figure labelledNet;
    double height = 0;
    double sideA = 0;
    double sideB = 0;
    double sideC = 0;
    double radius = 0;
    double apothem = 0;
    double slantHeight = 0;
    double slantHeight2 = 0;
    double slantHeight3 = 0;
    int creativeNet = 0;
    int showDiameter = 0;
    // Builds left before the figures are kept with colliding labels: one count for the whole
    // question, however the retries nest, and a small one for each other solid's choice.
    int figureBuildsLeft = 0;
};
