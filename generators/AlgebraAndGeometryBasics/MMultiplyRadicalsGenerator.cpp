#include "MMultiplyRadicalsGenerator.h"

#include "AlgebraTopicSupport.h"
#include "CArchive.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMultiplyRadicalsOptions.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TextAndNumberHelpers.h"

M_IMPLEMENT_SERIAL(MMultiplyRadicalsGenerator, "CObject", 1)

namespace {
const int kSizes[] = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100};
} // namespace

MMultiplyRadicalsGenerator::MMultiplyRadicalsGenerator()
{
    m_options = new MMultiplyRadicalsOptions(nullptr);
    m_options->generator = this;
    setOptionsDialog(m_options.data());
    setTopicDirections("Simplify.");
    setDescription("Multiplying Radical Expressions");
    optionsToDialog();
}

MMultiplyRadicalsGenerator::~MMultiplyRadicalsGenerator()
{
    setOptionsDialog(nullptr);
    if (m_options)
        m_options->deleteLater();
}

int MMultiplyRadicalsGenerator::sizeForPosition(int position)
{
    return topicSizeFromTable(kSizes, int(sizeof kSizes / sizeof kSizes[0]), position);
}

int MMultiplyRadicalsGenerator::numberSize() const
{
    return sizeForPosition(m_options ? m_options->sizePosition : sizePosition);
}

// int32 version 1, then multipleChoice, sizePosition, coefficientMode, withVariables, absoluteValues, complexity
void MMultiplyRadicalsGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kOptionsVersion << multipleChoice << sizePosition << coefficientMode << withVariables << absoluteValues << complexity;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kOptionsVersion)
        throwLoadingFutureVersion();
    ar >> multipleChoice >> sizePosition >> coefficientMode >> withVariables >> absoluteValues >> complexity;
    normaliseOptions();
    optionsToDialog();
}

void MMultiplyRadicalsGenerator::normaliseOptions()
{
    multipleChoice = multipleChoice ? 1 : 0;
    coefficientMode = qBound(0, int(coefficientMode), 2);
    withVariables = withVariables ? 1 : 0;
    absoluteValues = absoluteValues ? 1 : 0;
    // A complexity outside 0..2 would select no builder.
    complexity = qBound(0, int(complexity), 2);
}

int MMultiplyRadicalsGenerator::setAnswerFormat(int format)
{
    if (format != 8 && format != 9)
        return 0;
    const int result = MGenerator::setAnswerFormat(format);
    multipleChoice = format != 9 ? 1 : 0;
    optionsToDialog();
    return result;
}

void MMultiplyRadicalsGenerator::optionsToDialog()
{
    if (!m_options)
        return;
    m_options->multipleChoice = multipleChoice;
    m_options->sizePosition = sizePosition;
    m_options->coefficientMode = coefficientMode;
    m_options->withVariables = withVariables;
    m_options->absoluteValues = absoluteValues;
    m_options->complexity = complexity;
}

void MMultiplyRadicalsGenerator::optionsFromDialog()
{
    if (!m_options)
        return;
    multipleChoice = m_options->multipleChoice;
    sizePosition = m_options->sizePosition;
    coefficientMode = m_options->coefficientMode;
    withVariables = m_options->withVariables;
    absoluteValues = m_options->absoluteValues;
    complexity = m_options->complexity;
}
