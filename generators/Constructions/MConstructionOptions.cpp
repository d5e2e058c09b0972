#include "MConstructionOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// The most constructions a topic offers ("Line Segment Constructions" has twelve).
constexpr qint32 kMostConstructions = 12;

} // namespace

const TopicOptionTable<MConstructionValues>& MConstructionValues::optionTable()
{
    using V = MConstructionValues;
    // option, low .. high, {Easy, Medium, Hard}, outside the range
    // Only 1 means tight spacing and only 0 hides the work: a loaded value keeps that meaning
    // (tightSpacing out of range reads as 0, showWork is brought to 0 or 1 by the generator).
    // The construction presets depend on the topic's count and are written by the dialog.
    static constexpr TopicOption<V> rows[] = {
        {&V::tightSpacing, 0, 1, {}, TopicOutOfRange::Default},
        {&V::diagramSize, 0, 2, {1, 1, 2}, TopicOutOfRange::Default},
        {&V::showWork, 0, 1, {1, 1, 0}, TopicOutOfRange::Keep},
        {&V::construction, 0, kMostConstructions - 1},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MConstructionOptions::MConstructionOptions(QWidget* parent, int constructionCount)
    : MTopicOptions(parent), m_constructionCount(qMax(1, constructionCount))
{
    // The dialog's copy starts at the second construction until the set's values arrive.
    construction = qMin(1, m_constructionCount - 1);
}

MConstructionOptions::~MConstructionOptions() = default;

void MConstructionOptions::setupConstructionControls(const QString& windowTitle,
                                                     const QStringList& captions)
{
    if (!formWanted())
        return;
    m_form->setupUi(this, true, false);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    m_showWork = m_form->addCheckBox(options, "IDC_SHOWWORK", tr("Show work"));

    auto* sizeGroup = new QGroupBox(tr("Diagram Size"));
    sizeGroup->setObjectName(QStringLiteral("groupBox_DiagramSize"));
    new QVBoxLayout(sizeGroup);
    QBoxLayout* left = m_form->leftPane();
    left->insertWidget(left->indexOf(options), sizeGroup);
    m_smallSize = m_form->addRadioGroup(sizeGroup, "buttonGroup_DiagramSize",
                                        {"IDC_SMALLSIZE", "IDC_MEDIUMSIZE", "IDC_LARGESIZE"},
                                        {tr("Small"), tr("Medium"), tr("Large")});

    QGroupBox* constructions = m_form->complexityGroup;
    constructions->setTitle(tr("Constructions"));
    QStringList names;
    for (int i = 0; i < captions.size(); ++i)
        names << QStringLiteral("IDC_CONSTRUCTION%1").arg(i + 1);
    m_firstConstruction =
        m_form->addRadioGroup(constructions, "buttonGroup_Constructions", names, captions);
    setWindowTitle(windowTitle);
    setupCommonControls();
}

void MConstructionOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, quantityEdit, quantity);
    exchangeRadioIndex(dx, m_smallSize, diagramSize);
    exchangeRadioIndex(dx, m_firstConstruction, construction);
    exchangeCheckBox(dx, m_showWork, showWork);
}

void MConstructionOptions::applyPreset(TopicPreset preset, qint32 chosen)
{
    applyTopicPreset<MConstructionValues>(*this, preset);
    construction = chosen;
}

void MConstructionOptions::setEasyOptions()
{
    applyPreset(kTopicEasy, 0);
}

void MConstructionOptions::setMediumOptions()
{
    applyPreset(kTopicMedium, m_constructionCount / 2);
}

void MConstructionOptions::setHardOptions()
{
    applyPreset(kTopicHard, m_constructionCount - 1);
}
