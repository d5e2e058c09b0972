// Generates many questions of each topic and checks every one by computing its answer again
// from what the question shows: at each preset, at one option list as a saved file holds it, or
// over the whole option space the topic's option table allows (TopicCheck --help tells how).
// Prints each fault (label crossings of the figures included unless --no-crossings) with what makes
// the question again and ends with status 1 when there was one.
#include "BuiltTopicClasses.h"
#include "FigureLayoutCheck.h"
#include "OptionSweep.h"
#include "TopicCheckCommand.h"
#include "TopicChecks.h"
#include "TopicSheet.h"

#include <QApplication>
#include <QTextStream>

namespace {

// A question that takes longer than this to make on one core is reported with its list.
const double kSlowQuestionMs = 50;

QString listLine(const QString& className, const OptionListResult& result)
{
    QString line = optionListWhere(className, result.list.values, 0) +
                   QStringLiteral(": %1 questions, %2 faults, %3 refused, slowest %4 ms at seed %5")
                       .arg(result.questions)
                       .arg(result.faults.size())
                       .arg(result.refused)
                       .arg(result.slowestMs, 0, 'f', 2)
                       .arg(result.slowestSeed);
    if (!result.loaded.empty() && result.loaded != result.list.values)
        line += QStringLiteral(", loads as ") + optionListText(result.loaded);
    if (!result.list.origin.isEmpty())
        line += QStringLiteral(" (") + result.list.origin + QLatin1Char(')');
    return line;
}

int runOptionList(const TopicCheckCommand& command, QTextStream& out)
{
    const QString& className = command.classes.first();
    std::vector<int> seeds;
    for (int seed = command.seed > 0 ? command.seed : 1;
         seed <= (command.seed > 0 ? command.seed : command.seeds); ++seed)
        seeds.push_back(seed);
    QStringList printed;
    const OptionListResult result = checkOptionList(className, {command.options, QString()}, seeds,
                                                    command.print ? &printed : nullptr);
    for (const QString& line : printed)
        out << line << '\n';
    for (const QString& fault : result.faults)
        out << fault << '\n';
    out << listLine(className, result) << '\n';
    return result.faults.isEmpty() ? 0 : 1;
}

int runOptionSpace(const TopicCheckCommand& command, QTextStream& out)
{
    QStringList classes = command.classes;
    if (classes.isEmpty()) {
        // A preset class loads as its chapter generator: the chapter classes cover them.
        for (const char* className : builtTopicClasses())
            classes << QString::fromLatin1(className);
    }
    OptionDraw draw;
    draw.randomLists = command.randomLists;
    draw.listSeed = command.listSeed;
    int faults = 0;
    for (const QString& className : classes) {
        out << className << QStringLiteral(": random lists from list seed %1\n").arg(draw.listSeed);
        out.flush();
        const OptionSweepReport report =
            sweepOptionSpace(className, draw, command.seeds, [&](const OptionListResult& result) {
                for (const QString& fault : result.faults)
                    out << fault << '\n';
                if (command.everyList || !result.faults.isEmpty() || result.refused > 0 ||
                    result.slowestMs > kSlowQuestionMs)
                    out << listLine(className, result) << '\n';
                out.flush();
            });
        if (!report.classFault.isEmpty()) {
            out << report.classFault << '\n';
            ++faults;
            continue;
        }
        out << className
            << QStringLiteral(": %1 lists (%2 more loaded as one of them), %3 questions, %4 "
                              "faults, %5 refused in %6 lists, slowest %7 ms at ")
                   .arg(report.lists)
                   .arg(report.repeats)
                   .arg(report.questions)
                   .arg(report.faults)
                   .arg(report.refused)
                   .arg(report.listsWithRefusals)
                   .arg(report.slowestMs, 0, 'f', 2)
            << QStringLiteral("--options %1 --seed %2\n")
                   .arg(report.slowestList)
                   .arg(report.slowestSeed);
        out.flush();
        faults += report.faults;
    }
    return faults ? 1 : 0;
}

int runPresets(const TopicCheckCommand& command, QTextStream& out)
{
    const QStringList classes = command.classes.isEmpty() ? checkedTopicClasses() : command.classes;
    int faults = 0;
    for (const QString& name : classes) {
        QStringList printed;
        const TopicCheckReport report =
            checkTopic(name, command.seeds, command.print ? &printed : nullptr);
        for (const QString& line : printed)
            out << line << '\n';
        for (const QString& fault : report.faults)
            out << fault << '\n';
        out << name << ": " << report.questions << " questions, " << report.faults.size()
            << " faults\n";
        out.flush();
        faults += report.faults.size();
    }
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TopicCheckCommand command;
    QString error;
    if (!parseTopicCheckCommand(app.arguments().mid(1), command, error)) {
        QTextStream(stderr) << error << '\n' << topicCheckUsage();
        return 2;
    }
    // Every label crossed by a line of its figure is reported here, known ones included, unless
    // the command leaves them out.
    setLabelCrossingsChecked(command.crossings);
    switch (command.mode) {
    case TopicCheckCommand::Help:
        out << topicCheckUsage();
        return 0;
    case TopicCheckCommand::Sheet: {
        QString fault;
        const bool written = writeTopicSheet(command.classes.first(), command.sheet, 3, fault);
        if (!written)
            out << fault << '\n';
        return written ? 0 : 1;
    }
    case TopicCheckCommand::OptionList:
        return runOptionList(command, out);
    case TopicCheckCommand::OptionSpace:
        return runOptionSpace(command, out);
    default:
        return runPresets(command, out);
    }
}
