// The "Dimensions" dialog: up to four measurements of one solid for the nets tool, in inches or
// centimetres.
#pragma once

#include "MFixedSizeDialog.h"

#include <QString>

namespace Ui {
class MDimensionsDlg;
}

// Owns its designer form. The nets tool builds one per "Go" button with the names of the
// measurements it needs (an empty name hides that row; the first row always shows), runs it
// modally and, after "Print", reads the measurements in drawing units (1440 per inch). The unit
// chosen is remembered in the settings store (group "Defaults", key "Nets Utility Units": 1
// centimetres, anything else inches), written by "Print" only.
class MDimensionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MDimensionsDlg(QWidget* parent, bool firstIsCount, QString name1, QString name2, QString name3,
                   QString name4);
    ~MDimensionsDlg() override;

    // The text of measurement1..4 as a number times the unit in force (a text that does not
    // convert reads 0), held to the edit's range 0 .. 99.99.
    double lengthFromMeasurement1() const;
    double lengthFromMeasurement2() const;
    double lengthFromMeasurement3() const;
    double lengthFromMeasurement4() const;
    // The first edit's text as a whole number (0 when it does not convert), held to 0 .. 100.
    int countFromMeasurement1() const;

    Ui::MDimensionsDlg& form() { return *ui; }

public slots:
    void on_printButton_clicked();
    void on_cancelButton_clicked();

private:
    double lengthFrom(const QString& text) const;

    Ui::MDimensionsDlg* ui;
};
