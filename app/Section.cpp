#include "Section.h"

#include <QFrame>
#include <QGridLayout>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

Section::Section(const QString& title, int animationDuration, QWidget* parent)
    : QWidget(parent), animationDuration(animationDuration), mainLayout(new QGridLayout(this)),
      toggleButton(new QToolButton(this)), headerLine(new QFrame(this)),
      toggleAnimation(new QParallelAnimationGroup(this)), contentArea(new QScrollArea(this))
{
    toggleButton->setStyleSheet(QStringLiteral("QToolButton {border: none;}"));
    toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggleButton->setArrowType(Qt::RightArrow);
    toggleButton->setText(title);
    toggleButton->setCheckable(true);
    toggleButton->setChecked(false);

    headerLine->setFrameShape(QFrame::HLine);
    headerLine->setFrameShadow(QFrame::Sunken);
    headerLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    // Collapsed: the content area takes no height.
    contentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    contentArea->setMaximumHeight(0);
    contentArea->setMinimumHeight(0);

    // The section's minimum and maximum heights move together; the content area opens with them.
    toggleAnimation->addAnimation(new QPropertyAnimation(this, "minimumHeight"));
    toggleAnimation->addAnimation(new QPropertyAnimation(this, "maximumHeight"));
    toggleAnimation->addAnimation(new QPropertyAnimation(contentArea, "maximumHeight"));

    mainLayout->setVerticalSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(toggleButton, 0, 0, 1, 1, Qt::AlignLeft);
    mainLayout->addWidget(headerLine, 0, 2, 1, 1);
    mainLayout->addWidget(contentArea, 1, 0, 1, 3);
    setLayout(mainLayout);

    connect(toggleButton, &QToolButton::clicked, this, &Section::toggle);
}

// A click while the animation runs turns it round from where it is.
void Section::toggle(bool checked)
{
    toggleButton->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
    toggleAnimation->setDirection(checked ? QAbstractAnimation::Forward
                                          : QAbstractAnimation::Backward);
    toggleAnimation->start();
}

void Section::setContentLayout(QLayout* layout)
{
    delete contentArea->layout();
    contentArea->setLayout(layout);
    const int collapsedHeight = sizeHint().height() - contentArea->maximumHeight();
    const int contentHeight = layout->sizeHint().height();
    const int last = toggleAnimation->animationCount() - 1;
    for (int i = 0; i < last; ++i) {
        auto* animation = static_cast<QPropertyAnimation*>(toggleAnimation->animationAt(i));
        animation->setDuration(animationDuration);
        animation->setStartValue(collapsedHeight);
        animation->setEndValue(collapsedHeight + contentHeight);
    }
    auto* contentAnimation = static_cast<QPropertyAnimation*>(toggleAnimation->animationAt(last));
    contentAnimation->setDuration(animationDuration);
    contentAnimation->setStartValue(0);
    contentAnimation->setEndValue(contentHeight);
}

Section* Section::makeDetails(QWidget* parent, QPlainTextEdit*& text)
{
    auto* section = new Section(tr("Details"), 100, parent);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    text = new QPlainTextEdit(section);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFrameShape(QFrame::NoFrame);
    text->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    text->viewport()->setCursor(Qt::ArrowCursor);
    content->addWidget(text);
    section->setContentLayout(content);
    return section;
}
