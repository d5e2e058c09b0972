/*
 * Switches the set's format in the base class first, then stores multipleChoice before
 * optionsToDialog, which shows the stored value.
 */
#include "MStandardGenerator.h"

#include "MQuestion.h"

MStandardGenerator::MStandardGenerator() = default;

int MStandardGenerator::setAnswerFormat(int format)
{
    if (format != MQuestion::MultipleChoice && format != MQuestion::FreeResponse)
        return 0;
    const int result = MGenerator::setAnswerFormat(format);
    multipleChoice = format != MQuestion::FreeResponse ? 1 : 0;
    optionsToDialog();
    return result;
}
