/*
 * Holds the option tables, the consistency rules and the dialog form for the polygon topic. The
 * two tie functions bend the other options to questionKind, one for the dialog and one for loaded
 * values. The dialog edits its own inherited copy of the values: exchangeData links them with the
 * controls, and updateDependentControls applies tieToKind and shows the outcome. The form may be
 * left unbuilt, and the control pointers then stay null.
 */
#include "MPolygonBasicsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// multipleChoice carries no difficulty values. A Hard set, for example, gets givenAs 1 and
// questionKind 5: a regular polygon named in words whose interior angle sum is asked for.
const TopicOptionTable<MPolygonBasicsValues>& MPolygonBasicsValues::optionTable()
{
    using V = MPolygonBasicsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::givenAs, 0, 1, {0, 0, 1}},
        {&V::heptagon, 0, 1, {0, 0, 0}},
        {&V::dodecagon, 0, 1, {0, 0, 0}},
        {&V::regularOnly, 0, 1, {1, 1, 1}},
        {&V::questionKind, 0, 5, {NameFigure, InteriorAngle, InteriorAngleSum}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MPolygonBasicsValues>& MPolygonBasicsOptions::presetClasses()
{
    using V = MPolygonBasicsValues;
    // Each class fixes questionKind alone, with numbers that must match Kind. Kind 3, one interior
    // angle, has no class here; it is the default of the member itself.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MIdentifyPolygonsGenerator", {{&V::questionKind, 0}}},
        {"MConcaveConvexGenerator", {{&V::questionKind, 1}}},
        {"MRegularPolygonsGenerator", {{&V::questionKind, 2}}},
        {"MExteriorAngleGenerator", {{&V::questionKind, 4}}},
        {"MInteriorAngleSumGenerator", {{&V::questionKind, 5}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

void MPolygonBasicsValues::tieToKind()
{
    switch (questionKind) {
    case NameFigure:
        givenAs = 0;
        break;
    case ConcaveConvex:
    case RegularOrNot:
        givenAs = 0;
        regularOnly = 0;
        break;
    // An angle question can be asked of a drawn or a named polygon, so givenAs stays as chosen.
    default:
        regularOnly = 1;
        break;
    }
}

void MPolygonBasicsValues::tieLoadedToKind()
{
    // Differs from tieToKind only for kinds 1 and 2: a loaded regularOnly of 1 stays 1 here, where
    // tieToKind would make it 0.
    if (questionKind == NameFigure || questionKind == ConcaveConvex || questionKind == RegularOrNot)
        givenAs = 0;
    else
        regularOnly = 1;
}

MPolygonBasicsOptions::MPolygonBasicsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    // The dialog's own starting values; the set's replace them before any control shows them.
    givenAs = 0;
    heptagon = 0;
    dodecagon = 0;
    regularOnly = 1;
    questionKind = InteriorAngle;
    setObjectName(QStringLiteral("MPolygonBasicsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* optionsLayout = static_cast<QBoxLayout*>(options->layout());
    optionsLayout->setDirection(QBoxLayout::LeftToRight);
    auto* given = new QGroupBox(tr("Given"), options);
    given->setObjectName(QStringLiteral("groupBox_Given"));
    new QVBoxLayout(given);
    m_diagram = m_form->addRadioGroup(given, "buttonGroup14", {"IDC_DIAGRAM", "IDC_NAME"},
                                      {tr("Diagram"), tr("Name")});
    // addRadioGroup hands back one button, so the second is looked up by the object name listed in
    // the call above.
    m_name = given->findChild<QRadioButton*>(QStringLiteral("IDC_NAME"));
    optionsLayout->addWidget(given);
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_3"));
    const auto addCheck = [options, checks](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, options);
        box->setObjectName(QLatin1String(name));
        checks->addWidget(box);
        return box;
    };
    m_heptagon = addCheck("IDC_HEPTAGON", tr("Use heptagon for 7 sides"));
    m_dodecagon = addCheck("IDC_CHECK3", tr("Use dodecagon for 12 sides"));
    m_regularOnly = addCheck("IDC_CHECK1", tr("Regular polygons only"));
    optionsLayout->addLayout(checks);
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The captions must stay in the order of Kind, because exchangeRadioIndex ties the index of
    // the checked button to questionKind.
    m_kind = m_form->addRadioGroup(
        complexity, "buttonGroup15",
        {"IDC_RADIO3", "IDC_RADIO4", "IDC_RADIO6", "IDC_RADIO7", "IDC_RADIO8", "IDC_RADIO9"},
        {tr("Name the figure"), tr("State if concave or convex"), tr("State if regular or not"),
         tr("Find the measure of one interior angle"), tr("Find the measure of one exterior angle"),
         tr("Find the interior angle sum")});
    setWindowTitle(tr("Polygon Basics"));
    setupCommonControls();
}

void MPolygonBasicsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_diagram, givenAs);
    exchangeCheckBox(dx, m_heptagon, heptagon);
    exchangeCheckBox(dx, m_dodecagon, dodecagon);
    exchangeCheckBox(dx, m_regularOnly, regularOnly);
    exchangeRadioIndex(dx, m_kind, questionKind);
}

// Runs between reading the controls and reading them again, so the controls must show what
// tieToKind set or the second read would undo it.
void MPolygonBasicsOptions::updateDependentControls()
{
    tieToKind();
    // Without a form the values are still tied, but there are no controls to set.
    if (!m_diagram || !m_name || !m_regularOnly)
        return;
    const bool drawnOnly =
        questionKind == NameFigure || questionKind == ConcaveConvex || questionKind == RegularOrNot;
    if (drawnOnly)
        m_diagram->setChecked(true);
    m_diagram->setEnabled(!drawnOnly);
    m_name->setEnabled(!drawnOnly);
    m_regularOnly->setChecked(regularOnly != 0);
    // Only naming leaves this box to the user; tieToKind has fixed it at 0 for the yes/no kinds
    // and at 1 for the angle kinds.
    m_regularOnly->setEnabled(questionKind == NameFigure);
}
