// Radio buttons that show only a picture, with a label naming the choice above them, as the
// question layout and notation pages offer their choices.
#pragma once

#include <QSize>

class QBoxLayout;
class QRadioButton;
class QString;
class QWidget;

// A column holding the label and, under it, a radio button named objectName whose only content is
// the picture (normal resource name; the second-resolution one is chosen for the widget's device
// pixel ratio) at iconSize. The button belongs to parent; the column is added to row.
QRadioButton* addPictureChoice(QWidget* parent, QBoxLayout* row, const char* objectName,
                               const QString& label, const char* picture, QSize iconSize);
