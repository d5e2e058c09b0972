// The range of values the equation solver looks for solutions in.
#pragma once

#include <QtGlobal>

// A plain record: lower bound, whether the lower bound itself counts, upper bound, whether the
// upper bound counts. Graph analysis passes the plotted x range widened by 1 on each side;
// generators pass none.
struct MSolveInterval
{
    double lower = 0.0;
    qint32 lowerClosed = 0;
    double upper = 0.0;
    qint32 upperClosed = 0;
};
