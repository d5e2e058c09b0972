/*
 * Turns one question set into JSON and image table entries, and numbers its questions for checks
 * that span the whole assignment. toJson asks each record for its own JSON and preferencesJson for
 * the settings, where the usage flags pick what is written. listFreeResponseOnly and
 * groupByIdentity advance a counter owned by the caller, so passing the same counter, started at
 * 0, through the sets in order numbers the questions straight on. Neither of them counts the
 * additional questions.
 */
#include "MPlenartQuestionSet.h"

#include "MFigurePreferences.h"
#include "MPlenartQuestion.h"
#include "MTextPreferences.h"

#include <QJsonArray>

#include <cmath>

namespace {

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString noneOfTheseText(qint32 mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Never");
    case 1:
        return QStringLiteral("Sometimes");
    case 2:
        return QStringLiteral("Always");
    default:
        return QStringLiteral("Unknown");
    }
}

// The values start at 1 here, while the two styles below start at 0, so a 0 gives "Unknown".
QString greatestIntegerText(int style)
{
    switch (style) {
    case 1:
        return QStringLiteral("SingleBracket");
    case 2:
        return QStringLiteral("HollowBracket");
    case 3:
        return QStringLiteral("Floor");
    default:
        return QStringLiteral("Unknown");
    }
}

QString combinatoricsText(int style)
{
    switch (style) {
    case 0:
        return QStringLiteral("Subscript");
    case 1:
        return QStringLiteral("Function");
    default:
        return QStringLiteral("Unknown");
    }
}

QString vectorText(int style)
{
    switch (style) {
    case 0:
        return QStringLiteral("Bold");
    case 1:
        return QStringLiteral("Arrow");
    default:
        return QStringLiteral("Unknown");
    }
}

// The factor as a whole percentage, half away from zero. The preferences keep the factor
// within bounds; a value that escaped them still gives a number rather than an overflow.
QString lineThicknessText(double factor)
{
    // NaN and the infinities become 1.0 and give "100" instead of landing on one of the limits
    // below.
    if (!std::isfinite(factor))
        factor = 1.0;
    // A factor of 1.25 gives 125, and 0.125 is 12.5 percent and rounds to 13. The limits lie well
    // inside the range of long long, so llround cannot overflow.
    const double percent = std::max(-1e9, std::min(1e9, factor * 100.0));
    return QString::number(std::llround(percent));
}

// The compass-and-straightedge topics: their questions are drawn, never chosen.
bool isConstructionClass(const QString& className)
{
    // Compared with className character for character. A set whose class is not listed is judged
    // only by the choicesDistinct flag of each record.
    static const char* const kConstructionClasses[] = {
        "MConstructLineSegmentsGenerator", "MConstructMediansGenerator",
        "MConstructPerpBisectorGenerator", "MConstructTrianglesGenerator",
        "MConstructAltitudesGenerator",    "MConstructAngleBisectorGenerator",
        "MConstructAnglesGenerator",       "MConstructCirclesGenerator"};
    for (const char* name : kConstructionClasses)
        if (className == QLatin1String(name))
            return true;
    return false;
}

QJsonArray recordsJson(const QList<MPlenartQuestion*>& records)
{
    QJsonArray array;
    for (const MPlenartQuestion* record : records)
        array.append(record->toJson());
    return array;
}

} // namespace

MPlenartQuestionSet::~MPlenartQuestionSet()
{
    // Each list entry is deleted, so a record may stand in only one of the two lists, and only
    // once.
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}

QJsonObject MPlenartQuestionSet::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("ClassName"), className);
    json.insert(QStringLiteral("Directions"), directions);
    json.insert(QStringLiteral("Description"), description);
    json.insert(QStringLiteral("Settings"), base64Url(settings));
    json.insert(QStringLiteral("Preferences"), preferencesJson());
    if (modifiedByUser)
        json.insert(QStringLiteral("ModifiedByUser"), true);
    if (!originalProduct.isEmpty())
        json.insert(QStringLiteral("OriginalProduct"), originalProduct);
    json.insert(QStringLiteral("Question"), recordsJson(questions));
    if (!additionalQuestions.isEmpty())
        json.insert(QStringLiteral("AdditionalQuestions"), recordsJson(additionalQuestions));
    return json;
}

QJsonObject MPlenartQuestionSet::preferencesJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("NumChoices"), numChoices);
    // Mode 0 is conveyed by leaving the key out, so "Never" does not appear in this JSON.
    if (noneOfTheseMode != 0)
        json.insert(QStringLiteral("NoneOfThese"), noneOfTheseText(noneOfTheseMode));
    if (usesGreatestInteger)
        json.insert(QStringLiteral("GreatestIntStyle"),
                    greatestIntegerText(MTextPreferences::greatIntStyle()));
    if (usesCombinatorics)
        json.insert(QStringLiteral("CombinatoricsStyle"),
                    combinatoricsText(MTextPreferences::combinatoricsStyle()));
    if (usesVectors)
        json.insert(QStringLiteral("VectorNotationStyle"),
                    vectorText(MTextPreferences::vectorStyle()));
    if (usesFigures)
        json.insert(QStringLiteral("LineThicknessFactor"),
                    lineThicknessText(MFigurePreferences::lineThicknessFactor()));
    return json;
}

void MPlenartQuestionSet::collectImages(QHash<QByteArray, MPlenartImage*>& table) const
{
    // The table receives pointers to images owned by the records, so this set must outlive any use
    // of them. An insert replaces an entry with the same id; an image found in both lists
    // therefore ends this call pointing into the additional record.
    for (const MPlenartQuestion* record : questions)
        record->collectImages(table);
    for (const MPlenartQuestion* record : additionalQuestions)
        record->collectImages(table);
}

void MPlenartQuestionSet::appendAdditionalQuestion(MPlenartQuestion* record)
{
    // Null is dropped here because recordsJson and collectImages use the records without testing
    // them. The questions list, filled directly, has to keep the same rule.
    if (record)
        additionalQuestions.append(record);
}

void MPlenartQuestionSet::listFreeResponseOnly(QStringList& list, int& counter) const
{
    const bool construction = isConstructionClass(className);
    for (const MPlenartQuestion* record : questions) {
        // Counted before the test, so questions that are not listed take up a position too:
        // entered with the counter at 4, a set of three questions covers 5, 6 and 7.
        ++counter;
        if (construction || !record->choicesDistinct)
            list.append(QString::number(counter));
    }
}

QByteArray MPlenartQuestionSet::identityKey(const MPlenartQuestion& record) const
{
    // No separator is needed: the identity part is 24 bytes once setIdConsts has run, so the
    // boundary can be found from the end.
    return settings + record.idConsts();
}

void MPlenartQuestionSet::groupByIdentity(IdentityTable& table, int& counter) const
{
    for (const MPlenartQuestion* record : questions) {
        ++counter;
        // The first question with a key creates its empty list. Later ones are appended in
        // counting order, so a list with more than one position, such as 2 and 7, marks questions
        // with equal identity.
        table[identityKey(*record)].append(counter);
    }
}
