/*
 * Builds the options dialog for similar solids and lists the range and level presets of its six
 * values. The table pairs each value with its bounds and, except for multiple choice, a value for
 * Easy, Medium and Hard. The constructor creates the controls and keeps pointers to them,
 * exchangeData ties those pointers to the values, and updateDependentControls enables the scale
 * factor check box from the chosen question kind.
 */
#include "MSimilarSolidsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

// The bound 6 of questionKind is MissingArea, the last enumerator, so it has to grow with the enum
// and with the dialog's buttons.
const TopicOptionTable<MSimilarSolidsValues>& MSimilarSolidsValues::optionTable()
{
    using V = MSimilarSolidsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::terminology, 0, 1, {0, 0, 0}},
        {&V::ratioForm, 0, 1, {0, 0, 0}},
        {&V::leavePi, 0, 1, {1, 1, 1}},
        {&V::questionKind, 0, 6, {StateIfSimilar, ScaleToOther, MissingArea}},
        {&V::stateScaleFactor, 0, 1, {0, 0, 0}},
    };
    // Static storage keeps the table and the rows it refers to alive after the call, which
    // returning a reference requires.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSimilarSolidsOptions::MSimilarSolidsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSimilarSolidsOptions"));
    // Leaving here keeps all five control pointers null, so later code has to test them before
    // use.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));

    // "Terminology" and "Write ratios" side by side, the π check box below them.
    auto* row = new QHBoxLayout;
    auto* terminologyGroup = new QGroupBox(tr("Terminology"));
    terminologyGroup->setObjectName(QStringLiteral("groupBox_Terminology"));
    new QVBoxLayout(terminologyGroup);
    m_terminology = m_form->addRadioGroup(terminologyGroup, "buttonGroup60",
                                          {"IDC_SCALEFACTOR", "IDC_SIMILARITYRATIO"},
                                          {tr("Scale factor"), tr("Similarity ratio")});
    row->addWidget(terminologyGroup);
    auto* ratioGroup = new QGroupBox(tr("Write ratios"));
    ratioGroup->setObjectName(QStringLiteral("groupBox_Write_ratios"));
    new QVBoxLayout(ratioGroup);
    m_ratioForm = m_form->addRadioGroup(ratioGroup, "buttonGroup61", {"IDC_COLON", "IDC_FRACTION"},
                                        {tr("With a colon, 3:2"), tr("As a fraction, 3/2")});
    row->addWidget(ratioGroup);
    // layout() returns a plain QLayout, which has no addLayout; the cast relies on the form giving
    // this group a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);
    m_usePi = m_form->addCheckBox(options, "IDC_USEPI",
                                  tr("Leave pi in volume and surface area when appropriate"));

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The buttons must stand in the order of QuestionKind, because the stored value is the index
    // of the button: the fifth one, index 4, is ScaleToOther.
    m_questionKind = m_form->addRadioGroup(
        complexity, "buttonGroup62",
        {"IDC_STATE", "IDC_FACTORFROMVOLUME", "IDC_FACTORFROMSA", "IDC_ALLRATIOS",
         "IDC_SCALETOOTHER", "IDC_MISSINGVOLUME", "IDC_MISSINGSA"},
        {tr("State if two solids are similar"),
         tr("Find the scale factor given the volume of two similar solids"),
         tr("Find the scale factor given the surface area of two similar solids"),
         tr("Find the scale factor, the ratio of surface areas, \nand the ratio of volumes of two "
            "similar solids"),
         tr("Find the surface area and volume of a solid given the surface area, \nvolume, and "
            "scale factor of another"),
         tr("Find the volume given the volume of a similar solid \nand the surface area of both"),
         tr("Find the surface area given the surface area of a similar solid \nand the volume "
            "of both")});
    // The check box shares the first button's row, after a fixed gap; it is no radio button.
    m_stateFactor =
        m_form->addCheckBox(complexity, "IDC_STATEFACTOR", tr("If so, state scale factor"));
    auto* layout = static_cast<QBoxLayout*>(complexity->layout());
    // Both widgets leave the vertical layout before they join the new row, since a widget belongs
    // in one layout at a time. Inserting the row at index 0 puts the first kind back on top.
    layout->removeWidget(m_stateFactor);
    layout->removeWidget(m_questionKind);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(m_questionKind);
    firstRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    firstRow->addWidget(m_stateFactor);
    firstRow->addStretch();
    layout->insertLayout(0, firstRow);

    setWindowTitle(tr("Similar Solids"));
    setupCommonControls();
}

void MSimilarSolidsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_terminology, terminology);
    exchangeRadioIndex(dx, m_ratioForm, ratioForm);
    exchangeCheckBox(dx, m_usePi, leavePi);
    exchangeRadioIndex(dx, m_questionKind, questionKind);
    exchangeCheckBox(dx, m_stateFactor, stateScaleFactor);
}

void MSimilarSolidsOptions::updateDependentControls()
{
    // The pointer is null when no form was built. The test reads the stored kind, so that value
    // has to be current when this runs.
    if (m_stateFactor)
        m_stateFactor->setEnabled(questionKind == StateIfSimilar);
}
