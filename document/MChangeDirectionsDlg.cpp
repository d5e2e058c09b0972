/*
 * Edits a set's directions beside a stored copy. setDirections fills the copy, the edit field and
 * the preview; typing refreshes the preview alone, and acceptance copies the field back, so a
 * cancelled dialog still returns what it was given.
 */
#include "MChangeDirectionsDlg.h"

#include "ApplicationDocument.h"
#include "MDocument.h"
#include "MMathList.h"
#include "NumericHelpers.h"

#include "ui_MChangeDirectionsDlg.h"

namespace {
constexpr int kBold = 700;
} // namespace

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::MChangeDirectionsDlg>())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Also connects the on_ slots by object name: renaming a widget or slot cuts the link without
    // a compile error.
    m_ui->setupUi(this);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg() = default;

void MChangeDirectionsDlg::setDirections(CString str)
{
    if (str == m_directions)
        return;
    m_directions = str;
    m_ui->plainTextEdit->setPlainText(QString::fromUtf8(str.text()));
    updatePreview(str);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    updatePreview(CString(m_ui->plainTextEdit->toPlainText()));
}

void MChangeDirectionsDlg::on_MChangeDirectionsDlg_accepted()
{
    m_directions = CString(m_ui->plainTextEdit->toPlainText());
}

void MChangeDirectionsDlg::updatePreview(const CString& text)
{
    // A printable width of 10800 wraps at 9450.
    const int width = mulDiv(applicationDocument().printableAreaSize().width, 35, 40);
    MMathList list;
    list.setText(text, width, nullptr);
    list.setFontWeight(kBold);
    m_ui->preview->setList(list);
}
