// The Notation page of the Preferences dialog: how the greatest-integer function, permutations and
// combinations, and vectors are written, chosen by picture.
#pragma once

#include "MPreferencePage.h"

#include <QString>

class QRadioButton;

// Edits "GreatIntStyle", "CombinatoricsStyle" and "VectorStyle" in the working copy, one radio
// group each. The notation is read whenever math is written, so it shows at the next painting.
class MPreferencePageFunctions : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageFunctions(MPreferences* working, QWidget* parent);
    ~MPreferencePageFunctions() override;

    // The resource a choice's picture is loaded from: the second-resolution picture at a device
    // pixel ratio of exactly 2, the normal one otherwise (both pages use it).
    static QString pictureFor(const QString& normal, double devicePixelRatio);

    struct Form
    {
        QRadioButton* floor;
        QRadioButton* bracket;
        QRadioButton* hollow;
        QRadioButton* combSubscript;
        QRadioButton* combFunction;
        QRadioButton* vectBold;
        QRadioButton* vectArrow;
    };
    const Form& form() const { return *m_ui; }

public slots:
    void restoreDefaults() override;
    void updateControls();

    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();

private:
    void setupForm();

    Form* m_ui;
};
