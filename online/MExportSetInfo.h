// What the export of an assignment to the online service keeps of one question set.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class MGenerator;

// A plain record filled by MGenerator::exportDescriptor. The usage flags decide which
// preference values travel with the set: "GreatestIntStyle", "CombinatoricsStyle",
// "VectorNotationStyle", "LineThicknessFactor", "NoneOfThese" and "NumChoices".
struct MExportSetInfo
{
    // The set itself; not owned.
    MGenerator* set = nullptr;
    QString className;
    // The set's option bytes (MGenerator::optionsData).
    QByteArray options;
    // The directions in force as LaTeX delimited text; empty when some item has no LaTeX form.
    QString directions;
    QString description;
    // Empty for a set made by this edition.
    QString sourceEdition;
    // The most choices any question shows; 0 for a set without questions.
    qint32 mostChoices = 0;
    // Custom directions that differ from the topic's own, or a custom question set.
    bool customDirections = false;
    bool greatestInteger = false;
    bool permutationsOrCombinations = false;
    bool vectors = false;
    bool figures = false;
    // 0 no question shows "None of these", 1 some do, 2 all do.
    qint32 noneOfThese = 0;
};
