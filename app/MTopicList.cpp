#include "MTopicList.h"

#include "ApplicationPreferences.h"
#include "ArchiveBuffers.h"
#include "CRuntimeClass.h"
#include "MDocument.h"
#include "MException.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "ProgramInfo.h"
#include "StorableSets.h"
#include "TopicCatalogue.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

QString windowTr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Every word occurs in the text, case aside; no words match everything.
bool matchesAll(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (text.indexOf(word, 0, Qt::CaseInsensitive) < 0)
            return false;
    }
    return true;
}

} // namespace

MTopicList::MTopicList(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget,
                       MDocument& document, QWidget* window, MPrompter* prompter)
    : QObject(window), m_searchFilter(searchFilter), m_listOrder(listOrder),
      m_listWidget(listWidget), m_document(document), m_window(window), m_prompter(prompter)
{
    buildTopicRows();
    connect(m_searchFilter, &QLineEdit::textChanged, this, &MTopicList::updateTopicList);
    connect(m_listOrder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MTopicList::updateTopicList);
    connect(m_listWidget, &QListWidget::itemActivated, this,
            &MTopicList::on_listWidget_itemActivated);
    updateTopicList();
}

MTopicList::~MTopicList()
{
    // A widget that went first took the rows it showed with it; the rest are ours to delete.
    const bool widgetAlive = !m_listWidget.isNull();
    if (widgetAlive) {
        while (m_listWidget->count() > 0)
            m_listWidget->takeItem(0);
    }
    for (auto* rows : {&m_indexRows, &m_chapterRows, &m_noMatchRows, &m_tailRows}) {
        for (QListWidgetItem* row : *rows) {
            if (widgetAlive || !m_shown.contains(row))
                delete row;
        }
        rows->clear();
    }
}

MPrompter& MTopicList::prompter() const
{
    return m_prompter ? *m_prompter : *MPrompter::current();
}

void MTopicList::buildTopicRows()
{
    buildIndexRows(m_indexRows);
    buildChapterTree(m_chapterRows);

    QListWidgetItem* noMatch =
        makeTopicRow(windowTr("No topics match your search terms"), CString());
    noMatch->setForeground(QBrush(Qt::red));
    m_noMatchRows << noMatch
                  << makeTopicRow(windowTr("Enter your own question"),
                                  CString("MCustomQuestionGenerator"));

    m_tailRows << makeTopicRow(QString(), CString())
               << makeTopicRow(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"),
                               CString())
               << makeTopicRow(QString(), CString())
               << makeTopicRow(windowTr("Enter your own question"),
                               CString("MCustomQuestionGenerator"));
}

// Headings open their whole group when they match; a topic that matches on its own brings its
// heading along once. Empty rows separate groups and never stand first, twice in a row or last.
void MTopicList::updateTopicList()
{
    const int order = m_listOrder->currentIndex() == 1 ? 1 : 0;
    MPreferences& preferences = applicationPreferences();
    if (preferences.sortBy != order) {
        preferences.sortBy = order;
        ProgramInfo running;
        running.setEditionIdentity();
        preferences.save(running.m_version);
    }
    const QList<QListWidgetItem*>& rows = order == 1 ? m_chapterRows : m_indexRows;

    while (m_listWidget->count() > 0)
        m_listWidget->takeItem(0);

    const QStringList words = m_searchFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);

    bool lastWasSeparator = true;
    bool headingMatched = false;
    bool headingShown = false;
    QListWidgetItem* pendingHeading = nullptr;
    m_shown.clear();
    auto show = [&](QListWidgetItem* row) {
        m_listWidget->addItem(row);
        m_shown.append(row);
        lastWasSeparator = false;
    };
    for (QListWidgetItem* row : rows) {
        const QString text = row->text();
        if (text.isEmpty()) {
            headingMatched = false;
            if (!lastWasSeparator) {
                show(row);
                lastWasSeparator = true;
            }
        } else if (!text.at(0).isSpace()) {
            pendingHeading = row;
            headingMatched = headingShown = matchesAll(text, words);
            if (headingMatched)
                show(row);
        } else if (headingMatched) {
            show(row);
        } else if (matchesAll(text, words)) {
            if (pendingHeading && !headingShown) {
                show(pendingHeading);
                headingShown = true;
            }
            show(row);
        }
    }
    if (lastWasSeparator && m_listWidget->count() > 0)
        m_shown.removeOne(m_listWidget->takeItem(m_listWidget->count() - 1));

    QColor colour;
    if (m_listWidget->count() == 0) {
        for (QListWidgetItem* row : m_noMatchRows) {
            m_listWidget->addItem(row);
            m_shown.append(row);
        }
        colour = QColor(255, 245, 245);
    } else {
        for (QListWidgetItem* row : m_tailRows) {
            m_listWidget->addItem(row);
            m_shown.append(row);
        }
        if (!words.isEmpty())
            colour = QColor(245, 245, 255);
    }
    if (colour.isValid()) {
        m_searchFilter->setStyleSheet(QStringLiteral("QLineEdit{background:") + colour.name() +
                                      QStringLiteral(";}"));
        m_listWidget->setStyleSheet(QStringLiteral("QListWidget{background:") + colour.name() +
                                    QStringLiteral(";}"));
    } else {
        m_searchFilter->setStyleSheet(QString());
        m_listWidget->setStyleSheet(QString());
    }
}

// Each "Add && Continue" appends the set and starts the next from a copy of it, asking for as
// many questions as it got; OK appends and stops; anything else drops the set in hand.
void MTopicList::on_listWidget_itemActivated(QListWidgetItem* row)
{
    if (!row)
        return;
    auto* record = static_cast<CRuntimeClass*>(row->data(Qt::UserRole).value<void*>());
    if (!record) {
        if (applicationPreferences().warnOnHeadingClick)
            prompter().notATopic(m_window);
        return;
    }
    CObject* made = record->createObject();
    auto* set = dynamic_cast<MGenerator*>(made);
    if (!set) {
        delete made;
        return;
    }

    int wanted = 0;
    while (set) {
        set->setAnswersRevealed(m_document.answersRevealed());
        const int result = set->runOptionsDialog(0, 1, wanted, CString("Add && Continue"));
        if (result != 1 && result != MGenerator::kAddAndContinue) {
            delete set;
            break;
        }
        m_document.sets().append(set);
        m_document.renumberQuestions();
        m_document.notifyChanged(true);
        if (result != MGenerator::kAddAndContinue)
            break;

        // A copy that cannot be made or read back ends the chain; the sets added so far stay.
        if (!refuseUnstorableSets(QList<MGenerator*>{set}, m_window, &prompter()))
            break;
        CObject* copied = nullptr;
        try {
            copied = cloneObject(set);
        } catch (const MException&) {
            break;
        }
        set = dynamic_cast<MGenerator*>(copied);
        if (!set) {
            delete copied;
            break;
        }
        wanted = set->questionCount();
        set->deleteAllQuestions();
    }
    QCoreApplication::processEvents();
}
