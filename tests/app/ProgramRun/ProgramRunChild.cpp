// The program as it runs, with a close scripted after start-up: the run test starts it in a
// temporary home and reads what it leaves behind.
#include "MainWindow.h"
#include "ProgramMain.h"

#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [](MainWindow& window) {
        std::printf("maximised=%d\n", window.isMaximized() ? 1 : 0);
        std::fflush(stdout);
        QTimer::singleShot(0, &window, &QWidget::close);
    });
}
