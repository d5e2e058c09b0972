// Generates many questions of each topic and checks every one by computing its answer again
// from what the question shows. Usage: TopicCheck [class name ...] [--seeds N] [--print] (200
// seeds and every checked topic by default; --print lists every question and its choices, the
// answer marked with *; --sheet out.pdf writes the first class's review sheet instead). Prints
// each fault and ends with status 1 when there was one.
#include "TopicChecks.h"
#include "TopicSheet.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList classes;
    int seeds = 200;
    bool print = false;
    QString sheet;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seeds") && i + 1 < args.size())
            seeds = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--print"))
            print = true;
        else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheet = args[++i];
        else
            classes << args[i];
    }
    if (classes.isEmpty())
        classes = checkedTopicClasses();
    QTextStream out(stdout);
    if (!sheet.isEmpty()) {
        QString fault;
        const bool written = writeTopicSheet(classes.first(), sheet, 3, fault);
        if (!written)
            out << fault << '\n';
        return written ? 0 : 1;
    }
    int faults = 0;
    for (const QString& name : classes) {
        QStringList printed;
        const TopicCheckReport report = checkTopic(name, seeds, print ? &printed : nullptr);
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
