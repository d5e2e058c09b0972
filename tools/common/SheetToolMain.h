// The command line every sample-sheet tool shares: headless start, one optional output path, the
// sheet written as PNG, one line per drawn cell on standard output and one per problem on
// standard error.
#pragma once

#include <QImage>
#include <QStringList>

#include <functional>

// Draws the sheet; problems collects what a reviewer would object to, cells the lines a checker
// reads to find the drawn cells (may stay empty).
using SheetRenderer = std::function<QImage(QStringList& problems, QStringList& cells)>;

// Exit codes: 0 sheet written without problems, 1 the file could not be written, 2 wrong
// arguments, 3 written but with problems.
int runSheetTool(int argc, char** argv, const char* toolName, const char* defaultFile,
                 const SheetRenderer& render);
