// The options the midpoint and distance topics hold alike.
#pragma once

#include <QtGlobal>

// The five options of both topics, in saved order, with their defaults. A topic's values derive
// from it with their own table: ranges, presets and older versions differ.
struct MCoordinatePairValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // 0 integers, 1 fractions, 2 decimals; the distance topic keeps 3, radical coordinates, when
    // a saved set holds it.
    qint32 numberFormat = 0;
    // 0 exact value, 1 a decimal (the distance topic's rounded to the nearest tenth)
    qint32 giveAnswerAs = 0;
    // 0 two ordered pairs, 1 a graph with a line segment; the midpoint topic's 2 one endpoint and
    // the midpoint
    qint32 complexity = 0;
};
