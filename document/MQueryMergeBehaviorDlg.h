// "Merge Method": place a merged assignment after the open one, or group similar topics.
#pragma once

#include "MFixedSizeDialog.h"

#include <memory>

namespace Ui {
class MQueryMergeBehaviorDlg;
}

// Ends with 1 after OK, 0 otherwise. Touches no settings; the caller keeps mergeMethodSetting.
class MQueryMergeBehaviorDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent);
    ~MQueryMergeBehaviorDlg() override;

    bool placeEndToEnd() const;
    // The "MergeMethod" preference: 2 (ask) unless remembered, then 1 end to end, 0 grouped.
    int mergeMethodSetting() const;

private:
    std::unique_ptr<Ui::MQueryMergeBehaviorDlg> m_ui;
};
