// The topic "Similar Solids": two solids side by side, or their surface areas and volumes; the
// student decides whether they are similar, finds their scale factor or the ratios of their
// surface areas and volumes, or a surface area or volume from the other solid's.
#pragma once

#include "CString.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MSimilarSolidsOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MShape;

// The surface areas and volumes are drawn on their own, as a base area and volume at scale number
// 1, and only scaled by k^2 and k^3, so every ratio of a question is exact while the figures'
// labels show the dimensions k times the base dimensions. makeQuestion reads the dialog's copy of
// the options, so the live samples follow the controls; the working members are state of one
// question, never saved. The figures (MSimilarSolidsFigures.cpp) and the wrong choices
// (MSimilarSolidsChoices.cpp) have files of their own.
class MSimilarSolidsGenerator : public MTopicGenerator<MMeasurementGenerator, MSimilarSolidsOptions>
{
    M_DECLARE_SERIAL(MSimilarSolidsGenerator)

public:
    static constexpr int kTopicCode = 417;

    MQuestion* makeQuestion() override;

    // One solid of the pair at its scale number k.
    struct SolidMeasures
    {
        int scaleNumber = 1;
        int dims[3] = {0, 0, 0};
        int surfaceArea = 0;
        int volume = 0;
    };

private:
    using Kind = MSimilarSolidsValues::QuestionKind;

    // The draws, the statement, the answer and the identity values; false once the budget is
    // spent.
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    SolidMeasures measuresAt(int scaleNumber) const;
    bool makeStatement(MMathList& statement, MAttemptBudget& budget);
    MMathList makeAnswer() const;
    void setQuestionTexts(MExpQuestion& question);

    // a : b or a/b in lowest terms, by the ratio form.
    MMathList makeRatio(int a, int b) const;
    // n, times pi for a round solid when pi is left in, then the unit squared or cubed.
    MMathList areaText(int n) const;
    MMathList volumeText(int n) const;
    MMathList measureText(int n, const char* power) const;
    // "12 cm"
    CString dimensionText(int n) const;

    // ---- The figures (MSimilarSolidsFigures.cpp) ----
    // The pair of the drawn type for kinds 0 to 3, built again while labels collide; sets
    // solidType, comparedDims and, from the dimensions used, isSimilar. False once the budget is
    // spent.
    bool makeSolidFigures(std::unique_ptr<MShape>& left, std::unique_ptr<MShape>& right,
                          MAttemptBudget& budget);
    void buildSolidPair(std::unique_ptr<MShape>& left, std::unique_ptr<MShape>& right,
                        bool labelled);
    void labelSolid(MShape& solid, const SolidMeasures& measures, bool turnedBox);
    void fitSolidPair(MShape& left, MShape& right, double widthInches) const;
    bool dimensionsProportional(int count) const;

    // ---- The wrong choices (MSimilarSolidsChoices.cpp) ----
    void addWrongChoices(int& next, MExpQuestion& question);
    void addRatioChoices(int& next, MExpQuestion& question);
    void addAllRatiosChoices(int& next, MExpQuestion& question);
    void addScaledMeasureChoices(int& next, MExpQuestion& question);
    void addMissingVolumeChoices(int& next, MExpQuestion& question);
    void addMissingAreaChoices(int& next, MExpQuestion& question);

    CString terminologyText;
    CString unitText;
    int baseDims[3] = {3, 3, 3};
    int baseArea = 1;
    int baseVolume = 5;
    SolidMeasures solid1;
    SolidMeasures solid2;
    int isSimilar = 1;
    int comparedDims = 0;
    int solidType = 0;
};
