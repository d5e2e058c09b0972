/*
 * Builds the form for five options and keeps its controls in step with the values they edit. The
 * option table gives the ranges and difficulty presets, the constructor makes the rows and radio
 * groups under fixed object names, and exchangeData ties each value to its control.
 * updateDependentControls finds the buttons again by those names, so a name changed in the
 * constructor must be changed there too.
 */
#include "MTriangleAngleBisectorsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTriangleAngleBisectorsGenerator.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

// The rows hold pointers to members, so one table serves every values object. Both arrays are
// static because the caller gets a reference. The Hard column sets numberSize 4, findLength 1 and
// complexity 1, which is a length question with the Pythagorean theorem.
const TopicOptionTable<MTriangleAngleBisectorsValues>& MTriangleAngleBisectorsValues::optionTable()
{
    using V = MTriangleAngleBisectorsValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {0, 2, 4}, TopicOutOfRange::Keep},
        {&V::findLength, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 2, {0, 1, 1}},
        {&V::accuracy, 0, 2},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTriangleAngleBisectorsOptions::MTriangleAngleBisectorsOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleAngleBisectorsOptions"));
    // Without a form the constructor stops here and the three radio group pointers keep their null
    // defaults.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_6");
    auto* accuracyRow = new QHBoxLayout;
    auto* accuracy = new QGroupBox(tr("Accuracy"));
    accuracy->setObjectName(QStringLiteral("groupBox_Accuracy"));
    // A layout built with a widget as its parent installs itself there, so the group box owns it
    // and no pointer is kept.
    new QVBoxLayout(accuracy);
    accuracyRow->addWidget(accuracy);
    accuracyRow->addStretch();
    // The cast is unchecked and relies on the options group having a box layout; a plain QLayout
    // has no addLayout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(accuracyRow);
    m_accuracy =
        m_form->addRadioGroup(accuracy, "buttonGroup39", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
                              {tr("Exact"), tr("Nearest tenth"), tr("Nearest hundredth")});

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_find = m_form->addRadioGroup(complexity, "buttonGroup40", {"IDC_ANGLE", "IDC_LENGTH"},
                                   {tr("Find an angle measure"), tr("Find the length of a segment")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup41", {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_TWOSTEP"},
        {tr("Completely numeric"), tr("Solve for x"), tr("Find measurement by first solving for x")});
    setWindowTitle(tr("Angle Bisectors of a Triangle"));
    setupCommonControls();
}

void MTriangleAngleBisectorsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_find, findLength);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_accuracy, accuracy);
}

void MTriangleAngleBisectorsOptions::updateDependentControls()
{
    showNumberSize(MTriangleAngleBisectorsGenerator::largestNumber(numberSize), false);
    auto* numeric = findChild<QAbstractButton*>(QStringLiteral("IDC_NUMERIC"));
    auto* algebraic = findChild<QAbstractButton*>(QStringLiteral("IDC_ALGEBRAIC"));
    auto* twoStep = findChild<QAbstractButton*>(QStringLiteral("IDC_TWOSTEP"));
    if (!numeric || !algebraic || !twoStep)
        return;
    // Plain texts, as the captions of the two kinds of question stand in the form.
    if (findLength != 0) {
        numeric->setText(QStringLiteral("Pythagorean Theorem not required"));
        algebraic->setText(QStringLiteral("Pythagorean Theorem required"));
        twoStep->setVisible(false);
        // Hiding a button does not uncheck it, so the selection has to move as well. This comes
        // before the states below are worked out: findLength 1 with complexity 2 becomes
        // complexity 1, and the accuracy buttons end up enabled.
        if (complexity == 2) {
            complexity = 1;
            algebraic->setChecked(true);
        }
    } else {
        numeric->setText(QStringLiteral("Completely numeric"));
        algebraic->setText(QStringLiteral("Solve for x"));
        twoStep->setVisible(true);
    }
    const bool roots = findLength == 1 && complexity == 1;
    for (const char* name : {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"}) {
        if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            button->setEnabled(roots);
    }
    // With findLength 0 and complexity 1 the size is enabled and the accuracy is not; with both at
    // 0 neither is.
    const bool sized = findLength == 1 || complexity > 0;
    if (m_form->numRange)
        m_form->numRange->setEnabled(sized);
    if (m_form->rangeLabel)
        m_form->rangeLabel->setEnabled(sized);
}
