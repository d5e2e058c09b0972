// "Assignment Length": the assignment cannot be as short as asked; shortest length or round up.
#pragma once

#include "MFixedSizeDialog.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class MQueryLengthDlg;
}

// Ends with kRoundUp (Yes), kShortest (No), or 0 for Cancel, Escape and the close button.
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kRoundUp = 911;
    static constexpr int kShortest = 910;

    explicit MQueryLengthDlg(QWidget* parent);
    ~MQueryLengthDlg() override;

    void setLengths(double shortestPages, int roundedPages);

public slots:
    void onButtonClicked(QAbstractButton* pButton);

private:
    std::unique_ptr<Ui::MQueryLengthDlg> m_ui;
};
