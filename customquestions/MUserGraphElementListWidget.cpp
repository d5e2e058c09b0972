/*
 * Builds a column of element lines and keeps a list of pointers to the elements inside them. The
 * constructor makes two lines and addElementWidget appends more, each time registering the line's
 * element and forwarding its change signal. Because lines and pointers are appended together,
 * index i means the same line in both. Stored values, colours and drawing messages are then passed
 * on to the lines one by one.
 */
#include "MUserGraphElementListWidget.h"

#include "MUserGraphElementWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MUserGraphElementListWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(376, 92);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(4, 4, 4, 4);
    auto* first = new MUserGraphElementWidget(this);
    first->setObjectName(QStringLiteral("questionElement_1"));
    m_layout->addWidget(first);
    auto* second = new MUserGraphElementWidget(this);
    second->setObjectName(QStringLiteral("questionElement_2"));
    m_layout->addWidget(second);
    auto* linkRow = new QHBoxLayout();
    linkRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The href only makes the label emit linkActivated; the connected slot takes no argument, so
    // its value is dropped.
    m_addLink = new QLabel(QStringLiteral("<a href=\"1\">Add another</a>"), this);
    m_addLink->setObjectName(QStringLiteral("addQuestionElement"));
    m_addLink->setTextFormat(Qt::RichText);
    linkRow->addWidget(m_addLink);
    m_layout->addLayout(linkRow);
    m_layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    for (MUserGraphElementWidget* line : {first, second}) {
        // Points into the line widget itself, so the pointer is good only as long as the line
        // lives.
        m_elementList.add(&line->element());
        connect(line, &MUserGraphElementWidget::changedByUser, this,
                &MUserGraphElementListWidget::changedByUser);
    }
    setFocusProxy(first);
    connect(m_addLink, &QLabel::linkActivated, this,
            &MUserGraphElementListWidget::addElementWidget);
}

// The elements belong to the lines, which go as children.
MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // Runs while the elements still exist: the member list is destroyed after this body, and
    // QWidget deletes the child lines after that.
    m_elementList.detachAll();
}

QList<MUserGraphElementWidget*> MUserGraphElementListWidget::lines() const
{
    // Children in creation order, which is line order: lines are never removed.
    return findChildren<MUserGraphElementWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void MUserGraphElementListWidget::addElementWidget()
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout)
        return;
    // With two lines the layout holds four items (line, line, link row, spacer), so the new line
    // goes in at 4 - 2 = 2; the next one at 3.
    auto* line = new MUserGraphElementWidget(this);
    // After the last line, before the link row and the closing spacer.
    layout->insertWidget(layout->count() - 2, line, 0);
    m_elementList.add(&line->element());
    line->setColor(MUserGraphElementWidget::colorOf(newElementColor));
    connect(line, &MUserGraphElementWidget::changedByUser, this,
            &MUserGraphElementListWidget::changedByUser);
    line->setFocus(Qt::OtherFocusReason);
}

void MUserGraphElementListWidget::setElements(const MUserGraphElementList& source)
{
    const int n = source.count();
    while (lines().size() < n)
        addElementWidget();
    // Fetched again because the loop above may have added lines. A source of three elements adds
    // one line to the starting two.
    const QList<MUserGraphElementWidget*> all = lines();
    for (int i = 0; i < n; ++i)
        all.at(i)->setElement(*source.elementAt(i));
}

void MUserGraphElementListWidget::setAllElementColors(int colour)
{
    for (MUserGraphElementWidget* line : lines())
        line->setColor(MUserGraphElementWidget::colorOf(colour));
}

void MUserGraphElementListWidget::updateControls()
{
    // The lines emit nothing here, so an owner can call this from its changedByUser handler
    // without starting another round.
    for (MUserGraphElementWidget* line : lines())
        line->updateControls();
}
