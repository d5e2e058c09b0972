// The program's run from the application object to the last teardown step.
#pragma once

#include <functional>

class MainWindow;

// Builds the application and the window, runs the event loop and tears both down in order;
// returns the loop's exit code. afterStartup, when given, runs on the window right after the
// start-up slot (the program itself passes none).
int runProgram(int& argc, char** argv, const std::function<void(MainWindow&)>& afterStartup = {});
