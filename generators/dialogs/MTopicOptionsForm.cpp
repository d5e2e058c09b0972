/*
 * Builds the widget tree of a topic options dialog and adds the topic's own rows to it. setupUi
 * has to run first, because it creates the groups and gives each a vertical layout, which the add
 * functions then look up and fill. Widgets are made without a parent and get one when their layout
 * or scroll area takes them in. Object names are set as the widgets are made, since other code
 * finds the controls by them.
 */
#include "MTopicOptionsForm.h"

#include "MScreenArea.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Hands back the same pointer with its own type, so an object can be made, named and placed in one
// expression.
template <typename W> W* named(W* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QPushButton* button(const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromUtf8(caption)), name);
}

// Null when the group has no box layout. The add functions use the result unchecked, so a group
// passed to them needs its layout first.
QBoxLayout* groupLayout(QGroupBox* group)
{
    return qobject_cast<QBoxLayout*>(group->layout());
}

} // namespace

// For one call per form, on a dialog that has no layout yet: a second layout would not be
// installed. Groups that are left out keep their member pointers null, so code using them has to
// test for that.
void MTopicOptionsForm::setupUi(QDialog* dialog, bool withOptionsGroup, bool withQuestionType)
{
    m_dialog = dialog;
    // The dialog is known by its class name unless the caller named it.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(dialog->metaObject()->className()));
    auto* panes = named(new QHBoxLayout(dialog), "horizontalLayout_MainPanes");
    auto* leftColumn = named(new QVBoxLayout, "verticalLayout_LeftColumn");
    auto* right = named(new QVBoxLayout, "verticalLayout_RightPane");
    // Only the right pane has a stretch factor, so it gets the extra width when the dialog grows.
    panes->addLayout(leftColumn);
    panes->addLayout(right, 1);
    // The options below the buttons scroll where the screen is too short for them all, so the
    // buttons stay in sight and every option can be reached.
    auto* optionsArea = named(new MFitScrollArea, "leftPaneScroll");
    auto* optionsPane = named(new QWidget, "leftPaneContents");
    auto* left = named(new QVBoxLayout(optionsPane), "verticalLayout_LeftPane");
    left->setContentsMargins(0, 0, 0, 0);
    m_leftPane = left;

    auto* topRow = named(new QHBoxLayout, "horizontalLayout_NumQ_OK_Add_Cancel");
    topRow->addWidget(
        named(new QLabel(QStringLiteral("Number of questions:")), "numQuestionsLabel"));
    auto* quantity = named(new QLineEdit, "quantity");
    quantity->resize(40, 23);
    topRow->addWidget(quantity);
    topRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    topRow->addWidget(button("ok", "OK"));
    // The doubled ampersand shows as a single one; one alone would mark a keyboard shortcut.
    topRow->addWidget(button("addContinue", "Add && Continue"));
    topRow->addWidget(button("cancel", "Cancel"));
    topRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    leftColumn->addLayout(topRow);

    auto* presets = named(new QGroupBox(QStringLiteral("Preset Choices")), "presetsGroup");
    auto* presetRow = named(new QHBoxLayout(presets), "horizontalLayout_EasyMediumHard");
    presetRow->addWidget(button("easy", "&Easy"));
    presetRow->addWidget(button("medium", "&Medium"));
    presetRow->addWidget(button("hard", "&Hard"));
    left->addWidget(presets);

    if (withQuestionType) {
        auto* type = named(new QGroupBox(QStringLiteral("Question Type")), "typeGroup");
        auto* typeRow = named(new QHBoxLayout(type), "horizontalLayout_FreeMultChoice");
        freeResponse = named(new QRadioButton(QStringLiteral("&Free response")), "freeResponse");
        multipleChoice =
            named(new QRadioButton(QStringLiteral("Multiple &choice")), "multipleChoice");
        // A button group is no widget and no layout adopts it, so the dialog is made its parent
        // here. It keeps the two buttons exclusive.
        questionTypeGroup = named(new QButtonGroup(dialog), "questionTypeGroup");
        questionTypeGroup->addButton(freeResponse);
        questionTypeGroup->addButton(multipleChoice);
        freeResponse->setChecked(true);
        typeRow->addWidget(freeResponse);
        typeRow->addWidget(multipleChoice);
        left->addWidget(type);
    }

    if (withOptionsGroup) {
        optionsGroup = named(new QGroupBox(QStringLiteral("Options")), "groupBox_Options");
        // Constructing the layout with the group as parent installs it; groupLayout finds it there
        // later.
        new QVBoxLayout(optionsGroup);
        left->addWidget(optionsGroup);
    }
    // Built in every form, so a size row has a group to go to even when the options group is left
    // out.
    complexityGroup = named(new QGroupBox(QStringLiteral("Complexity")), "groupBox_Complexity");
    new QVBoxLayout(complexityGroup);
    left->addWidget(complexityGroup);
    // Takes up the spare height and keeps the groups at the top. A widget a topic appends to
    // leftPane() afterwards lands below this spacer, so one that belongs among the groups has to
    // be inserted at an index.
    left->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Set once the pane has its layout, as QScrollArea requires; the area owns the pane from here
    // on.
    optionsArea->setWidget(optionsPane);
    leftColumn->addWidget(optionsArea, 1);

    auto* moreRow = named(new QHBoxLayout, "horizontalLayout_MoreSamples");
    moreRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* more =
        named(new QLabel(QStringLiteral("<a href=\"More\">More samples</a>")), "moreExamples");
    moreRow->addWidget(more);
    right->addLayout(moreRow);
    right->addWidget(named(new QLineEdit, "directions"));
    auto* preview = named(new QScrollArea, "preview");
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    preview->setMinimumSize(450, 420);
    right->addWidget(preview, 1);
}

// Returns null, adding nothing, when neither group exists, as before setupUi. The default maximum
// of 9 gives ten slider positions, 0 to 9. A second call would redirect rangeLabel and numRange to
// the newer row, and that row would stand above the first.
QSlider* MTopicOptionsForm::addSizeOfNumbersRow(int maximum, const QString& caption,
                                                const char* captionName)
{
    QGroupBox* group = optionsGroup ? optionsGroup : complexityGroup;
    if (!group)
        return nullptr;
    auto* row = new QHBoxLayout;
    row->addWidget(named(
        new QLabel(caption.isEmpty() ? QStringLiteral("Size of numbers:") : caption), captionName));
    rangeLabel = named(new QLabel(QStringLiteral("1 to 200")), "rangeLabel");
    row->addWidget(rangeLabel);
    numRange = named(new QSlider(Qt::Horizontal), "numRange");
    numRange->setRange(0, maximum);
    row->addWidget(numRange, 1);
    // The row leads the group.
    groupLayout(group)->insertLayout(0, row);
    return numRange;
}

QCheckBox* MTopicOptionsForm::addCheckBox(QGroupBox* group, const char* objectName,
                                          const QString& caption)
{
    auto* box = named(new QCheckBox(caption), objectName);
    groupLayout(group)->addWidget(box);
    return box;
}

// Each call makes its own button group, so several sets of radio buttons can share one group box
// and still have one choice each; without it, all radio buttons under the same parent would
// exclude one another. An empty name list returns null.
QRadioButton* MTopicOptionsForm::addRadioGroup(QGroupBox* group, const char* groupName,
                                               const QStringList& objectNames,
                                               const QStringList& captions)
{
    // Before setupUi there is no dialog, and the group box becomes the owner instead.
    auto* buttons =
        named(new QButtonGroup(m_dialog ? static_cast<QObject*>(m_dialog) : group), groupName);
    QRadioButton* first = nullptr;
    for (int i = 0; i < objectNames.size(); ++i) {
        // The names set the number of buttons: three names with two captions give a third button
        // without text, and surplus captions are ignored.
        auto* radio = new QRadioButton(i < captions.size() ? captions[i] : QString());
        radio->setObjectName(objectNames[i]);
        buttons->addButton(radio);
        groupLayout(group)->addWidget(radio);
        if (!first) {
            first = radio;
            radio->setChecked(true);
        }
    }
    return first;
}

QLabel* MTopicOptionsForm::addLabel(QGroupBox* group, const char* objectName, const QString& text)
{
    auto* label = named(new QLabel(text), objectName);
    groupLayout(group)->addWidget(label);
    return label;
}
