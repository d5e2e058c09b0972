/*
 * Reads both answers straight from the form's widgets, so they are available while the dialog
 * exists.
 */
#include "MQueryMergeBehaviorDlg.h"

#include "ui_MQueryMergeBehaviorDlg.h"

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_ui(std::make_unique<Ui::MQueryMergeBehaviorDlg>())
{
    m_ui->setupUi(this);
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg() = default;

bool MQueryMergeBehaviorDlg::placeEndToEnd() const
{
    return m_ui->append->isChecked();
}

int MQueryMergeBehaviorDlg::mergeMethodSetting() const
{
    // Without the tick, the chosen placement still counts through placeEndToEnd().
    if (!m_ui->remember->isChecked())
        return 2;
    return m_ui->append->isChecked() ? 1 : 0;
}
