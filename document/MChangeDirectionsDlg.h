// The dialog in which the teacher edits a question set's directions, with the printed form of
// the directions previewed as they are typed.
#pragma once

#include "CString.h"

#include <QDialog>

#include <memory>

namespace Ui {
class MChangeDirectionsDlg;
}

// Lives on the caller's stack: setDirections, exec, and on acceptance directions(). Cancel
// leaves the directions as they were set. Directions are UTF-8 bracket mark-up.
class MChangeDirectionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    CString directions() const { return m_directions; }

public slots:
    // An unchanged text changes nothing.
    void setDirections(CString str);
    void on_plainTextEdit_textChanged();
    void on_MChangeDirectionsDlg_accepted();

private:
    // Bold, wrapped at seven eighths of the open document's printable width, as printed.
    void updatePreview(const CString& text);

    CString m_directions;
    std::unique_ptr<Ui::MChangeDirectionsDlg> m_ui;
};
