// The main window's form on a bare window, a scripted topic and a recording prompter, shared by
// the tests of the topic list and the question-set list.
#pragma once

#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"
#include "ui_MainWindow.h"

#include <QMainWindow>
#include <QStringList>

// A counting-topic set whose options dialog answers from a script: 1 OK, 909 "Add && Continue",
// anything else Cancel. A confirmed run gives the set two new questions.
class ScriptedTopic : public TestTopicGenerator
{
    M_DECLARE_SERIAL(ScriptedTopic)

public:
    ScriptedTopic()
    {
        distinctQuestions = 1000;
        ++alive;
    }
    ~ScriptedTopic() override { --alive; }
    int runOptionsDialog(int, int, int quantity, CString buttonText) override
    {
        buttons.append(buttonText.toQString());
        quantities.append(quantity);
        const int result = script.isEmpty() ? 0 : script.takeFirst();
        if (result == 1 || result == kAddAndContinue) {
            deleteAllQuestions();
            for (int i = 0; i < 20 && questionCount() < 2; ++i) {
                MQuestion* question = generateQuestion();
                if (!question || !addQuestion(question))
                    delete question;
            }
        }
        return result;
    }
    static QList<int> script;
    static QStringList buttons;
    static QList<int> quantities;
    static int alive;
};

// Records the main window's prompts and answers the directions dialog with a fixed text.
struct WindowPrompter : MPrompter
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString&, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        titles.append(title);
        return QMessageBox::Yes;
    }
    void notATopic(QWidget* parent) override
    {
        ++notices;
        noticeParent = parent;
    }
    bool changeDirections(QWidget*, const QString& current, QString* chosen) override
    {
        shownDirections = current;
        if (!directionsAnswer.isEmpty())
            *chosen = directionsAnswer;
        return !directionsAnswer.isEmpty();
    }
    QStringList titles;
    int notices = 0;
    QWidget* noticeParent = nullptr;
    QString shownDirections;
    QString directionsAnswer;
};

// The form built on a bare main window, as the window's constructor builds it.
struct FormWindow
{
    FormWindow() { ui.setupUi(&window); }
    QMainWindow window;
    Ui::MainWindow ui;
};

// Puts the preferences back after a test that changes them.
struct PreferencesScope
{
    PreferencesScope() : saved(applicationPreferences()) {}
    ~PreferencesScope() { applicationPreferences() = saved; }
    MPreferences saved;
};

// A counting-topic set with count questions from a fixed seed.
inline TestTopicGenerator* makeCountingSet(int count, quint32 seed = 7)
{
    threadSrand(seed);
    auto* set = new TestTopicGenerator;
    set->distinctQuestions = 99;
    for (int i = 0; i < count; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    return set;
}

inline MGenerator* documentSetAt(const MDocument& document, int index)
{
    CPtrList::Position position = document.sets().positionAt(index);
    return position ? static_cast<MGenerator*>(static_cast<CObject*>(document.sets().at(position)))
                    : nullptr;
}
