// Question sets for layout tests: questions of a fixed size (their trailing space added to the
// height, as real questions report it), a topic that makes them on worker threads, and a
// prompter that answers from a script and records what it was asked.
#pragma once

#include "MGenerator.h"
#include "MPrompter.h"
#include "MQuestion.h"

#include <QStringList>

#include <atomic>
#include <vector>

// Remembers where it was drawn and where its answer-key entry went, in layout units.
class FixedQuestion : public MQuestion
{
public:
    static constexpr int kTopicCode = 4545;

    FixedQuestion(int id, int width, int height, int keyWidth = 2000, int keyHeight = 300);

    bool hasInvalidPart() const override { return m_invalid; }
    void scrambleChoices(int) override { ++choiceScrambles; }
    void drawQuestion(MSize& out, QPainter* painter, const QPoint& pos, int measureOnly,
                      int showNumber, int presentation) override;
    void drawAnswerKeyEntry(MSize& out, QPainter* painter, const QPoint& pos,
                            int measureOnly) override;
    MPlenartQuestion* makeExportRecord() override { return nullptr; }

    int id() const { return idConst(1); }
    void setInvalid(bool invalid) { m_invalid = invalid; }

    std::vector<QPoint> drawnAt;
    std::vector<QPoint> keyAt;
    int choiceScrambles = 0;

private:
    int m_width;
    int m_height;
    int m_keyWidth;
    int m_keyHeight;
    bool m_invalid = false;
};

// Every question it makes has a new identity, so any count can be made; invalidOnly makes
// questions the framework refuses, so a run never completes.
class FixedSizeTopic : public MGenerator
{
    M_DECLARE_SERIAL(FixedSizeTopic)

public:
    FixedSizeTopic();
    void serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
    CString className() const override;

    // Options, saved with the set: two sets with equal options consolidate.
    qint32 width = 10800;
    qint32 height = 1440;
    qint32 invalidOnly = 0;
    // Reported as the class name, so the set passes for a custom-question or read-only set.
    CString posingAs;

    // Adds count questions of the set's size with new identities.
    void addFixedQuestions(int count);
    static std::atomic<int> nextId;
};

// Answers every prompt from its script (the last answer repeats) and records titles and texts.
struct ScriptedPrompter : MPrompter
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        titles << title;
        texts << text;
        return QMessageBox::Ok;
    }
    int queryLength(QWidget*, double shortestPages, int roundedPages) override
    {
        lengthAsked.push_back({shortestPages, double(roundedPages)});
        return lengthAnswer;
    }

    QStringList titles;
    QStringList texts;
    std::vector<std::pair<double, double>> lengthAsked;
    int lengthAnswer = 0;
};
