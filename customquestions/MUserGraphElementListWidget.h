// The editor of a user graph's commands: a column of element lines and an "Add another" link.
#pragma once

#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

#include <QList>
#include <QWidget>

class MUserGraphElementWidget;
class QLabel;
class QVBoxLayout;

// Starts with two lines and only ever adds more. Owns the lines (as children); elementList holds
// the lines' own elements in line order without owning them, so the owners plot it, copy it out
// into a graph record, and call updateControls so each line shows what its drawing said. Any
// line's change is announced as this widget's changedByUser.
class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    MUserGraphElementList& elementList() { return m_elementList; }
    const MUserGraphElementList& elementList() const { return m_elementList; }
    // The lines in order.
    QList<MUserGraphElementWidget*> lines() const;

    // Shows a stored list: lines are added until there are enough, line i gets element i, and
    // lines beyond the source's count are left as they are.
    void setElements(const MUserGraphElementList& source);
    // Every existing line, without a signal; later lines take newElementColor.
    void setAllElementColors(int colour);

    // 0x00BBGGRR of every line added from now on; the owner sets it after constructing.
    int newElementColor = MUserGraphElement::kDefaultColour;

signals:
    void changedByUser();

public slots:
    void updateControls();
    // A blank line before the link, with the focus; no redraw until it is typed in.
    void addElementWidget();

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_addLink = nullptr;
    MUserGraphElementList m_elementList;
};
