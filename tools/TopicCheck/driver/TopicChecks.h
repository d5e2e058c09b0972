// Checks the questions of a topic by computing each answer again from what the question shows:
// its statement and figure, never the generator's own working values.
#pragma once

#include <QString>
#include <QStringList>

// What one run found: how many questions were looked at and what was wrong with them, one line
// per fault naming the class, preset, answer format and seed, so a fault can be made again.
struct TopicCheckReport
{
    int questions = 0;
    QStringList faults;
};

// For the topic class, each preset (Easy, Medium, Hard; a preset class from its own starting
// options, checked by its chapter generator's check) and each answer format (multiple choice,
// free response), seeds 1..seeds of the calling thread's generator each make one question
// through the set's generateQuestion. Every question must be valid and carry the topic code;
// its choices must be distinct, exactly one shown choice must be right, and "None of these"
// stands only where the framework placed it (it is right exactly when it covers the answer).
// A topic without its own check, or a class that is no topic, gives one fault.
// With printed set, every question's statement, choices and answer go into it, one line each.
TopicCheckReport checkTopic(const QString& className, int seeds, QStringList* printed = nullptr);

// The faults of one question made by a set of the class in the given answer format (8 or 9),
// each line starting with where; used by the tool for every question it makes.
class MExpQuestion;
class MGenerator;
QStringList checkMadeQuestion(const QString& className, const MExpQuestion& question,
                              const MGenerator& set, int format, const QString& where);

// The statement, then every stored choice, the answer marked with *: " | *12 | 13 | ...".
QString printedQuestion(const MExpQuestion& question);

// The topic classes to check: every built topic (one without its own check gives its fault),
// then the preset classes built on them.
QStringList checkedTopicClasses();
