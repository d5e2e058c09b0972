#include "SheetToolMain.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

void report(const char* toolName, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", toolName, line.toLocal8Bit().constData());
}

} // namespace

int runSheetTool(int argc, char** argv, const char* toolName, const char* defaultFile,
                 const SheetRenderer& render)
{
    // Nothing is shown on screen, so no display is needed unless the caller asks for one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        report(toolName, QStringLiteral("usage: %1 [output.png]").arg(QLatin1String(toolName)));
        return 2;
    }
    const QString path = arguments.size() == 2 ? arguments.at(1) : QString::fromLatin1(defaultFile);

    QStringList problems;
    QStringList cells;
    const QImage sheet = render(problems, cells);
    // PNG whatever the name ends in: the sheet is always looked at as an image.
    if (!sheet.save(path, "PNG")) {
        report(toolName, QStringLiteral("cannot write %1").arg(path));
        return 1;
    }
    for (const QString& cell : cells)
        std::printf("%s\n", cell.toLatin1().constData());
    for (const QString& problem : problems)
        report(toolName, problem);
    return problems.isEmpty() ? 0 : 3;
}
