// The program's entry point.
#include "ApplicationTranslator.h"
#include "MApplicationRecord.h"
#include "MainWindow.h"
#include "RandomNumbers.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int main(int argc, char* argv[])
{
    auto application = std::make_unique<QApplication>(argc, argv);
    // The English source texts stand when the catalogue does not load.
    installApplicationTranslator();
    applicationRecord().initialise();
    seedRandomFromClock();
    int exitCode = 0;
    {
        MainWindow window;
        applicationRecord().m_mainWindow = &window;
        QTimer::singleShot(0, &window, &MainWindow::applicationStartup);
        exitCode = application->exec();
        applicationRecord().m_mainWindow = nullptr;
    }
    application.reset();
    return exitCode;
}
