// The form every topic options dialog shares: quantity and buttons, presets, question type,
// the topic's option and complexity groups, directions and the four samples.
#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QWidget;

// Built in code in place of a designer form, with the object names MQueryOptions wires by name:
//
//   horizontalLayout_MainPanes
//     verticalLayout_LeftColumn                      verticalLayout_RightPane (stretch 1)
//       horizontalLayout_NumQ_OK_Add_Cancel            horizontalLayout_MoreSamples
//         numQuestionsLabel quantity ok addContinue      moreExamples ("More" link)
//         cancel                                       directions
//       leftPaneScroll (MFitScrollArea)                preview (scroll area, 450 x 420 at least)
//         verticalLayout_LeftPane
//           presetsGroup: easy medium hard
//           typeGroup: freeResponse multipleChoice (button group questionTypeGroup)
//           groupBox_Options, groupBox_Complexity (filled by the topic)
//
// The options of the left pane scroll when the screen is too short for them; the buttons above
// them never do.
//
// The standard captions are built as the designer form held them ("&Easy", "Preset Choices");
// MQueryOptions::setupCommonControls replaces them by the shown texts. The topic adds its own
// controls with the add functions, then its dialog calls setupCommonControls, which connects
// every control to optionsChanged. The form object is the dialog's; its widgets belong to the
// dialog's widget tree.
class MTopicOptionsForm
{
public:
    MTopicOptionsForm() = default;
    MTopicOptionsForm(const MTopicOptionsForm&) = delete;
    MTopicOptionsForm& operator=(const MTopicOptionsForm&) = delete;

    // Builds the standard form on the dialog. withOptionsGroup false leaves groupBox_Options out;
    // withQuestionType false leaves typeGroup out (a topic of one answer format).
    // A dialog without a name takes its class name (its class needs Q_OBJECT for that).
    void setupUi(QDialog* dialog, bool withOptionsGroup = true, bool withQuestionType = true);
    // The left pane's layout (inside the scrolled options), where a topic puts a group of its own.
    QBoxLayout* leftPane() const { return m_leftPane; }

    // The topic's rows, added to a group's vertical layout (options or complexity).
    // "Size of numbers:" row: caption label, rangeLabel ("1 to 200" until the first update) and
    // the horizontal slider numRange with the range 0 .. maximum.
    QSlider* addSizeOfNumbersRow(int maximum = 9, const QString& caption = QString(),
                                 const char* captionName = "label_SizeOfNumbers");
    QCheckBox* addCheckBox(QGroupBox* group, const char* objectName, const QString& caption);
    // Radio buttons in a new QButtonGroup named groupName, in the order given; the first one is
    // the one exchangeRadioIndex takes, and it starts checked.
    QRadioButton* addRadioGroup(QGroupBox* group, const char* groupName,
                                const QStringList& objectNames, const QStringList& captions);
    QLabel* addLabel(QGroupBox* group, const char* objectName, const QString& text);

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* freeResponse = nullptr;
    QRadioButton* multipleChoice = nullptr;
    QButtonGroup* questionTypeGroup = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;

private:
    QWidget* m_dialog = nullptr;
    QBoxLayout* m_leftPane = nullptr;
};
