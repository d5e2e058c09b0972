/*
 * Builds the widgets of the custom question dialog: buttons, question type, command row and
 * question on the left, answer and choices on the right, directions and preview across the full
 * width below. setupUi creates them as descendants of the given dialog, which owns them, and
 * leaves plain pointers in the form's members. It then calls retranslateUi for the texts and
 * connects the dialog's slots by object name, so the names are part of the contract with the
 * dialog class. Nothing here reacts to input; the configure buttons start disabled and enabling
 * them is left to the form's user.
 */
#include "MCustomQuestionForm.h"

#include "MResizingPlainTextEdit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

const char* const kAddGraphIcon = ":/res/Toolbar/office-add-graph.ico";
const char* const kConfigureIcon = ":/res/Toolbar/office-configure.ico";
constexpr int kGraphIconSize = 16;
// The two columns of the upper row share the width 10 : 11.
constexpr int kLeftColumnStretch = 10;
constexpr int kRightColumnStretch = 11;
constexpr int kPreviewMinimumWidth = 450;

template <class Widget> Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* graphButton(QWidget* parent, const char* name, bool addButton)
{
    auto* button = named<QToolButton>(parent, name);
    button->setIcon(QIcon(QString::fromLatin1(addButton ? kAddGraphIcon : kConfigureIcon)));
    button->setIconSize(QSize(kGraphIconSize, kGraphIconSize));
    // The add button is a toggle whose checked state stands for a graph being present. The
    // configure button starts disabled, matching the unchecked toggle beside it.
    if (addButton)
        button->setCheckable(true);
    else
        button->setEnabled(false);
    return button;
}

MResizingPlainTextEdit* textEdit(QWidget* parent, const char* name)
{
    auto* edit = named<MResizingPlainTextEdit>(parent, name);
    edit->setTabChangesFocus(true);
    return edit;
}

// An edit with its has-graph and configure buttons side by side on its right, at the top.
QHBoxLayout* editRow(MResizingPlainTextEdit* edit, QToolButton* hasGraph, QToolButton* configure)
{
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(hasGraph);
    buttons->addWidget(configure);
    row->addLayout(buttons);
    // Has to follow addLayout, because setAlignment finds only a layout that the row already
    // contains. It keeps the buttons at the top when the edit grows taller.
    row->setAlignment(buttons, Qt::AlignTop);
    return row;
}

} // namespace

void MCustomQuestionForm::setupUi(QDialog* dialog)
{
    // The three tables run parallel to choiceText and the two button arrays: index 2 gives
    // choiceCText, choiceCHasGraph and choiceCConfigGraph. They need kChoiceCount entries each, as
    // the loop below indexes them up to kChoiceCount - 1.
    static const char* const kChoiceTextNames[] = {"choiceAText", "choiceBText", "choiceCText",
                                                   "choiceDText"};
    static const char* const kChoiceHasGraphNames[] = {"choiceAHasGraph", "choiceBHasGraph",
                                                       "choiceCHasGraph", "choiceDHasGraph"};
    static const char* const kChoiceConfigNames[] = {"choiceAConfigGraph", "choiceBConfigGraph",
                                                     "choiceCConfigGraph", "choiceDConfigGraph"};

    // The dialog must not have a layout yet, since Qt refuses a second one; setupUi is therefore
    // meant to run once per dialog.
    auto* top = new QVBoxLayout(dialog);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    // Left column: buttons, question type, command row, question.
    auto* left = new QVBoxLayout;
    upper->addLayout(left, kLeftColumnStretch);
    groupBox = named<QGroupBox>(dialog, "groupBox");
    auto* buttonRow = new QHBoxLayout(groupBox);
    example = named<QPushButton>(groupBox, "example");
    help = named<QPushButton>(groupBox, "help");
    ok = named<QPushButton>(groupBox, "ok");
    addContinue = named<QPushButton>(groupBox, "addContinue");
    cancel = named<QPushButton>(groupBox, "cancel");
    buttonRow->addWidget(example);
    buttonRow->addWidget(help);
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->addWidget(addContinue);
    buttonRow->addWidget(cancel);
    ok->setDefault(true);
    left->addWidget(groupBox);

    typeGroup = named<QGroupBox>(dialog, "typeGroup");
    auto* typeRow = new QHBoxLayout(typeGroup);
    freeResponse = named<QRadioButton>(typeGroup, "freeResponse");
    multipleChoice = named<QRadioButton>(typeGroup, "multipleChoice");
    freeResponse->setChecked(true);
    typeRow->addWidget(freeResponse);
    typeRow->addWidget(multipleChoice);
    typeRow->addStretch();
    left->addWidget(typeGroup);

    auto* commands = new QHBoxLayout;
    insertSymbol = named<QPushButton>(dialog, "insertSymbol");
    insertMath = named<QPushButton>(dialog, "insertMath");
    wrapping = named<QComboBox>(dialog, "wrapping");
    // Two empty items are added now because setItemText in retranslateUi changes existing items
    // and adds none. Adding them also selects index 0.
    wrapping->addItem(QString());
    wrapping->addItem(QString());
    addGraph = graphButton(dialog, "addGraph", true);
    configGraph = graphButton(dialog, "configGraph", false);
    commands->addWidget(insertSymbol);
    commands->addWidget(insertMath);
    commands->addStretch();
    commands->addWidget(wrapping);
    commands->addStretch();
    auto* graphButtons = new QHBoxLayout;
    graphButtons->setSpacing(0);
    graphButtons->addWidget(addGraph);
    graphButtons->addWidget(configGraph);
    commands->addLayout(graphButtons);
    left->addLayout(commands);

    questionText = textEdit(dialog, "questionText");
    left->addWidget(questionText);
    left->addStretch();

    // Right column: the answer, then the four choices.
    auto* right = new QVBoxLayout;
    upper->addLayout(right, kRightColumnStretch);
    groupBox_3 = named<QGroupBox>(dialog, "groupBox_3");
    answerText = textEdit(groupBox_3, "answerText");
    answerHasGraph = graphButton(groupBox_3, "answerHasGraph", true);
    answerConfigGraph = graphButton(groupBox_3, "answerConfigGraph", false);
    auto* answerLayout = new QVBoxLayout(groupBox_3);
    answerLayout->addLayout(editRow(answerText, answerHasGraph, answerConfigGraph));
    right->addWidget(groupBox_3);

    groupBox_2 = named<QGroupBox>(dialog, "groupBox_2");
    auto* choicesLayout = new QVBoxLayout(groupBox_2);
    for (int i = 0; i < kChoiceCount; ++i) {
        choiceText[i] = textEdit(groupBox_2, kChoiceTextNames[i]);
        choiceHasGraph[i] = graphButton(groupBox_2, kChoiceHasGraphNames[i], true);
        choiceConfigGraph[i] = graphButton(groupBox_2, kChoiceConfigNames[i], false);
        choicesLayout->addLayout(editRow(choiceText[i], choiceHasGraph[i], choiceConfigGraph[i]));
    }
    right->addWidget(groupBox_2);
    right->addStretch();

    directions = named<QLineEdit>(dialog, "directions");
    top->addWidget(directions);
    preview = named<QScrollArea>(dialog, "preview");
    preview->setMinimumSize(kPreviewMinimumWidth, 0);
    // The preview has the only stretch factor in this column, so extra height goes to it.
    top->addWidget(preview, 1);

    // Runs after the widgets exist, since retranslateUi writes through their pointers.
    retranslateUi(dialog);
    // Slots are connected last, so checking freeResponse and filling the combo above call none of
    // the slots matched here.
    QMetaObject::connectSlotsByName(dialog);
}

void MCustomQuestionForm::retranslateUi(QDialog* dialog)
{
    // This method sets texts only, so it can run again after a language change without rebuilding
    // widgets or losing what was typed.
    example->setText(tr("Example"));
    help->setText(tr("Help"));
    ok->setText(tr("OK"));
    // The doubled ampersand shows as one "&"; a single one would mark a shortcut key.
    addContinue->setText(tr("Add && Continue"));
    cancel->setText(tr("Cancel"));
    typeGroup->setTitle(tr("Question type"));
    freeResponse->setText(tr("Free response"));
    multipleChoice->setText(tr("Multiple choice"));
    insertSymbol->setText(tr("Symbol"));
    insertMath->setText(tr("Math"));
    // The positions must match the two items added in setupUi; a third text would need a third
    // item there.
    wrapping->setItemText(0, tr("Wrap to half-page"));
    wrapping->setItemText(1, tr("Wrap to whole page"));
    addGraph->setToolTip(tr("Add/remove a graph to the question"));
    configGraph->setText(QStringLiteral("..."));
    configGraph->setToolTip(tr("Configure the graph that's in the question"));
    groupBox_3->setTitle(tr("Answer"));
    answerHasGraph->setToolTip(tr("Add/remove a graph to the answer"));
    answerConfigGraph->setToolTip(tr("Configure the graph that's in this choice"));
    groupBox_2->setTitle(tr("Choices"));
    for (int i = 0; i < kChoiceCount; ++i) {
        choiceHasGraph[i]->setToolTip(tr("Add/remove a graph to this choice"));
        choiceConfigGraph[i]->setToolTip(tr("Configure the graph that's in this choice"));
    }
    // Shown just while the line is empty; text() does not return it.
    directions->setPlaceholderText(tr("Directions"));
}
