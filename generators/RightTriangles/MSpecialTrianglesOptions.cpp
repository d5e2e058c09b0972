/*
 * Sets the difficulty defaults, preset classes and number sizes of the special-triangle topic, and
 * builds the dialog that edits them. exchangeData ties each of the three values to its control,
 * and updateDependentControls derives the displayed largest number from the slider position. The
 * index of the chosen radio button is the stored triangleKind, so button order, table range and
 * preset values must agree.
 */
#include "MSpecialTrianglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// Easy stays with 45°-45°-90° triangles at slider position 1, which is largest number 6; Hard
// takes either kind at position 9, which is 500.
const TopicOptionTable<MSpecialTrianglesValues>& MSpecialTrianglesValues::optionTable()
{
    using V = MSpecialTrianglesValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 9}, TopicOutOfRange::Keep},
        {&V::triangleKind, 0, 2, {0, 2, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MSpecialTrianglesValues>& MSpecialTrianglesOptions::presetClasses()
{
    using V = MSpecialTrianglesValues;
    static constexpr TopicPresetClass<V> classes[] = {
        {"M454590TriangleGenerator", {{&V::triangleKind, 0}}},
        {"M306090TriangleGenerator", {{&V::triangleKind, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

int MSpecialTrianglesOptions::largestNumberFor(int position)
{
    return sizeOfNumbers(position, {4, 6, 8, 10, 12, 14, 20, 50, 100, 500});
}

MSpecialTrianglesOptions::MSpecialTrianglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSpecialTrianglesOptions"));
    // Without a form the constructor stops here and m_kind stays null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_8");
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_kind = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup12", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("45°-45°-90° triangles"), tr("30°-60°-90° triangles"), tr("Either")});
    setWindowTitle(tr("Special Triangles"));
    setupCommonControls();
}

void MSpecialTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_kind, triangleKind);
}

void MSpecialTrianglesOptions::updateDependentControls()
{
    showNumberSize(largestNumberFor(numberSize), false);
}
