// The topic list of the main window's dock: the chapter tree or the keyword index, narrowed by
// typed words, where activating a topic adds a new question set to the assignment.
#pragma once

#include <QList>
#include <QObject>

class MDocument;
class MPrompter;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

// Works over the form's filter box, order box and list widget, which the window owns. Owns
// every topic row for its whole life: the list widget only ever shows a selection of them, so
// rows are taken out of it and put back, never deleted by it. Question sets made here belong to
// the document once appended. GUI thread only.
class MTopicList : public QObject
{
    Q_OBJECT

public:
    // Builds the rows, connects the boxes and the list, and fills the list once. A null prompter
    // asks MPrompter::current() at each prompt.
    MTopicList(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget,
               MDocument& document, QWidget* window, MPrompter* prompter = nullptr);
    ~MTopicList() override;
    MTopicList(const MTopicList&) = delete;
    MTopicList& operator=(const MTopicList&) = delete;

    const QList<QListWidgetItem*>& indexRows() const { return m_indexRows; }
    const QList<QListWidgetItem*>& chapterRows() const { return m_chapterRows; }
    const QList<QListWidgetItem*>& noMatchRows() const { return m_noMatchRows; }
    const QList<QListWidgetItem*>& tailRows() const { return m_tailRows; }

public slots:
    // Refills the list from the chosen order and the filter words.
    void updateTopicList();
    // The request road: a topic row makes, fills and appends a new question set; any other row
    // shows the not-a-topic notice while "WarnOnHeadingClick" is on.
    void on_listWidget_itemActivated(QListWidgetItem* row);

private:
    void buildTopicRows();
    MPrompter& prompter() const;

    QLineEdit* m_searchFilter;
    QComboBox* m_listOrder;
    QListWidget* m_listWidget;
    MDocument& m_document;
    QWidget* m_window;
    MPrompter* m_prompter;
    QList<QListWidgetItem*> m_indexRows;
    QList<QListWidgetItem*> m_chapterRows;
    QList<QListWidgetItem*> m_noMatchRows;
    QList<QListWidgetItem*> m_tailRows;
};
