// The topic "Area of Regular Polygons": the area of a regular polygon from its apothem and a
// side, its apothem alone, a side alone or its radius, shown on a drawing or as a description.
#pragma once

#include "MAreaRegularPolygonsOptions.h"
#include "MExpression.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

#include <memory>

class MLabel;
class MLineSegment;
class MMathList;
class MPolygon;

// Its options are the MAreaRegularPolygonsValues members, saved, clamped and copied to the dialog
// by the topic kit; makeQuestion reads the dialog's copy. The side count, the measure given, the
// four measures and the drawing belong to the question being made and are never saved.
class MAreaRegularPolygonsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MAreaRegularPolygonsOptions>
{
    M_DECLARE_SERIAL(MAreaRegularPolygonsGenerator)

public:
    static constexpr int kTopicCode = 466;
    // The topic has no size slider: the largest number is always 16.
    static constexpr int kLargest = 16;

    MAreaRegularPolygonsGenerator();
    ~MAreaRegularPolygonsGenerator() override;

    MQuestion* makeQuestion() override;

    static const char* directionsFor(int exactAnswer);
    static const char* descriptionFor(int givenMeasure);
    // tan and sin of the angle in degrees: exact radicals at 30, 45 and 60 degrees, decimals
    // elsewhere.
    static MExpression exactTangent(double degrees);
    static MExpression exactSine(double degrees);

private:
    void makeProblem(MMathList& statement, MMathList& answer);
    // A new draw of the apothem, side, radius and area for the current side count and measure.
    void computeMeasures();
    void makeDrawing();
    // The value beside the segment from the centre, its box inside the polygon clear of the
    // sides: at the share of the segment asked, else nearer the centre, on either side.
    void labelInside(MLineSegment& segment, const MLabel& label, double share, bool side);
    bool fitsInside(const MLabel& label) const;
    MMathList makeStatement() const;
    MMathList makeAnswer() const;
    void setTexts();

    int sides = 3;
    int measureKind = 0;
    MExpression apothem;
    MExpression side;
    MExpression radius;
    MExpression area;
    std::unique_ptr<MPolygon> drawing;
};
