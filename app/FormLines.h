// A sunken horizontal line between groups of a form built in code.
#pragma once

class QFrame;
class QWidget;

QFrame* horizontalLine(QWidget* parent, const char* name);
