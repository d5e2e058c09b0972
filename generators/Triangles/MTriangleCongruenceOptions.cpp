/*
 * Holds the eight congruence method switches and the dialog that edits them. methodSwitch reaches
 * a switch by its code 1 to 8, and the dialog keeps its check boxes in the same order, so the box
 * of a code sits at index code - 1. exchangeData hands values and boxes to the shared exchange
 * helpers, and updateDependentControls keeps at least one method on in both. A new or moved method
 * must be changed in the switch, the box table, the two group tests and the preset lists together.
 */
#include "MTriangleCongruenceOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MTriangleCongruenceValues>& MTriangleCongruenceValues::optionTable()
{
    using V = MTriangleCongruenceValues;
    // Easy keeps to the four general methods; Hard asks what is still needed.
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},        {&V::sss, 0, 1, {1, 1, 1}}, {&V::sas, 0, 1, {1, 1, 1}},
        {&V::aas, 0, 1, {1, 1, 1}},        {&V::asa, 0, 1, {1, 1, 1}}, {&V::hl, 0, 1, {0, 1, 1}},
        {&V::ll, 0, 1, {0, 1, 1}},         {&V::ha, 0, 1, {0, 1, 1}},  {&V::la, 0, 1, {0, 1, 1}},
        {&V::complexity, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MTriangleCongruenceValues>& MTriangleCongruenceOptions::presetClasses()
{
    using V = MTriangleCongruenceValues;
    // Each entry names all eight switches, the off ones too, because the member defaults are all
    // 1. Neither multipleChoice nor complexity is listed.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSSSSASGenerator",
         {{&V::sss, 1},
          {&V::sas, 1},
          {&V::aas, 0},
          {&V::asa, 0},
          {&V::hl, 0},
          {&V::ll, 0},
          {&V::ha, 0},
          {&V::la, 0}}},
        {"MASAAASGenerator",
         {{&V::sss, 0},
          {&V::sas, 0},
          {&V::aas, 1},
          {&V::asa, 1},
          {&V::hl, 0},
          {&V::ll, 0},
          {&V::ha, 0},
          {&V::la, 0}}},
        {"MRightTriangleCongruenceGenerator",
         {{&V::sss, 0},
          {&V::sas, 0},
          {&V::aas, 0},
          {&V::asa, 0},
          {&V::hl, 1},
          {&V::ll, 1},
          {&V::ha, 1},
          {&V::la, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

qint32* MTriangleCongruenceValues::methodSwitch(int code)
{
    // The cast to const picks the other overload; without it this function would call itself
    // without end. Taking const off the result is valid because this overload runs on a non-const
    // object.
    return const_cast<qint32*>(
        static_cast<const MTriangleCongruenceValues*>(this)->methodSwitch(code));
}

const qint32* MTriangleCongruenceValues::methodSwitch(int code) const
{
    switch (code) {
    case 1:
        return &sss;
    case 2:
        return &sas;
    case 3:
        return &aas;
    case 4:
        return &asa;
    case 5:
        return &hl;
    case 6:
        return &ll;
    case 7:
        return &ha;
    case 8:
        return &la;
    default:
        return nullptr;
    }
}

bool MTriangleCongruenceValues::methodOn(int code) const
{
    // The pointer is tested first because a code outside 1 to 8, such as 0 or 9, gives null; such
    // a code reads as off.
    const qint32* on = methodSwitch(code);
    return on && *on != 0;
}

bool MTriangleCongruenceValues::anyGeneralMethodOn() const
{
    return methodOn(1) || methodOn(2) || methodOn(3) || methodOn(4);
}

bool MTriangleCongruenceValues::anyRightMethodOn() const
{
    return methodOn(5) || methodOn(6) || methodOn(7) || methodOn(8);
}

void MTriangleCongruenceValues::keepOneMethod()
{
    // Both groups must be off before anything changes: with hl alone on, sss stays 0.
    if (!anyGeneralMethodOn() && !anyRightMethodOn())
        sss = 1;
}

MTriangleCongruenceOptions::MTriangleCongruenceOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleCongruenceOptions"));
    // Without a form the widget pointers stay null and only the values are usable, which is why
    // updateDependentControls tests m_methods[0].
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The general methods in the first column, the right-triangle methods in the second.
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    auto* general = new QVBoxLayout;
    general->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    columns->addLayout(general);
    columns->addLayout(right);
    // The cast is unchecked: it holds only while the form gives optionsGroup a box layout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(columns);
    struct Box
    {
        const char* name;
        const char* caption;
    };
    // Row i belongs to method code i + 1. QT_TR_NOOP only marks a caption for translation; tr()
    // looks it up in the loop below.
    static const Box boxes[8] = {
        {"IDC_SSS", QT_TR_NOOP("SSS")},
        {"IDC_SAS", QT_TR_NOOP("SAS")},
        {"IDC_AAS", QT_TR_NOOP("AAS")},
        {"IDC_ASA", QT_TR_NOOP("ASA")},
        {"IDC_HL", QT_TR_NOOP("HL   (hypotenuse - leg)")},
        {"IDC_LL", QT_TR_NOOP("LL    (leg - leg)")},
        {"IDC_HA", QT_TR_NOOP("HA   (hypotenuse - angle)")},
        {"IDC_LA", QT_TR_NOOP("LA   (leg - angle)")},
    };
    for (int i = 0; i < 8; ++i) {
        auto* box = new QCheckBox(tr(boxes[i].caption), m_form->optionsGroup);
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        (i < 4 ? general : right)->addWidget(box);
        m_methods[i] = box;
    }

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The captions follow the complexity values, 0 then 1, since exchangeData treats the group as
    // an index.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup33", {"IDC_RADIO1", "IDC_RADIO2"},
        {tr("State if triangles are congruent and why"),
         tr("State what information is needed to prove triangles congruent using the given "
            "method")});
    setWindowTitle(tr("Triangle Congruence"));
    setupCommonControls();
}

void MTriangleCongruenceOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // Codes stay within 1 to 8, where methodSwitch never gives null, so its result can be
    // dereferenced.
    for (int code = 1; code <= 8; ++code)
        exchangeCheckBox(dx, m_methods[code - 1], *methodSwitch(code));
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MTriangleCongruenceOptions::updateDependentControls()
{
    if (!anyGeneralMethodOn() && !anyRightMethodOn()) {
        // The value is set before the box, so if checking the box leads back here through its
        // signal, the condition no longer holds.
        keepOneMethod();
        if (m_methods[0])
            m_methods[0]->setChecked(true);
    }
}
