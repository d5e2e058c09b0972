// The options dialog of a read-only question set: only a notice that it cannot be regenerated.
#pragma once

#include "MQueryOptions.h"

// Builds none of the standard option controls; its data exchange and presets do nothing. Owned
// by its read-only set.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
};
