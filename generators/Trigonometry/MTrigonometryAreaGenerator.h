// The topic "Trigonometry and Area": the area of a triangle from two sides and the angle between
// them, or of a regular polygon from its side or its perimeter, drawn or described in a sentence,
// to the nearest tenth.
#pragma once

#include "CString.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"
#include "MTrigonometryAreaOptions.h"

#include <memory>

class MAttemptBudget;
class MMathList;
class MShape;

// Its options are the MTrigonometryAreaValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The working members belong to the question
// being made and are never saved.
class MTrigonometryAreaGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTrigonometryAreaOptions>
{
    M_DECLARE_SERIAL(MTrigonometryAreaGenerator)

public:
    static constexpr int kTopicCode = 424;

    MTrigonometryAreaGenerator();
    ~MTrigonometryAreaGenerator() override;

    // The largest number of a "Size of numbers" position: 3 .. 250, or 13 outside the slider.
    static int largestNumber(int position);
    // The set's description for the problem kind option and the figure format.
    static CString descriptionFor(int questionKind, int figureFormat);
    // "An equilateral triangle", "A square", "A regular pentagon", "A regular 7-gon", ...
    static CString polygonPhrase(int sides);
    // Half the product of two sides and the sine of the angle between them (degrees).
    static double triangleArea(int a, int b, int angle);
    // n s^2 / (4 tan(180/n)).
    static double polygonArea(int sides, int side);

    MQuestion* makeQuestion() override;

private:
    bool makeAreaProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                         MAttemptBudget& budget);
    void drawNumbers();
    void makeAreaFigure();
    CString describeFigure() const;
    // The value to the tenth as the page prints it, then the square unit when units are on.
    MMathList makeAreaChoice(double value) const;
    CString lengthText(int length) const;

    int largest = 8;
    // Empty, or a blank and the unit.
    CString units;
    // 0 triangle, 1 polygon given its side, 2 given its perimeter.
    int kind = 0;
    int sideA = 0;
    int sideB = 0;
    int angleC = 0;
    // False while the drawn angle measure stands where a reader would take it for another corner.
    bool measureNamesItsCorner = true;
    int sides = 0;
    int side = 0;
    double area = 0;
    std::unique_ptr<MShape> figure;
};
