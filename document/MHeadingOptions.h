// The "Modify Heading" dialog: the open assignment's worksheet heading edited on a copy, with a
// live preview of how it prints.
#pragma once

#include "MFixedSizeDialog.h"
#include "MHeading.h"

#include <memory>

class MDocument;

namespace Ui {
class MHeadingOptions;
}

// Never touches the document: the caller reads heading() after exec() and, on OK, hands it to
// MDocument::setHeading and notifies. The form is destroyed before the working heading it shows.
class MHeadingOptions : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MHeadingOptions(MDocument* document, QWidget* parent);
    ~MHeadingOptions() override;

    const MHeading& heading() const { return m_heading; }

public slots:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    MHeading m_heading;
    std::unique_ptr<Ui::MHeadingOptions> m_ui;
};
