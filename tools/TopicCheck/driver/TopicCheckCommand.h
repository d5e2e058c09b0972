// The command line of the topic check tool, read into what to run.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Presets: each class's presets and answer formats over seeds 1..seeds (200 by default), the
// checked topics when no class is named. Sheet: the first class's review sheet. OptionList: one
// class with one option list in the saved form's notation, at one seed or seeds 1..seeds (20 by
// default). OptionSpace: each class (every topic when none is named) over the option lists drawn
// from its table with lists random ones among them, seeds 1..seeds (20 by default) each. Help:
// the usage, asked for. Label crossings are reported in every mode unless crossings is off, so that
// a sweep's tally can count the answers alone.
struct TopicCheckCommand
{
    enum Mode
    {
        Presets,
        Sheet,
        OptionList,
        OptionSpace,
        Help
    };

    Mode mode = Presets;
    QStringList classes;
    int seeds = 0;
    int seed = 0;
    bool print = false;
    QString sheet;
    std::vector<qint32> options;
    int randomLists = 0;
    quint32 listSeed = 1;
    bool everyList = false;
    bool crossings = true;
};

// False with why for an argument the tool does not know (an option is never read as a class
// name), a value missing or malformed, or options that do not go together.
bool parseTopicCheckCommand(const QStringList& arguments, TopicCheckCommand& command,
                            QString& error);

QString topicCheckUsage();
