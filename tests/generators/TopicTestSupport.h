// What the topic tests repeat: a set of a topic class made by name with a preset and an answer
// format, its questions from a seed, a construction set's choice, a figure's leaves, archive round
// trips, the shape every question has, and the int lists a topic writes after its base part.
#pragma once

#include "ArchiveTestSupport.h"
#include "CRuntimeClass.h"
#include "MConstructionGenerator.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "RandomNumbers.h"
#include "TopicOptionValues.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <memory>
#include <vector>

// The options a set starts from: its own defaults, or one of the dialog's preset buttons.
enum class TopicStart
{
    Defaults,
    Easy,
    Medium,
    Hard
};

constexpr TopicStart kEveryTopicStart[] = {TopicStart::Defaults, TopicStart::Easy,
                                           TopicStart::Medium, TopicStart::Hard};

inline const char* topicStartName(TopicStart preset)
{
    switch (preset) {
    case TopicStart::Easy:
        return "Easy";
    case TopicStart::Medium:
        return "Medium";
    case TopicStart::Hard:
        return "Hard";
    default:
        return "Defaults";
    }
}

// A new set of the class created through its class record (null when the name has none or is
// no question set). A preset is chosen in the set's options dialog and taken as OK takes it; an
// answer format of 8 or 9 is then switched on (0 keeps the set's own).
inline std::unique_ptr<MGenerator>
makeTopicSet(const char* className, TopicStart preset = TopicStart::Defaults, int answerFormat = 0)
{
    CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    std::unique_ptr<MGenerator> owned(set);
    if (preset != TopicStart::Defaults) {
        MQueryOptions* dialog = set->optionsDialog();
        if (!dialog)
            return nullptr;
        if (preset == TopicStart::Easy)
            dialog->setEasyOptions();
        else if (preset == TopicStart::Medium)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        set->optionsFromDialog();
    }
    if (answerFormat != 0)
        set->setAnswerFormat(answerFormat);
    return owned;
}

// The questions made one after another from the seed, as the program's generateQuestion makes
// them; a question the set refused is a null entry.
inline std::vector<std::unique_ptr<MExpQuestion>> makeTopicQuestions(MGenerator& set, int count,
                                                                     quint32 seed)
{
    threadSrand(seed);
    std::vector<std::unique_ptr<MExpQuestion>> made;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(set.generateQuestion());
        auto* typed = dynamic_cast<MExpQuestion*>(question.get());
        if (typed)
            question.release();
        made.emplace_back(typed);
    }
    return made;
}

// The one question made from the seed, as makeTopicQuestions makes its first.
inline std::unique_ptr<MExpQuestion> makeTopicQuestion(MGenerator& set, quint32 seed)
{
    return std::move(makeTopicQuestions(set, 1, seed).front());
}

// A construction set's construction and work shown or hidden, taken as OK takes them.
inline void chooseConstruction(MGenerator& set, int construction, int showWork)
{
    auto& topic = dynamic_cast<MConstructionGenerator&>(set);
    topic.constructionOptions()->construction = construction;
    topic.constructionOptions()->showWork = showWork;
    topic.optionsFromDialog();
}

// A new construction set of the class with the construction and the work shown or hidden.
inline std::unique_ptr<MGenerator> makeConstructionSet(const char* className, int construction,
                                                       int showWork)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(className);
    chooseConstruction(*set, construction, showWork);
    return set;
}

// The segments drawn in the style.
inline int countStyled(const std::vector<const MSimpleLineSegment*>& segments,
                       const MElementStyle& style)
{
    return int(std::count_if(segments.begin(), segments.end(), [&](const MSimpleLineSegment* s) {
        return s->style().isEqual(style);
    }));
}

// The leaves of the shape, nested shapes opened.
inline std::vector<const MGeometryElement*> topicLeaves(const MShape& shape)
{
    std::vector<const MGeometryElement*> found;
    std::function<void(const MShape&)> walk = [&](const MShape& inner) {
        for (int i = 0; i < inner.count(); ++i) {
            if (auto* nested = dynamic_cast<const MShape*>(inner.elementAt(i)))
                walk(*nested);
            else
                found.push_back(inner.elementAt(i));
        }
    };
    walk(shape);
    return found;
}

// The labels of a figure whose printed ink comes within margin of one of its lines' ink (half the
// line's pen on each side of it), one line each: "text" near line (x1,y1)-(x2,y2). Read off the
// figure as drawn, whatever placed the labels.
inline QStringList labelsNearLineInk(const MShape& figure, double margin)
{
    std::vector<const MLabel*> labels;
    std::vector<const MSimpleLineSegment*> lines;
    for (const MGeometryElement* leaf : topicLeaves(figure)) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf))
            labels.push_back(label);
        else if (auto* line = dynamic_cast<const MSimpleLineSegment*>(leaf))
            lines.push_back(line);
    }
    QStringList near;
    for (const MLabel* label : labels) {
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!label->bounds(0, 0, left, right, bottom, top, true))
            continue;
        for (const MSimpleLineSegment* line : lines) {
            const double grow = margin + line->style().width() / 2.0;
            const double x0 = left - grow, x1 = right + grow, y0 = bottom - grow, y1 = top + grow;
            // Liang-Barsky: the part of the segment inside the grown box, if any.
            const MPoint a = line->startPoint(), b = line->endPoint();
            const double dx = b.x - a.x, dy = b.y - a.y;
            double t0 = 0, t1 = 1;
            bool inside = true;
            const double p[4] = {-dx, dx, -dy, dy};
            const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
            for (int k = 0; k < 4 && inside; ++k) {
                if (p[k] == 0) {
                    inside = q[k] >= 0;
                } else {
                    const double t = q[k] / p[k];
                    if (p[k] < 0)
                        t0 = std::max(t0, t);
                    else
                        t1 = std::min(t1, t);
                    inside = t0 <= t1;
                }
            }
            if (inside)
                near << QStringLiteral("\"%1\" near line (%2,%3)-(%4,%5)")
                            .arg(QString::fromUtf8(label->content().plainText().text()).trimmed())
                            .arg(a.x, 0, 'f', 0)
                            .arg(a.y, 0, 'f', 0)
                            .arg(b.x, 0, 'f', 0)
                            .arg(b.y, 0, 'f', 0);
        }
    }
    return near;
}

// What the object's serialize writes.
inline QByteArray savedBytes(CObject& object)
{
    return storedBytes([&object](CArchive& ar) { object.serialize(ar); });
}

// Reads the bytes into the object through its serialize; archive faults pass to the caller.
inline void loadBytes(CObject& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
    in.archive.detachDevice();
}

// A new object of the same class holding what the original saved.
template <class T> std::unique_ptr<T> roundTripped(T& original)
{
    auto copy = std::make_unique<T>();
    loadBytes(*copy, savedBytes(original));
    return copy;
}

// The text a choice shows, to compare choices by what a reader sees; a figure reads as
// "(Shape)", so each figure adds the fingerprint of its saved drawing.
inline QString topicChoiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    QString text = QString::fromUtf8(choice.plainText().text());
    for (int i = 0; i < choice.count(); ++i) {
        if (MShape* figure = choice.itemAt(i)->shape())
            text += QStringLiteral(" #%1").arg(qHash(savedBytes(*figure)));
    }
    return text;
}

// A figure reads as its line segments' and plotted curves' end points, rounded to whole units, its
// arcs' centres and radii, its circles' and ellipses' centres and sizes, and its labels' texts
// and centres, children included, so that choices that are drawings compare by what they show.
inline QString topicFigureText(const MShape& shape)
{
    QString text;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            text += QStringLiteral(" (%1,%2)-(%3,%4)")
                        .arg(qRound(segment->startPoint().x))
                        .arg(qRound(segment->startPoint().y))
                        .arg(qRound(segment->endPoint().x))
                        .arg(qRound(segment->endPoint().y));
        else if (auto* curve = dynamic_cast<const MSimplePolyLine*>(element)) {
            MPoint a, b;
            if (curve->pointAt(0, a) && curve->pointAt(curve->pointCount() - 1, b))
                text += QStringLiteral(" curve(%1,%2)-(%3,%4)")
                            .arg(qRound(a.x))
                            .arg(qRound(a.y))
                            .arg(qRound(b.x))
                            .arg(qRound(b.y));
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            text += QStringLiteral(" \"%1\"@(%2,%3)")
                        .arg(QString::fromUtf8(label->content().plainText().text()))
                        .arg((minX + maxX) / 2)
                        .arg((minY + maxY) / 2);
        } else if (auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            // Angle marks: two drawings may differ only in their arcs.
            text += QStringLiteral(" arc(%1,%2)r%3")
                        .arg(qRound(arc->center().x))
                        .arg(qRound(arc->center().y))
                        .arg(qRound(arc->radius()));
        } else if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(element)) {
            text += QStringLiteral(" ellipse(%1,%2)%3x%4")
                        .arg(qRound(ellipse->center().x))
                        .arg(qRound(ellipse->center().y))
                        .arg(qRound(ellipse->horizontalDiameter()))
                        .arg(qRound(ellipse->verticalDiameter()));
        } else if (auto* inner = dynamic_cast<const MShape*>(element))
            text += topicFigureText(*inner);
    }
    return text;
}

// What a choice shows, to tell choices apart: its text, and the lines of any figure in it.
inline QString topicChoiceShown(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    QString shown = QString::fromUtf8(choice.plainText().text());
    for (int i = 0; i < choice.count(); ++i) {
        if (const MShape* shape = choice.itemAt(i) ? choice.itemAt(i)->shape() : nullptr)
            shown += topicFigureText(*shape);
    }
    return shown;
}

// A topic code that only has to be set, for checks over topics whose codes they do not know.
constexpr int kAnyTopicCode = 0;

// The faults of the shape every topic question has, one line each (empty when none): valid, the
// topic code as its first identity value, in the format asked for; in multiple choice the
// stored choices (five, or as many as the question takes) distinct, the answer among the shown
// ones, and no other shown choice that reads as the answer.
inline QStringList topicQuestionShapeFaults(const MExpQuestion& question, int topicCode,
                                            int answerFormat)
{
    QStringList faults;
    if (question.hasInvalidPart())
        faults << QStringLiteral("invalid part");
    if (topicCode == kAnyTopicCode ? question.idConst(0) == 0 : question.idConst(0) != topicCode)
        faults << QStringLiteral("topic code %1").arg(question.idConst(0));
    if (question.answerFormat() != answerFormat)
        faults << QStringLiteral("answer format %1").arg(question.answerFormat());
    if (answerFormat != MQuestion::MultipleChoice)
        return faults;
    QSet<QString> seen;
    // A question of fewer choices (three words, yes or no) stores only those.
    for (int i = 0; i < qMin(int(MExpQuestion::kChoiceCount), question.maxChoices()); ++i) {
        const QString text = topicChoiceShown(question, i);
        // Notations such as angle names all read "(Shape)" as plain text; their mark-up tells
        // them apart as a reader does.
        MMathList choice;
        question.getChoice(i, choice);
        const QString seenAs =
            text + QLatin1Char('\n') + QString::fromUtf8(choice.inputText().text());
        if (text.isEmpty())
            faults << QStringLiteral("choice %1 is empty").arg(i);
        else if (seen.contains(seenAs))
            faults << QStringLiteral("choice %1 repeats \"%2\"").arg(i).arg(text);
        seen.insert(seenAs);
    }
    const int answer = question.answerIndex();
    if (answer < 0 || answer >= question.numChoices())
        faults << QStringLiteral("answer at %1 of %2 shown").arg(answer).arg(question.numChoices());
    return faults;
}

// Sets the named options of a topic set (fields of its values) as reading a saved set that holds
// them does: every other option keeps its value, values come into their ranges, the topic's rules
// between options run and the dialog shows the result. Tests set options so; only the tests of
// what is saved or read keep lists by saved position (topicInts).
template <class Values>
void setTopicOptions(MGenerator& set, std::initializer_list<TopicOptionSetting<Values>> settings)
{
    QVector<MPresetValue> values;
    for (const TopicOptionSetting<Values>& setting : settings)
        values.append({topicOptionPosition<Values>(setting.field), setting.value});
    ASSERT_TRUE(MPresetClass::applyPresetValues(set, values)) << set.className().text();
}

// Little-endian int32 values, as the topics write their version and options.
inline QByteArray topicInts(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 value : values)
        bytes += le32(quint32(value));
    return bytes;
}

// A saved set of the class: the base part of a new one followed by the given topic bytes.
inline QByteArray savedTopicWith(const char* className, const QByteArray& topicBytes)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(className);
    const QByteArray whole = savedBytes(*set);
    return whole.left(whole.size() - set->optionsData().size()) + topicBytes;
}
