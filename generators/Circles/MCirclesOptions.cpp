/*
 * Defines the topic's option ranges and presets, turns the size and π choices into numbers, and
 * builds the dialog that edits them. exchangeData ties the option members to the controls, and
 * updateDependentControls reads those members to decide which buttons stay open, so the members
 * must be up to date before it runs. A radio button's place in its group is the stored value,
 * which binds the button lists to the enums.
 */
#include "MCirclesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

// The rows follow the saved order, so moving one would change how files are read. The size
// position is kept even when out of range, while its row still names 0 to 9 as the slider's range.
const TopicOptionTable<MCirclesValues>& MCirclesValues::optionTable()
{
    using V = MCirclesValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::given, 0, 6, {DiagramWithRadius, DiagramWithDiameter, Area}},
        {&V::roundTo, 0, 2, {NearestTenth, NearestTenth, Exact}},
        {&V::find, 0, 3, {FindCircumference, FindArea, FindCircumference}},
        {&V::numberSize, 0, 9, {3, 5, 5}, TopicOutOfRange::Keep},
        {&V::valueOfPi, 0, 2, {0, 0, 0}},
    };
    // Version 1 (and 0) stored no value of π: those files meant the calculator's.
    static constexpr TopicOlderVersion older[] = {{1, 5, {0}}};
    // The current version is 2. A file of an older version holds five values, and the sixth,
    // valueOfPi, is set to 0.
    static constexpr TopicOptionTable<V> table{2, rows, older};
    return table;
}

const TopicPresetClasses<MCirclesValues>& MCirclesOptions::presetClasses()
{
    using V = MCirclesValues;
    // Fixes find at 1, the circumference. Saved files know the class by this name, so its spelling
    // must stay as it is.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MCircleCirumferenceGenerator", {{&V::find, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

// The ten sizes match the slider's positions 0 to 9; a change to one needs a change to the other.
int circlesLargestNumber(int sizePosition)
{
    return sizeOfNumbers(sizePosition, {3, 5, 8, 10, 12, 14, 20, 50, 100, 1000});
}

// Any choice other than 1 or 2 counts as the calculator's. The choice shows in the answers: for a
// radius of 10, the area to the nearest tenth is 314.2, 314.0 or 314.3.
double circlesPiValue(int valueOfPi)
{
    switch (valueOfPi) {
    case 1:
        return 3.14;
    case 2:
        return 22.0 / 7.0;
    default:
        return 3.141592654;
    }
}

MCirclesOptions::MCirclesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCirclesOptions"));
    // Without a form the object only carries option values, and the button group pointers stay
    // null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* givenGroup = m_form->optionsGroup;
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    givenGroup->setTitle(tr("Given"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_1");

    // The seven Given buttons in one column, the rounding and π groups in the next.
    auto* row = new QHBoxLayout;
    auto* givenColumn = new QGroupBox;
    givenColumn->setObjectName(QStringLiteral("groupBox_GivenButtons"));
    givenColumn->setFlat(true);
    // A layout built with a widget as its parent installs itself there and is owned by it, so the
    // pointer need not be kept.
    new QVBoxLayout(givenColumn);
    // The names and captions must follow the order of the Given enum, as the checked button's
    // index is what exchangeData stores.
    m_given = m_form->addRadioGroup(
        givenColumn, "buttonGroup10",
        {"IDC_SCALE", "IDC_RADIUSDIAG", "IDC_DIAMDIAG", "IDC_RADIUS", "IDC_DIAMETER",
         "IDC_CIRCUMFERENCE", "IDC_AREA"},
        {tr("Diagram to measure"), tr("Diagram with radius labeled"),
         tr("Diagram with diameter labeled"), tr("Radius"), tr("Diameter"), tr("Circumference"),
         tr("Area")});
    row->addWidget(givenColumn);
    auto* right = new QVBoxLayout;
    auto* roundGroup = new QGroupBox(tr("Round to"));
    roundGroup->setObjectName(QStringLiteral("groupBox_Round_to"));
    new QVBoxLayout(roundGroup);
    // Same order as the RoundTo enum.
    m_roundTo = m_form->addRadioGroup(roundGroup, "buttonGroup8",
                                      {"IDC_ROUNDEXACT", "IDC_WHOLE", "IDC_TENTHS"},
                                      {tr("Exact"), tr("Nearest whole"), tr("Nearest tenth")});
    right->addWidget(roundGroup);
    auto* piGroup = new QGroupBox(tr("Value of pi"));
    piGroup->setObjectName(QStringLiteral("groupBox_Value_of_pi"));
    new QVBoxLayout(piGroup);
    m_valueOfPi = m_form->addRadioGroup(piGroup, "buttonGroup9",
                                        {"IDC_FULLPI", "IDC_SHORTPI", "IDC_RATIOPI"},
                                        {tr("3.141592654"), tr("3.14"), tr("22 / 7")});
    right->addWidget(piGroup);
    right->addStretch();
    row->addLayout(right);
    // Adding the row to the group's layout also gives its widgets their parent; button() finds
    // them only as descendants of the dialog.
    static_cast<QBoxLayout*>(givenGroup->layout())->addLayout(row);

    QGroupBox* findGroup = m_form->complexityGroup;
    findGroup->setObjectName(QStringLiteral("groupBox_Find"));
    findGroup->setTitle(tr("Find"));
    // Same order as the Find enum, which begins with the area.
    m_find = m_form->addRadioGroup(
        findGroup, "buttonGroup11",
        {"IDC_FINDAREA", "IDC_FINDCIRCUMFERENCE", "IDC_FINDRADIUS", "IDC_FINDDIAMETER"},
        {tr("Area"), tr("Circumference"), tr("Radius"), tr("Diameter")});
    setWindowTitle(tr("Area and Circumference of Circles"));
    setupCommonControls();
}

// Searches all descendants by object name and returns null when there is none, as when no form was
// built.
QAbstractButton* MCirclesOptions::button(const char* name) const
{
    return findChild<QAbstractButton*>(QLatin1String(name));
}

void MCirclesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_given, given);
    exchangeRadioIndex(dx, m_roundTo, roundTo);
    exchangeRadioIndex(dx, m_find, find);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_valueOfPi, valueOfPi);
}

// Each clash is closed from both sides: with the radius given, the radius cannot be asked, and
// with the radius asked, neither the value nor the labelled diagram can be given.
void MCirclesOptions::updateDependentControls()
{
    showNumberSize(circlesLargestNumber(numberSize), false);
    const auto enable = [this](const char* name, bool on) {
        if (QAbstractButton* b = button(name))
            b->setEnabled(on);
    };
    // Never ask for the measure the question gives.
    enable("IDC_FINDRADIUS", given != DiagramWithRadius && given != Radius);
    enable("IDC_FINDDIAMETER", given != DiagramWithDiameter && given != Diameter);
    enable("IDC_FINDCIRCUMFERENCE", given != Circumference);
    enable("IDC_FINDAREA", given != Area);
    enable("IDC_AREA", find != FindArea);
    enable("IDC_CIRCUMFERENCE", find != FindCircumference);
    enable("IDC_RADIUS", find != FindRadius);
    enable("IDC_RADIUSDIAG", find != FindRadius);
    enable("IDC_DIAMETER", find != FindDiameter);
    enable("IDC_DIAMDIAG", find != FindDiameter);
    // A length measured with a ruler has no exact answer.
    enable("IDC_ROUNDEXACT", given != DiagramToMeasure);
    // Changes the member and the button together. This must come before the π buttons are set
    // below, as they depend on the final roundTo.
    if (given == DiagramToMeasure && roundTo == Exact) {
        roundTo = NearestTenth;
        QAbstractButton* exact = button("IDC_ROUNDEXACT");
        QAbstractButton* tenths = button("IDC_TENTHS");
        if (exact && tenths) {
            // Checking one radio button unchecks the other, so both could signal; blocking the two
            // keeps this correction from setting off another update.
            const QSignalBlocker blockExact(exact);
            const QSignalBlocker blockTenths(tenths);
            tenths->setChecked(true);
        }
    }
    // An exact answer is written with π itself.
    for (const char* name : {"IDC_FULLPI", "IDC_SHORTPI", "IDC_RATIOPI"})
        enable(name, roundTo != Exact);
}
