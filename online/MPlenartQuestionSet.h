// What the export of an assignment to the online service keeps of one question set.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class MGenerator;
class MPlenartQuestion;

// Filled by MGenerator::exportDescriptor. The usage flags decide which preference values travel
// with the set: "GreatestIntStyle", "CombinatoricsStyle", "VectorNotationStyle",
// "LineThicknessFactor", "NoneOfThese" and "NumChoices". Owns its question records.
struct MPlenartQuestionSet
{
    MPlenartQuestionSet() = default;
    MPlenartQuestionSet(const MPlenartQuestionSet&) = delete;
    MPlenartQuestionSet& operator=(const MPlenartQuestionSet&) = delete;
    ~MPlenartQuestionSet();

    // The set itself; not owned.
    MGenerator* generator = nullptr;
    QString className;
    QString description;
    // The directions in force as LaTeX delimited text; empty when some item has no LaTeX form.
    QString directions;
    // The edition a set came from; empty for a set made by this edition.
    QString originalProduct;
    // The set's option bytes (MGenerator::optionsData).
    QByteArray settings;
    // The most choices any question shows; 0 for a set without questions.
    qint32 numChoices = 0;
    // Question records in ascending question number, and those made afterwards on request.
    QList<MPlenartQuestion*> questions;
    QList<MPlenartQuestion*> additionalQuestions;
    // A custom question set, or custom directions that differ from the topic's own.
    bool modifiedByUser = false;
    bool usesGreatestInteger = false;
    bool usesCombinatorics = false;
    bool usesVectors = false;
    bool usesFigures = false;
    // 0 no question shows "None of these", 1 some do, 2 all do.
    qint32 noneOfTheseMode = 0;
};
