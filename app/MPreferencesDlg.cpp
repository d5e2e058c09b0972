/*
 * Builds the preferences dialog around a private copy of the settings record and carries that copy
 * into the running program when the user confirms. The constructor lays out the form first, then
 * creates the pages with a pointer to the copy and stacks them in the order of the titles.
 * Pressing OK runs accept(), which asks the pages in turn; when none objects, QDialog emits
 * accepted and wasAccepted() compares old with new, overwrites the shared record, updates the open
 * assignment and saves. The destructor removes the pages before the copy they point at is gone.
 */
#include "MPreferencesDlg.h"

#include "ApplicationPreferences.h"
#include "MFigurePreferences.h"
#include "MHeading.h"
#include "MOpenAssignmentLink.h"
#include "MPreferencePageChoices.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageGeneral.h"
#include "MPreferencePageHeading.h"
#include "MPreferencePageLayout.h"
#include "MPreferencePageMargins.h"
#include "MPreferencePagePlenart.h"
#include "MTextPreferences.h"
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

// Only marked for translation here; setupForm() does the lookup, so the context string must be the
// same in both places. The order has to match the pages array in the constructor, because a row
// number is used directly as a page index.
const char* const MPreferencesDlg::kPageTitles[7] = {
    QT_TRANSLATE_NOOP("MPreferencesDlg", "General"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Default Heading"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Multiple Choice"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Default Page Settings"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Question Layout"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Notation"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Tarvelle"),
};

MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent), m_working(applicationPreferences())
{
    // Has to come first: the pages, the size limits and the connections below use the widgets it
    // creates.
    setupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    MPreferencePage* pages[] = {
        new MPreferencePageGeneral(&m_working, this),
        new MPreferencePageHeading(&m_working, this),
        new MPreferencePageChoices(&m_working, this),
        new MPreferencePageMargins(&m_working, this),
        new MPreferencePageLayout(&m_working, this),
        new MPreferencePageFunctions(&m_working, this),
        new MPreferencePagePlenart(&m_working, this),
    };
    // addWidget() makes the stack the parent of the page. The first page added becomes the current
    // one, which agrees with row 0 already chosen in setupForm().
    for (MPreferencePage* page : pages)
        m_stackedWidget->addWidget(page);

    // Every title fits with room to spare.
    m_listWidget->setMinimumWidth(
        QFontMetrics(m_listWidget->font())
            .horizontalAdvance(QStringLiteral("Default Page Settings xxxxxxxx")));

    // 400 x 300 from setupForm() is only a floor; the stack's own hint is known now that the pages
    // are in it.
    m_stackedWidget->setMinimumSize(
        m_stackedWidget->minimumSize().expandedTo(m_stackedWidget->minimumSizeHint()));
    // 620 x 500 is the least; a page whose texts need more room widens the dialog rather than
    // being cut off (the explicit minimum would otherwise override the layout's).
    setMinimumSize(QSize(620, 500).expandedTo(m_verticalLayout->minimumSize()));
    // expandedTo() takes the larger of each dimension, so this step can enlarge the dialog but
    // never shrink it.
    resize(size().expandedTo(sizeHint()));

    // Connected by hand: the slot's name does not start with "on_", so connectSlotsByName() passes
    // it over.
    connect(m_buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &MPreferencesDlg::onRestoreDefaults_clicked);
    connect(m_listWidget, &QListWidget::currentRowChanged, m_stackedWidget,
            &QStackedWidget::setCurrentIndex);
    // QDialog emits accepted before exec() returns, so the new preferences are in force by the
    // time the caller goes on. Cancel does not emit it.
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
}

MPreferencesDlg::~MPreferencesDlg()
{
    // The pages point at the working copy: they go first, while it still exists (two of them
    // store a remembered control state as they go).
    while (QWidget* page = m_stackedWidget->widget(0)) {
        // Taking a page out of the stack does not destroy it, hence the delete. The next page then
        // moves to index 0, and the loop ends when widget(0) returns null.
        m_stackedWidget->removeWidget(page);
        delete page;
    }
}

void MPreferencesDlg::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MPreferencesDlg"));
    // Starting values only; the constructor raises both once the pages' needs are known.
    resize(620, 500);
    setMinimumSize(620, 500);
    setWindowTitle(QCoreApplication::translate("MPreferencesDlg", "Preferences"));

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Created without a parent; addLayout() below hands it to the vertical layout.
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    m_listWidget = new QListWidget(this);
    m_listWidget->setObjectName(QStringLiteral("listWidget"));
    m_listWidget->setMinimumSize(150, 0);
    m_listWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_listWidget->setDropIndicatorShown(false);
    m_listWidget->setSpacing(2);
    m_listWidget->setSelectionRectVisible(true);
    for (const char* title : kPageTitles)
        m_listWidget->addItem(QCoreApplication::translate("MPreferencesDlg", title));

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stackedWidget->setMinimumSize(400, 300);

    // Stretch 0 against 1: extra width goes to the pages while the list keeps to its preferred
    // width.
    m_horizontalLayout->addWidget(m_listWidget, 0);
    m_horizontalLayout->addWidget(m_stackedWidget, 1);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::RestoreDefaults);

    m_verticalLayout->addLayout(m_horizontalLayout);
    m_verticalLayout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MPreferencesDlg::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No page exists yet and the row signal is not connected, so this selects the first title
    // without touching the stack.
    m_listWidget->setCurrentRow(0);
    QMetaObject::connectSlotsByName(this);
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    // With no current row the index is -1, widget() returns null and so does the cast, and the
    // click has no effect.
    if (auto* page =
            qobject_cast<MPreferencePage*>(m_stackedWidget->widget(m_listWidget->currentRow())))
        page->restoreDefaults();
}

// Pages are asked in row order and the search ends at the first refusal, so later pages are not
// asked on that attempt.
void MPreferencesDlg::accept()
{
    for (int row = 0; row < m_stackedWidget->count(); ++row) {
        auto* page = qobject_cast<MPreferencePage*>(m_stackedWidget->widget(row));
        if (page && !page->okToAccept()) {
            m_stackedWidget->setCurrentIndex(row);
            return;
        }
    }
    // Closes the dialog and emits accepted, which is what starts wasAccepted().
    QDialog::accept();
}

// The order matters: differences are worked out while the old record still exists, then the record
// is replaced, then the assignment is updated, and saving comes last.
void MPreferencesDlg::wasAccepted()
{
    // A reference to the shared record, so the assignment below changes it for every reader.
    MPreferences& inForce = applicationPreferences();
    MOpenAssignmentLink* assignment = MOpenAssignmentLink::current();

    // An assignment still carrying the old default heading follows the new default; one whose
    // heading was edited keeps it.
    const std::unique_ptr<MHeading> oldHeading(inForce.defaultHeading());
    // The caller owns what defaultHeading() returns, so both headings are held by smart pointers.
    const std::unique_ptr<MHeading> newHeading(m_working.defaultHeading());
    if (assignment->headingEquals(*oldHeading) && newHeading->isDifferent(*oldHeading))
        assignment->setHeading(*newHeading);

    // These comparisons must precede the copy below; afterwards both sides would be equal and no
    // change would be seen.
    const bool choicesChanged = inForce.numChoices != m_working.numChoices;
    const bool lettersChanged = inForce.letters != m_working.letters;
    const bool tightChanged = inForce.tightLayout != m_working.tightLayout;
    // Compared as on or off, so a change from one nonzero value to another does not count.
    const bool signInChanged =
        (inForce.plenartAutoSignOut != 0) != (m_working.plenartAutoSignOut != 0) ||
        (inForce.plenartRememberEmail != 0) != (m_working.plenartRememberEmail != 0);

    inForce = m_working;
    // Painting and typesetting read these views of the record on any thread.
    MFigurePreferences::setLineThicknessFactor(inForce.lineThickness);
    MTextPreferences::setGreatIntStyle(inForce.greatIntStyle);
    MTextPreferences::setCombinatoricsStyle(inForce.combinatoricsStyle);
    MTextPreferences::setVectorStyle(inForce.vectorStyle);

    assignment->setTightLayout(inForce.tightLayout);
    if (tightChanged)
        assignment->emitChanged();
    // Going from 4 to 5 choices with the same letters sets 5 on all questions, skips the
    // renumbering and notifies once; changing both still notifies once.
    if (choicesChanged)
        assignment->setNumChoicesForAll(inForce.numChoices);
    if (lettersChanged)
        assignment->renumberQuestions();
    if (choicesChanged || lettersChanged)
        assignment->notifyChanged(true);
    if (signInChanged)
        assignment->applySignInPreferences();

    ProgramInfo running;
    running.setEditionIdentity();
    inForce.save(running.m_version);
}
