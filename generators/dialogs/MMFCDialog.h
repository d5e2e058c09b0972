// The base of every options form: exchanges its widgets with the dialog's plain members.
#pragma once

#include <QDialog>

struct MDataExchange;

// No data of its own. Accepting the dialog reads the widgets into the members; a subclass lists
// its controls in exchangeData, one exchange call each (MDataExchange.h), after its base's.
class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent = nullptr);

    // toMembers true: widgets into members; false: members into widgets.
    virtual void updateData(bool toMembers);
    virtual void exchangeData(MDataExchange& dx);

public slots:
    void onAccepted();
};
