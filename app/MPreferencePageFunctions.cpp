/*
 * Offers three notation choices as picture radio buttons and stores each click in the working copy
 * at once. updateControls goes the other way, from the stored numbers to the buttons; it uses
 * setChecked, which emits no clicked, so filling the page writes nothing back. The numbers in the
 * click slots and in updateControls must agree, and setupForm must run first because it makes the
 * buttons.
 */
#include "MPreferencePageFunctions.h"

#include "MPreferences.h"
#include "PreferencePictureButtons.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Normal picture -> second resolution. The layout pictures spell the suffix with a hyphen, the
// notation pictures with a blank.
const char* const kPictures[][2] = {
    {":/res/Images/Default Layout.png", ":/res/Images/Default-Layout-2x.png"},
    {":/res/Images/Tight Layout.png", ":/res/Images/Tight-Layout-2x.png"},
    {":/res/Images/StyleFloor.png", ":/res/Images/StyleFloor 2x.png"},
    {":/res/Images/StyleBracket.png", ":/res/Images/StyleBracket 2x.png"},
    {":/res/Images/StyleHollow.png", ":/res/Images/StyleHollow 2x.png"},
    {":/res/Images/Combinatorics-Subscript.png", ":/res/Images/Combinatorics-Subscript 2x.png"},
    {":/res/Images/Combinatorics-Function.png", ":/res/Images/Combinatorics-Function 2x.png"},
    {":/res/Images/VectorBold.png", ":/res/Images/VectorBold 2x.png"},
    {":/res/Images/VectorArrow.png", ":/res/Images/VectorArrow 2x.png"},
};

} // namespace

// Only a ratio of exactly 2 searches the table: ":/res/Images/StyleFloor.png" then gives
// ":/res/Images/StyleFloor 2x.png", while 1.5 or 3 gives the path back unchanged. So does a path
// the table lacks, which means a new picture needs its own row in kPictures.
QString MPreferencePageFunctions::pictureFor(const QString& normal, double devicePixelRatio)
{
    if (devicePixelRatio == 2.0) {
        for (const auto& pair : kPictures)
            if (normal == QLatin1String(pair[0]))
                return QLatin1String(pair[1]);
    }
    return normal;
}

MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    updateControls();
}

// Frees only the struct of pointers; the buttons belong to the page's group boxes and are
// destroyed with them.
MPreferencePageFunctions::~MPreferencePageFunctions()
{
    delete m_ui;
}

void MPreferencePageFunctions::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageFunctions"));
    resize(449, 407);
    auto* layout = new QVBoxLayout(this);
    // Adds a titled box to the page and hands back the box with its row layout, so that buttons
    // can be made as children of the one and placed in the other.
    const auto group = [&](const char* title) {
        auto* box = new QGroupBox(tr(title), this);
        auto* row = new QHBoxLayout(box);
        layout->addWidget(box);
        return std::make_pair(box, row);
    };

    // Each group box is the buttons' parent, so each group is exclusive on its own.
    auto [greatInt, greatIntRow] = group("Greatest integer");
    m_ui->floor = addPictureChoice(greatInt, greatIntRow, "floor", tr("Floor"),
                                   ":/res/Images/StyleFloor.png", QSize(20, 28));
    m_ui->bracket = addPictureChoice(greatInt, greatIntRow, "bracket", tr("Bracket"),
                                     ":/res/Images/StyleBracket.png", QSize(18, 28));
    m_ui->hollow = addPictureChoice(greatInt, greatIntRow, "hollow", tr("Hollow bracket"),
                                    ":/res/Images/StyleHollow.png", QSize(18, 28));
    m_ui->floor->setChecked(true);

    auto [comb, combRow] = group("Permutations and Combinations");
    m_ui->combSubscript =
        addPictureChoice(comb, combRow, "combSubscript", tr("Subscript"),
                         ":/res/Images/Combinatorics-Subscript.png", QSize(23, 20));
    m_ui->combFunction = addPictureChoice(comb, combRow, "combFunction", tr("Function"),
                                          ":/res/Images/Combinatorics-Function.png", QSize(43, 20));

    auto [vect, vectRow] = group("Vectors");
    m_ui->vectBold = addPictureChoice(vect, vectRow, "vectBold", tr("Bold"),
                                      ":/res/Images/VectorBold.png", QSize(60, 18));
    m_ui->vectArrow = addPictureChoice(vect, vectRow, "vectArrow", tr("Arrow"),
                                       ":/res/Images/VectorArrow.png", QSize(60, 18));
    layout->addStretch(1);
    // Needs the finished buttons: on_floor_clicked, for example, is tied to the child whose object
    // name is "floor".
    QMetaObject::connectSlotsByName(this);
}

// 3 is floor and 1 is bracket; 2 and any other number show as hollow, and the working copy keeps
// an odd number until a button is clicked. The two-way styles take any nonzero value as the second
// choice.
void MPreferencePageFunctions::updateControls()
{
    (m_prefs->greatIntStyle == 3   ? m_ui->floor
     : m_prefs->greatIntStyle == 1 ? m_ui->bracket
                                   : m_ui->hollow)
        ->setChecked(true);
    (m_prefs->combinatoricsStyle != 0 ? m_ui->combFunction : m_ui->combSubscript)->setChecked(true);
    (m_prefs->vectorStyle != 0 ? m_ui->vectArrow : m_ui->vectBold)->setChecked(true);
}

void MPreferencePageFunctions::restoreDefaults()
{
    const MPreferences defaults = defaulted();
    m_prefs->greatIntStyle = defaults.greatIntStyle;
    m_prefs->combinatoricsStyle = defaults.combinatoricsStyle;
    m_prefs->vectorStyle = defaults.vectorStyle;
    updateControls();
}

// The stored numbers do not follow the order of the buttons: floor is 3, bracket 1, hollow 2.
void MPreferencePageFunctions::on_floor_clicked()
{
    m_prefs->greatIntStyle = 3;
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    m_prefs->greatIntStyle = 1;
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    m_prefs->greatIntStyle = 2;
}

void MPreferencePageFunctions::on_combSubscript_clicked()
{
    m_prefs->combinatoricsStyle = 0;
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    m_prefs->combinatoricsStyle = 1;
}

void MPreferencePageFunctions::on_vectBold_clicked()
{
    m_prefs->vectorStyle = 0;
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    m_prefs->vectorStyle = 1;
}
