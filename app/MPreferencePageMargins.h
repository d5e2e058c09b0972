// The Default Page Settings page of the Preferences dialog: paper size, orientation and margins
// of every new assignment, shown in inches or centimetres.
#pragma once

#include "MPreferencePage.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// Edits "DefaultPageSize", "DefaultPageOrientation" and the four margins (1/1440 inch, twips) in
// the working copy; never the open assignment. The unit shown is not a preference: the page keeps
// it in "Defaults/MarginUnits" itself, written when the page goes (so on Cancel too). Showing a
// value never stores it; a box the teacher changes stores value x twips-per-unit, truncated.
class MPreferencePageMargins : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageMargins(MPreferences* working, QWidget* parent);
    ~MPreferencePageMargins() override;

    // Twips per inch and per centimetre.
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kTwipsPerCentimetre = 566.9291338582677;
    // value x twipsPerUnit truncated toward zero; a product within a millionth of a whole number
    // counts as that number, so binary noise (0.7 x 1440 = 1007.99...) loses no twip.
    static qint32 toTwips(double value, double twipsPerUnit);

    struct Form
    {
        QComboBox* paperSize;
        QComboBox* pageOrientation;
        QComboBox* unitsCombo;
        QDoubleSpinBox* leftMargin;
        QDoubleSpinBox* topMargin;
        QDoubleSpinBox* rightMargin;
        QDoubleSpinBox* bottomMargin;
        QLabel* note;
    };
    const Form& form() const { return *m_ui; }

public slots:
    void restoreDefaults() override;
    void updateControls();

    void on_leftMargin_valueChanged(double leftMargin);
    void on_topMargin_valueChanged(double topMargin);
    void on_rightMargin_valueChanged(double rightMargin);
    void on_bottomMargin_valueChanged(double bottomMargin);
    void on_unitsCombo_currentIndexChanged(QString units);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);

private:
    void setupForm();
    double twipsPerUnit() const;

    Form* m_ui;
};
