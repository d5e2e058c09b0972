// The widgets of the custom question dialog, built in code with their object names.
#pragma once

#include <QCoreApplication>

class MResizingPlainTextEdit;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

// Plays the part of a designer form: setupUi builds every child of the dialog, names it, lays it
// out and connects the dialog's on_<name>_<signal> slots by object name. The widgets belong to
// the dialog; this record only points at them and is owned by the dialog.
class MCustomQuestionForm
{
    Q_DECLARE_TR_FUNCTIONS(MCustomQuestionForm)

public:
    static constexpr int kChoiceCount = 4;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGroupBox* groupBox = nullptr;
    QPushButton* example = nullptr;
    QPushButton* help = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* addContinue = nullptr;
    QPushButton* cancel = nullptr;
    QGroupBox* typeGroup = nullptr;
    QRadioButton* freeResponse = nullptr;
    QRadioButton* multipleChoice = nullptr;
    QPushButton* insertSymbol = nullptr;
    QPushButton* insertMath = nullptr;
    QComboBox* wrapping = nullptr;
    QToolButton* addGraph = nullptr;
    QToolButton* configGraph = nullptr;
    MResizingPlainTextEdit* questionText = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    MResizingPlainTextEdit* answerText = nullptr;
    QToolButton* answerHasGraph = nullptr;
    QToolButton* answerConfigGraph = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    // Choices A to D.
    MResizingPlainTextEdit* choiceText[kChoiceCount] = {};
    QToolButton* choiceHasGraph[kChoiceCount] = {};
    QToolButton* choiceConfigGraph[kChoiceCount] = {};
    QLineEdit* directions = nullptr;
    QScrollArea* preview = nullptr;
};
