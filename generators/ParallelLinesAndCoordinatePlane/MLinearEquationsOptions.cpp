/*
 * Ties two radio groups to two option values and keeps them a pair a question can be made from.
 * The constructor builds the buttons, exchangeData carries their indexes between the groups and
 * givenType and answerForm, and updateDependentControls first corrects the form with allowedForm
 * and then disables whatever would break the pair. Buttons are matched to values by position and
 * found again by object name, so the name lists in the constructor and in updateDependentControls
 * have to agree.
 */
#include "MLinearEquationsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

namespace {

constexpr int kGivenStandardEquation = 2;
constexpr int kGivenSlopeInterceptEquation = 3;

} // namespace

// The preset pairs of given and form, (1, 1), (6, 1) and (9, 0), all pass allowedForm unchanged; a
// preset that did not would have its form moved by the dialog.
const TopicOptionTable<MLinearEquationsValues>& MLinearEquationsValues::optionTable()
{
    using V = MLinearEquationsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::givenType, 0, 9, {1, 6, 9}},
        {&V::answerForm, 0, 2, {1, 1, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MLinearEquationsOptions::MLinearEquationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MLinearEquationsOptions"));
    // Without a form no buttons are made and both group pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* given = m_form->optionsGroup;
    given->setObjectName(QStringLiteral("groupBox_Given_"));
    given->setTitle(tr("Given"));
    given->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    // A button's position is the givenType it stands for: "Two points" is the eighth, so it means
    // 7.
    m_given = m_form->addRadioGroup(
        given, "buttonGroup21",
        {"IDC_GRAPH", "IDC_SLOPEANDINTERCEPT", "IDC_STANDARD", "IDC_SIFORM", "IDC_POINTSLOPE",
         "IDC_ANY", "IDC_POINTANDSLOPE", "IDC_TWOPOINTS", "IDC_POINTPARALLEL", "IDC_POINTPERP"},
        {tr("A graph"), tr("The slope and y-intercept"), tr("The equation in standard form"),
         tr("The equation in slope-intercept form"), tr("The equation in point-slope form"),
         tr("Any equation"), tr("A point and the slope"), tr("Two points"),
         tr("A point and a line parallel"), tr("A point and a line perpendicular")});
    QGroupBox* form = m_form->complexityGroup;
    form->setObjectName(QStringLiteral("groupBox_Write_the_equation_in_"));
    form->setTitle(tr("Write the equation in"));
    form->layout()->setObjectName(QStringLiteral("verticalLayout"));
    m_answerForm = m_form->addRadioGroup(
        form, "buttonGroup22", {"IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_POINTSLOPEFORM"},
        {tr("Standard form"), tr("Slope-intercept form"), tr("Point-slope form")});
    setWindowTitle(tr("Writing Linear Equations"));
    setupCommonControls();
}

void MLinearEquationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_given, givenType);
    exchangeRadioIndex(dx, m_answerForm, answerForm);
}

bool MLinearEquationsOptions::showsPointOnLine(int givenType)
{
    return givenType == 1 || (givenType >= 6 && givenType <= 9);
}

int MLinearEquationsOptions::allowedForm(int givenType, int answerForm)
{
    int form = answerForm;
    // The order matters: given 3 with form 2 goes to 1 here and then to 0 in the next step, while
    // given 2 with form 2 stops at 1. The last two steps cannot undo each other, since they need
    // different givens.
    if (form == kPointSlopeForm && !showsPointOnLine(givenType))
        form = kSlopeInterceptForm;
    if (form == kSlopeInterceptForm && givenType == kGivenSlopeInterceptEquation)
        form = kStandardForm;
    if (form == kStandardForm && givenType == kGivenStandardEquation)
        form = kSlopeInterceptForm;
    return form;
}

void MLinearEquationsOptions::updateDependentControls()
{
    answerForm = allowedForm(givenType, answerForm);
    const auto button = [this](const char* name) {
        return findChild<QAbstractButton*>(QLatin1String(name));
    };
    const auto enable = [&](const char* name, bool on) {
        // findChild gives null for a button that does not exist, as in a dialog made without its
        // form.
        if (QAbstractButton* b = button(name))
            b->setEnabled(on);
    };
    enable("IDC_POINTSLOPEFORM", showsPointOnLine(givenType));
    enable("IDC_SLOPEINTERCEPT", givenType != kGivenSlopeInterceptEquation);
    enable("IDC_STANDARDFORM", givenType != kGivenStandardEquation);
    static const char* const givenNames[kGivenTypes] = {
        "IDC_GRAPH",         "IDC_SLOPEANDINTERCEPT", "IDC_STANDARD",
        "IDC_SIFORM",        "IDC_POINTSLOPE",        "IDC_ANY",
        "IDC_POINTANDSLOPE", "IDC_TWOPOINTS",         "IDC_POINTPARALLEL",
        "IDC_POINTPERP"};
    // The other direction: the form limits the givens. With point-slope asked, only 1 and 6 to 9
    // stay enabled. The current given is among the enabled ones because answerForm has just been
    // fitted to it.
    for (int type = 0; type < kGivenTypes; ++type) {
        bool on = true;
        if (answerForm == kStandardForm)
            on = type != kGivenStandardEquation;
        else if (answerForm == kSlopeInterceptForm)
            on = type != kGivenSlopeInterceptEquation;
        else
            on = showsPointOnLine(type);
        enable(givenNames[type], on);
    }
    // Needed because answerForm may have moved while the buttons still show the old form.
    updateData(false);
}
