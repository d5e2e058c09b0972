// The option lists the option-space check loads into a topic: drawn from the topic's option
// table, written and read in the saved form's notation.
#pragma once

#include "TopicOptionValues.h"

#include <QString>

#include <vector>

// One list as the saved form holds it: the table's version, then every option in saved order
// (the answer format first where the topic takes both), and how it was drawn.
struct OptionList
{
    std::vector<qint32> values;
    QString origin;
};

// Which lists to draw. Walks: each option through its whole range (a very wide one, such as a
// spare int kept as read, at a few spaced values) with the others at the defaults and at each
// preset. Corners: every option at its low end, then at its high end.
// Outside: each option just outside its range and at the int extremes, the others at their
// defaults, as only a damaged or foreign file holds them (loading clamps them, or keeps them
// where the topic gives such values a meaning). Random: that many lists, every option uniform
// over its range and now and then outside it, from a generator of the checker's own seeded with
// listSeed, so the topics' own draws are untouched. Every list comes in both answer formats
// where the topic takes both.
struct OptionDraw
{
    bool walks = true;
    bool corners = true;
    bool outside = true;
    int randomLists = 0;
    quint32 listSeed = 1;
};

// answerFormatRow: the table's first row is the answer format (free response 0, multiple choice
// 1), which no preset touches; a topic of one answer format has none. Lists repeat only where
// two ways of drawing meet on the same values; the first origin is kept.
std::vector<OptionList> drawOptionLists(const TopicOptionTableView& table, bool answerFormatRow,
                                        const OptionDraw& draw);

// "1,1,13,0,2,0,1,1"
QString optionListText(const std::vector<qint32>& values);
// The notation above, spaces allowed; false for anything else or an empty list.
bool parseOptionList(const QString& text, std::vector<qint32>& values);
