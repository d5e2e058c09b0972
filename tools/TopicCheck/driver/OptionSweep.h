// The topic check over the whole option space: option lists loaded into a new set through the
// saved form, as a file would load them, and every question of each list checked as the presets'
// questions are.
#pragma once

#include "OptionLists.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// What one list gave: its questions, their faults (each line naming the class, the list in the
// saved form's notation and the seed, so `TopicCheck CLASS --options LIST --seed S` makes the
// question again), how many were refused, and the slowest question's making time and seed.
struct OptionListResult
{
    OptionList list;
    // The list as the set holds it once loaded: clamped and made consistent.
    std::vector<qint32> loaded;
    int questions = 0;
    int refused = 0;
    QStringList faults;
    double slowestMs = 0;
    int slowestSeed = 0;
};

// One class over many lists. Lists that load to values already checked are not checked again
// and count in repeats only.
struct OptionSweepReport
{
    int lists = 0;
    int repeats = 0;
    int questions = 0;
    int faults = 0;
    int refused = 0;
    int listsWithRefusals = 0;
    // The slowest question of all lists: its list and seed.
    double slowestMs = 0;
    QString slowestList;
    int slowestSeed = 0;
    // A fault of the class itself: no check, no class, no option table.
    QString classFault;
};

// The class's table as the set tells it, and whether its first row is the answer format; false
// when the class is no topic with a table.
bool topicOptionTableOf(const QString& className, TopicOptionTableView& table,
                        bool& answerFormatRow, QString& fault);

// Loads the list into a new set of the class and makes one question from each seed, checking
// every one; a question not made (the set's remakes spent) counts as refused, not as a fault.
// With printed set, each question's statement, choices and answer go into it.
OptionListResult checkOptionList(const QString& className, const OptionList& list,
                                 const std::vector<int>& seeds, QStringList* printed = nullptr);

// Every list drawn from the class's table, seeds 1..seeds each; onList hears each list checked.
OptionSweepReport sweepOptionSpace(const QString& className, const OptionDraw& draw, int seeds,
                                   const std::function<void(const OptionListResult&)>& onList);

// A new set of the class holding the list as a file holding it would load it, for a test to make
// and doctor questions of; null with why when there is no such set or loading fails.
class MGenerator;
std::unique_ptr<MGenerator> loadedTopicSet(const QString& className,
                                           const std::vector<qint32>& values, QString& fault);

// "CLASS --options 1,0,13,2 --seed 7"
QString optionListWhere(const QString& className, const std::vector<qint32>& values, int seed);
