// What the export of an assignment to the online service keeps of one question set.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MGenerator;
class MPlenartImage;
class MPlenartQuestion;

// Filled by MGenerator::exportDescriptor. The usage flags decide which preference values travel
// with the set: "GreatestIntStyle", "CombinatoricsStyle", "VectorNotationStyle",
// "LineThicknessFactor", "NoneOfThese" and "NumChoices". Owns its question records. Made on the
// GUI thread; the export workers hand it their records only once all of them have finished, and
// the additional-questions workers append under their controller's lock. The JSON, the checks and
// collectImages run on the GUI thread.
struct MPlenartQuestionSet
{
    // Question-identity key (option bytes followed by the 24 identity bytes) to the assignment
    // positions of the questions that have it.
    using IdentityTable = QHash<QByteArray, QList<int>>;

    MPlenartQuestionSet() = default;
    MPlenartQuestionSet(const MPlenartQuestionSet&) = delete;
    MPlenartQuestionSet& operator=(const MPlenartQuestionSet&) = delete;
    ~MPlenartQuestionSet();

    // "ClassName", "Directions", "Description", "Settings" (base64url), "Preferences",
    // "ModifiedByUser" (only when set), "OriginalProduct" (only when not empty), "Question"
    // (always) and "AdditionalQuestions" (only when there are some).
    QJsonObject toJson() const;
    // "NumChoices" always; "NoneOfThese", "GreatestIntStyle", "CombinatoricsStyle",
    // "VectorNotationStyle" and "LineThicknessFactor" only when the set uses them, with the
    // notation and line preferences in force now.
    QJsonObject preferencesJson() const;
    // The images of every question record, then of every additional one, by id; the table does
    // not own them.
    void collectImages(QHash<QByteArray, MPlenartImage*>& table) const;
    // Takes ownership of the record.
    void appendAdditionalQuestion(MPlenartQuestion* record);
    // False for a set read from another edition and for typed custom questions.
    bool canGenerateAdditionalQuestions() const { return additionalQuestionsPossible; }
    // Counts every printed question on from counter (positions in the whole assignment from 1)
    // and appends to list the position of each that can only be posted as free response: all of
    // a compass-and-straightedge set's, and those whose shown choices are not all different.
    void listFreeResponseOnly(QStringList& list, int& counter) const;
    // Counts every printed question on from counter and files its position under its identity
    // key (settings + idConsts).
    void groupByIdentity(IdentityTable& table, int& counter) const;
    // The identity key of one of this set's question records.
    QByteArray identityKey(const MPlenartQuestion& record) const;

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
    // Set by the set's own export: whether its generator can make new questions.
    bool additionalQuestionsPossible = true;
};
