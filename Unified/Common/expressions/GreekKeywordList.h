// Start-up filling of the program-wide Greek-letter keyword list of the math text forms.
#pragma once

// Fills greekKeywords() (StartupGlobals.h) once, sorted, from the LaTeX and AsciiMath Greek names
// the text writers know; later calls change nothing. Defined beside those name tables in
// MathTextJoin.cpp; the application record runs it while it starts.
void buildGreekKeywordList();
