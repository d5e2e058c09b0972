// What the two dialogs on a circle divided by lettered radii share of their layout.
#pragma once

class MTopicOptionsForm;
class QBoxLayout;
class QHBoxLayout;
class QString;

// The "Options" group: titled, its column named "verticalLayout_3" (made when the form has none)
// and a row, "horizontalLayout", opened at its top for the dialog's two groups side by side.
// Returns the column; row takes the row.
QBoxLayout* openCircleOptionsRow(MTopicOptionsForm& form, const QString& title, QHBoxLayout*& row);
