// The statement lines of a two-event probability question as a test reads them: the events of
// each line and its value, or "?" for the asked one.
#pragma once

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct TwoEventLine
{
    // The events with blanks and parentheses dropped: "A", "AandB", "A∩B", "A|B", "notA",
    // "A^c", ...
    QString events;
    // "3/20", "0.15", or "?"
    QString value;
};

inline QString twoEventItemText(const MMathObject* item)
{
    if (item->plainText())
        return QString::fromUtf8(item->plainText()->text());
    QString text = QString::fromUtf8(item->inputText().text());
    return text.remove(QRegularExpression(QStringLiteral("[\\[\\] ]")));
}

// Lines end with the two-blank item; the events stand between "(" and ") = ".
inline QList<TwoEventLine> twoEventLines(const MMathList& statement)
{
    QList<TwoEventLine> lines;
    TwoEventLine line;
    bool inEvents = false, inValue = false;
    for (int i = 0; i < statement.count(); ++i) {
        const QString text = twoEventItemText(statement.itemAt(i));
        if (text == QLatin1String("(") && !inEvents && !inValue) {
            inEvents = true;
        } else if (text == QLatin1String(") = ")) {
            inEvents = false;
            inValue = true;
        } else if (text == QLatin1String("  ")) {
            lines << line;
            line = TwoEventLine();
            inValue = false;
        } else if (inEvents) {
            line.events += QString(text).remove(QRegularExpression(QStringLiteral("[ ()]")));
        } else if (inValue) {
            line.value += text;
        }
    }
    return lines;
}

inline QStringList twoEventEvents(const QList<TwoEventLine>& lines)
{
    QStringList events;
    for (const TwoEventLine& line : lines)
        events << line.events;
    return events;
}

inline QString twoEventChoice(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    QString text;
    for (int i = 0; i < choice.count(); ++i)
        text += twoEventItemText(choice.itemAt(i));
    return text;
}
