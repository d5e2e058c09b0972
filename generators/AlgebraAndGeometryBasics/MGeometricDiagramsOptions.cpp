/*
 * Holds the limits and presets of the options, builds the dialog that edits them, and keeps enough
 * fact kinds switched on for the number of facts wanted. A fact kind is a number from 0 to 3
 * throughout: kindSwitch maps it to its option, and the same number indexes the checkboxes and
 * picks the bit in the mask from ensureEnoughKinds. updateDependentControls repairs the option
 * values first and then ticks the boxes the repair turned on, so dialog and values agree.
 */
#include "MGeometricDiagramsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

// piecesIndex counts from zero, so its presets 0, 2 and 3 ask for one, three and four facts.
const TopicOptionTable<MGeometricDiagramsValues>& MGeometricDiagramsValues::optionTable()
{
    using V = MGeometricDiagramsValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::piecesIndex, 0, 3, {0, 2, 3}},
        {&V::useCongruentSegments, 0, 1, {1, 1, 1}},
        {&V::useCongruentAngles, 0, 1, {1, 1, 1}},
        {&V::usePerpendicular, 0, 1, {1, 1, 1}},
        {&V::useParallel, 0, 1, {1, 1, 1}},
        {&V::allowCompound, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// The pointer leads into this object, so callers read and change the option through it. The loops
// here dereference it unchecked, which holds only while they stay within 0 to 3.
qint32* MGeometricDiagramsValues::kindSwitch(int kind)
{
    switch (kind) {
    case 0:
        return &useCongruentSegments;
    case 1:
        return &useCongruentAngles;
    case 2:
        return &usePerpendicular;
    case 3:
        return &useParallel;
    default:
        return nullptr;
    }
}

int MGeometricDiagramsValues::ensureEnoughKinds()
{
    int on = 0;
    for (int kind = 0; kind < 4; ++kind)
        on += *kindSwitch(kind) != 0 ? 1 : 0;
    // The wanted number is piecesIndex + 1, so "more than piecesIndex" means enough.
    if (on > piecesIndex)
        return 0;
    // With piecesIndex 2 and only parallel on, the count starts at 1; segments and angles are
    // switched on, the count reaches 3 and the loop stops at perpendicular. The result is bits 0
    // and 1, that is 3.
    int switched = 0;
    bool first = true;
    for (int kind = 0; kind < 4; ++kind) {
        qint32& value = *kindSwitch(kind);
        if (value != 0)
            continue;
        if (!first && on > piecesIndex)
            break;
        first = false;
        value = 1;
        switched |= 1 << kind;
        ++on;
    }
    return switched;
}

MGeometricDiagramsOptions::MGeometricDiagramsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MGeometricDiagramsOptions"));
    // Without a form the control pointers keep their null defaults.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;

    auto* pieces = new QGroupBox(tr("Pieces of information"));
    pieces->setObjectName(QStringLiteral("groupBox_Pieces_of_information"));
    auto* grid = new QGridLayout(pieces);
    auto* piecesGroup = new QButtonGroup(this);
    piecesGroup->setObjectName(QStringLiteral("buttonGroup8"));
    // Saved order 1, 2, 3, 4; shown two by two, 1 and 2 in the first column.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::number(i + 1));
        radio->setObjectName(QStringLiteral("IDC_RADIO%1").arg(i + 1));
        piecesGroup->addButton(radio);
        grid->addWidget(radio, i % 2, i / 2);
        // The first button stands for the whole group when the index is exchanged.
        if (i == 0) {
            radio->setChecked(true);
            m_pieces = radio;
        }
    }
    row->addWidget(pieces);

    auto* types = new QGroupBox(tr("Types of information"));
    types->setObjectName(QStringLiteral("groupBox_Types_of_information"));
    // A layout constructed with a widget installs itself there and is owned by it, so no pointer
    // is kept.
    new QVBoxLayout(types);
    // Names and captions must stay in the order of kindSwitch, since one index serves all of them.
    static const char* const names[4] = {"IDC_SEGMENTS", "IDC_ANGLES", "IDC_PERPENDICULAR",
                                         "IDC_PARALLEL"};
    static const char* const captions[4] = {QT_TR_NOOP("Congruent segments"),
                                            QT_TR_NOOP("Congruent angles"),
                                            QT_TR_NOOP("Perpendicular"), QT_TR_NOOP("Parallel")};
    for (int kind = 0; kind < 4; ++kind)
        m_kinds[kind] = m_form->addCheckBox(types, names[kind], tr(captions[kind]));
    row->addWidget(types);
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);
    m_compound = m_form->addCheckBox(options, "IDC_COMPOUND",
                                     tr("Allow compound relationships like a || b || c"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup9", {"IDC_STATE", "IDC_LIST"},
                              {tr("State if the diagram gives certain information"),
                               tr("State all information given by the diagram")});
    setWindowTitle(tr("Geometric Diagrams"));
    setupCommonControls();
}

void MGeometricDiagramsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_pieces, piecesIndex);
    for (int kind = 0; kind < 4; ++kind)
        exchangeCheckBox(dx, m_kinds[kind], *kindSwitch(kind));
    exchangeCheckBox(dx, m_compound, allowCompound);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MGeometricDiagramsOptions::updateDependentControls()
{
    const int switched = ensureEnoughKinds();
    for (int kind = 0; kind < 4; ++kind) {
        // Only ticks boxes, never clears one, and skips those that were not built.
        if ((switched & (1 << kind)) != 0 && m_kinds[kind])
            m_kinds[kind]->setChecked(true);
    }
}
