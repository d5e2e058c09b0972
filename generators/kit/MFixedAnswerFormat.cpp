/*
 * Both functions ask by dynamic_cast whether a set also derives from MFixedAnswerFormat, so
 * ordinary generators need no flag.
 */
#include "MFixedAnswerFormat.h"

#include "MGenerator.h"

int answerFormatMade(const MGenerator& set, int asked)
{
    if (auto* fixed = dynamic_cast<const MFixedAnswerFormat*>(&set))
        return fixed->fixedAnswerFormat();
    return asked;
}

bool takesAnswerFormats(const MGenerator& set)
{
    return dynamic_cast<const MFixedAnswerFormat*>(&set) == nullptr;
}
