// The Default Heading page of the Preferences dialog: the heading every new assignment starts
// with.
#pragma once

#include "MPreferencePage.h"

class CString;
class QCheckBox;
class QLabel;
class QLineEdit;

// Edits the two title lines, the four label lines with their switches and the version switch in
// the working copy. A label typed into a line whose box the teacher has not clicked switches the
// line on (off when emptied); once the box was clicked, the box alone decides, for the rest of
// this opening of the dialog.
class MPreferencePageHeading : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageHeading(MPreferences* working, QWidget* parent);
    ~MPreferencePageHeading() override;

    struct Form
    {
        QLabel* label;
        QLineEdit* subtitleLineEdit;
        QLabel* label_2;
        QLineEdit* titleLineEdit;
        QCheckBox* showNameLine;
        QLineEdit* nameLineEdit;
        QCheckBox* showDateLine;
        QLineEdit* dateLineEdit;
        QCheckBox* showPeriodLine;
        QLineEdit* periodLineEdit;
        QCheckBox* showAdditionalLine;
        QLineEdit* additionalLineEdit;
        QCheckBox* showVersionNumber;
    };
    const Form& form() const { return *m_ui; }

    bool nameTouched = false;
    bool dateTouched = false;
    bool periodTouched = false;
    bool additionalTouched = false;

public slots:
    void restoreDefaults() override;
    void updateControls();

    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(QString subtitle);
    void on_titleLineEdit_textEdited(QString title);
    void on_nameLineEdit_textEdited(QString name);
    void on_dateLineEdit_textEdited(QString date);
    void on_periodLineEdit_textEdited(QString period);
    void on_additionalLineEdit_textEdited(QString additional);

private:
    void setupForm();
    // label := text; unless touched: include := text not empty, and the box follows.
    void labelEdited(const QString& text, CString& label, qint32& include, bool touched,
                     QCheckBox* box);

    Form* m_ui;
};
