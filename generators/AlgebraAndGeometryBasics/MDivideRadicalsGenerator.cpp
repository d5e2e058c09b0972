#include "MDivideRadicalsGenerator.h"

#include "AlgebraTopicSupport.h"
#include "CArchive.h"
#include "MDivideRadicalsOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TextAndNumberHelpers.h"

M_IMPLEMENT_SERIAL(MDivideRadicalsGenerator, "CObject", 1)

namespace {
const int kSizes[] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100};
} // namespace

MDivideRadicalsGenerator::MDivideRadicalsGenerator()
{
    m_options = new MDivideRadicalsOptions(nullptr);
    m_options->generator = this;
    setOptionsDialog(m_options.data());
    setTopicDirections("Simplify.");
    setDescription("Dividing Radical Expressions");
    optionsToDialog();
}

MDivideRadicalsGenerator::~MDivideRadicalsGenerator()
{
    setOptionsDialog(nullptr);
    if (m_options)
        m_options->deleteLater();
}

int MDivideRadicalsGenerator::sizeForPosition(int position)
{
    return topicSizeFromTable(kSizes, int(sizeof kSizes / sizeof kSizes[0]), position);
}

int MDivideRadicalsGenerator::numberSize() const
{
    return sizeForPosition(m_options ? m_options->sizePosition : sizePosition);
}

// int32 version 2, then multipleChoice, sizePosition, withVariables, absoluteValues, complexity, coefficientMode, mustMultiply
void MDivideRadicalsGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kOptionsVersion << multipleChoice << sizePosition << withVariables << absoluteValues << complexity << coefficientMode << mustMultiply;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kOptionsVersion)
        throwLoadingFutureVersion();
    ar >> multipleChoice >> sizePosition >> withVariables >> absoluteValues >> complexity >> coefficientMode;
    // Version 1 sets have no seventh value: rationalizing then never requires multiplying.
    if (version >= 2)
        ar >> mustMultiply;
    else
        mustMultiply = 0;
    normaliseOptions();
    optionsToDialog();
}

void MDivideRadicalsGenerator::normaliseOptions()
{
    multipleChoice = multipleChoice ? 1 : 0;
    withVariables = withVariables ? 1 : 0;
    absoluteValues = absoluteValues ? 1 : 0;
    // A complexity outside 0..3 would select no builder.
    complexity = qBound(0, int(complexity), 3);
    coefficientMode = qBound(0, int(coefficientMode), 2);
    mustMultiply = mustMultiply ? 1 : 0;
}

int MDivideRadicalsGenerator::setAnswerFormat(int format)
{
    if (format != 8 && format != 9)
        return 0;
    const int result = MGenerator::setAnswerFormat(format);
    multipleChoice = format != 9 ? 1 : 0;
    optionsToDialog();
    return result;
}

void MDivideRadicalsGenerator::optionsToDialog()
{
    if (!m_options)
        return;
    m_options->multipleChoice = multipleChoice;
    m_options->sizePosition = sizePosition;
    m_options->withVariables = withVariables;
    m_options->absoluteValues = absoluteValues;
    m_options->complexity = complexity;
    m_options->coefficientMode = coefficientMode;
    m_options->mustMultiply = mustMultiply;
}

void MDivideRadicalsGenerator::optionsFromDialog()
{
    if (!m_options)
        return;
    multipleChoice = m_options->multipleChoice;
    sizePosition = m_options->sizePosition;
    withVariables = m_options->withVariables;
    absoluteValues = m_options->absoluteValues;
    complexity = m_options->complexity;
    coefficientMode = m_options->coefficientMode;
    mustMultiply = m_options->mustMultiply;
}
