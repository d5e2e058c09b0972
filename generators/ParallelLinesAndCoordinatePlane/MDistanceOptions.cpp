#include "MDistanceOptions.h"

#include "CoordinateFormatOptions.h"
#include "MDataExchange.h"
#include "MDistanceGenerator.h"
#include "MTopicOptionsForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

const TopicOptionTable<MDistanceValues>& MDistanceValues::optionTable()
{
    using V = MDistanceValues;
    // A size position outside the slider gives the largest coordinate 13. Number format 3
    // (radical coordinates) has no control but stays when a saved set holds it. A damaged
    // complexity means the two ordered pairs: only 1 draws a graph. Versions 2 and below stored
    // no complexity; version 1 stored the fractions and decimals swapped (migrateLoadedValues).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 10, {2, 3, 2}, TopicOutOfRange::Keep},
        {&V::numberFormat, 0, 3, {0, 2, 1}},
        {&V::giveAnswerAs, 0, 1, {1, 0, 0}},
        {&V::complexity, 0, 1, {1, 0, 0}, TopicOutOfRange::Default},
    };
    static constexpr TopicOlderVersion older[] = {{2, 4, {0}}};
    static constexpr TopicOptionTable<V> table{3, rows, older};
    return table;
}

MDistanceOptions::MDistanceOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MDistanceOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    resize(814, 412);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_3");
    m_form->rangeLabel->setText(QStringLiteral("(±5)"));
    m_form->optionsGroup->setTitle(tr("Options"));
    const CoordinateFormatGroups groups =
        addCoordinateFormatGroups(*m_form, tr("Number Format"), tr("Give answer as"), 15);
    m_integers = m_form->addRadioGroup(groups.numberFormat, "buttonGroup16",
                                       {"IDC_INTEGERS", "IDC_FRACTION", "IDC_DECIMALS"},
                                       {tr("Integers"), tr("Fractions"), tr("Decimals")});
    m_exact = m_form->addRadioGroup(groups.answerAs, "buttonGroup17", {"IDC_EXACT", "IDC_DECIMAL"},
                                    {tr("Exact value"), tr("Round to nearest tenth")});
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_orderedPairs = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup18", {"IDC_ORDEREDPAIRS", "IDC_GRAPH"},
        {tr("Given two ordered pairs"), tr("Given a graph with a line segment")});
    setWindowTitle(tr("Using the Distance Formula"));
    setupCommonControls();
}

void MDistanceOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    // Radical coordinates have no button: none is shown selected, so reading keeps them.
    if (!dx.toMembers && numberFormat == 3 && m_integers) {
        QButtonGroup* group = m_integers->group();
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons()) {
            const QSignalBlocker quiet(button);
            button->setChecked(false);
        }
        group->setExclusive(true);
    } else {
        exchangeRadioIndex(dx, m_integers, numberFormat);
    }
    exchangeRadioIndex(dx, m_exact, giveAnswerAs);
    exchangeRadioIndex(dx, m_orderedPairs, complexity);
}

void MDistanceOptions::updateDependentControls()
{
    showNumberSize(MDistanceGenerator::coordinateLimitForSize(numberSize, numberFormat));
    if (!m_integers || !m_exact)
        return;
    // The graph has its own plane of whole numbers: neither the format nor the size applies.
    const bool graph = complexity == 1;
    applyCoordinateFormatRules(*this);
    const bool decimals = numberFormat == 2;
    updateData(false);
    lockCoordinateFormatButtons(m_integers, m_exact, graph, decimals);
    m_form->rangeLabel->setEnabled(!graph);
    m_form->numRange->setEnabled(!graph);
}
