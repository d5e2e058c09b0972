// What the checks of the sample-sheet tools share: running a tool as a user would, and telling
// ink from the white page.
#pragma once

#include <QProcess>
#include <QRgb>
#include <QString>
#include <QStringList>

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

inline ToolRun runTool(const QString& tool, const QStringList& arguments,
                       const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(tool, arguments);
    ToolRun run;
    // Generous: a sanitizer build draws several times slower.
    run.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0xFFFFFF;
}
