/*
 * Builds the test topic's dialog in code and ties its three option controls to plain int members.
 * The constructor creates and names the widgets, then hands over to the base's common setup;
 * exchangeData pairs controls with members, and the presets change the members alone.
 * whenSamplesShown is separate from the class: it works on any MQueryOptions, polling from the
 * event loop until the dialog is ready for a test's action.
 */
#include "TestTopicOptions.h"

#include "MDataExchange.h"

#include <QDeadlineTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so a new widget can be named inside an addWidget call or
// on its way into a typed member.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TestTopicOptions::TestTopicOptions(QWidget* parent) : MQueryOptions(parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(named(new QLabel, "numQuestionsLabel"));
    quantityRow->addWidget(named(new QLineEdit, "quantity"));
    quantityRow->addStretch();
    layout->addLayout(quantityRow);

    layout->addWidget(named(new QLineEdit, "directions"));

    auto* presets = named(new QGroupBox, "presetsGroup");
    auto* presetRow = new QHBoxLayout(presets);
    presetRow->addWidget(named(new QPushButton, "easy"));
    presetRow->addWidget(named(new QPushButton, "medium"));
    presetRow->addWidget(named(new QPushButton, "hard"));
    layout->addWidget(presets);

    m_distinctSlider = named(new QSlider(Qt::Horizontal), "distinctSlider");
    m_distinctSlider->setRange(1, 99);
    layout->addWidget(m_distinctSlider);
    m_invalidSlider = named(new QSlider(Qt::Horizontal), "invalidSlider");
    m_invalidSlider->setRange(0, 100);
    layout->addWidget(m_invalidSlider);
    m_delayEdit = named(new QLineEdit, "delayEdit");
    layout->addWidget(m_delayEdit);

    auto* scrollArea = named(new QScrollArea, "preview");
    scrollArea->setMinimumSize(200, 120);
    layout->addWidget(scrollArea, 1);
    layout->addWidget(named(new QLabel, "moreExamples"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named(new QPushButton, "ok"));
    buttons->addWidget(named(new QPushButton, "addContinue"));
    buttons->addWidget(named(new QPushButton, "cancel"));
    layout->addLayout(buttons);

    // Comes last, when every named child is already in place.
    setupCommonControls();
}

// Each option needs its line here, or its control and its member would no longer follow each
// other.
void TestTopicOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, quantityEdit, quantity);
    exchangeSlider(dx, m_distinctSlider, distinctQuestions);
    exchangeSlider(dx, m_invalidSlider, invalidPercent);
    exchangeLineEditInt(dx, m_delayEdit, delayMs);
}

// Sets the distinct count only; invalidPercent and delayMs keep the values they had.
void TestTopicOptions::setEasyOptions()
{
    distinctQuestions = kEasyDistinct;
}

void TestTopicOptions::setMediumOptions()
{
    distinctQuestions = kMediumDistinct;
}

void TestTopicOptions::setHardOptions()
{
    distinctQuestions = kHardDistinct;
    invalidPercent = kHardInvalidPercent;
}

void whenSamplesShown(MQueryOptions* dialog, std::function<void()> action)
{
    constexpr qint64 kHangGuardMs = 120000;
    // As a child of the dialog, the timer goes away with it, so no poll can reach a destroyed
    // dialog.
    auto* poll = new QTimer(dialog);
    // The time runs from this call, not from the moment the dialog appears.
    const QDeadlineTimer guard(kHangGuardMs);
    QObject::connect(poll, &QTimer::timeout, dialog, [=] {
        const bool ready = dialog->isVisible() && !dialog->isMakingSamples() && dialog->isFitted();
        if (!ready && !guard.hasExpired())
            return;
        // Stopped before the action, which may run a nested event loop where another tick would
        // start it again. The timer is deleted later because this code runs inside its own signal.
        poll->stop();
        poll->deleteLater();
        // Readiness is tested ahead of the deadline: a dialog found ready on the first poll after
        // expiry still gets its action.
        if (ready)
            action();
        else
            dialog->reject();
    });
    poll->start(5);
}
