// The options the two two-event probability topics hold alike.
#pragma once

#include <QtGlobal>

// The options both topics have, with the sets' defaults: decide questions in fractions and
// words. A topic's values derive from it and add their rules; the saved order is the topic's
// table's, which puts the rules before allowComplement.
struct MTwoEventValues
{
    qint32 multipleChoice = 0;
    qint32 useDecimals = 0;
    qint32 symbolNotation = 0;
    // 0 decide whether the events stand in the topic's relation, 1 find a probability when they
    // do, 2 find one when they do not.
    qint32 questionKind = 0;
    // P(not A) = 1 - P(A)
    qint32 allowComplement = 0;
};
