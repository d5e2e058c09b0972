// The first row of the update notice and of the wizard's update page: the new version and a
// "Details" link to the update web page.
#pragma once

class QBoxLayout;
class QLabel;
class QString;
class QWidget;

// Adds to box a row named "horizontalLayout" holding the label "newVersion" (returned, showing
// versionText), the rich-text link label "details" (showing detailsText) and a spacer.
QLabel* addNewVersionRow(QWidget* parent, QBoxLayout* box, const QString& versionText,
                         const QString& detailsText);
