/*
 * Builds question sets for one topic class and paints them on a paged device, question pages first
 * and the answer key after. writeTopicSheet makes the sets, opens a Letter PDF and passes both on
 * to printTopicSheet. The same layout routine runs once to count the pages and then once more for
 * each page it paints, so both passes have to start from the same cursor and painter setup.
 */
#include "TopicSheet.h"

#include "ApplicationDocument.h"
#include "CRuntimeClass.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MLayoutCursor.h"
#include "MPresetGenerator.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <vector>

namespace {

using Sets = std::vector<std::unique_ptr<MGenerator>>;

// Lays the sets out on one page (0 measures only) and returns how many pages they take.
int drawPage(QPainter* painter, const Sets& sets, int page, bool answers)
{
    // A fresh cursor on each call makes every pass lay out from the start, so an item lands on the
    // same page when measured and when painted.
    MLayoutCursor cursor;
    applicationDocument().initLayoutCursor(cursor);
    // A page no item lands on lays everything out and draws nothing.
    const int filter = page > 0 ? page : 1000000;
    for (size_t i = 0; i < sets.size(); ++i) {
        MGenerator* next = i + 1 < sets.size() ? sets[i + 1].get() : nullptr;
        if (answers)
            sets[i]->drawAnswers(painter, cursor, filter, 0);
        else
            sets[i]->drawQuestions(painter, cursor, 0, filter, next);
    }
    return cursor.page();
}

} // namespace

std::vector<std::unique_ptr<MGenerator>> makeTopicSheetSets(const QString& className, int perSet,
                                                            QString& fault)
{
    CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
    // A preset class is its own starting options: the chapter's presets would overwrite them
    // and show another topic's questions under the preset's name.
    const bool presetClass = dynamic_cast<const MPresetClass*>(record) != nullptr;
    Sets sets;
    int number = 1;
    quint32 seed = 1;
    // Values 0, 1 and 2 pick easy, medium and hard. A preset class runs value 3 alone, which
    // matches no branch below and leaves its options as they are. That makes six sets, or two for
    // a preset class.
    for (int preset = presetClass ? 3 : 0; preset < (presetClass ? 4 : 3); ++preset) {
        for (int format : {8, 9}) {
            // Owns the new object until it proves to be a generator with a dialog; the early
            // return deletes it otherwise.
            std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
            auto* set = dynamic_cast<MGenerator*>(object.get());
            MQueryOptions* dialog = set ? set->optionsDialog() : nullptr;
            if (!dialog) {
                fault = className + QStringLiteral(": no topic with an options dialog");
                return Sets();
            }
            object.release();
            sets.emplace_back(set);
            if (preset == 0)
                dialog->setEasyOptions();
            else if (preset == 1)
                dialog->setMediumOptions();
            else if (preset == 2)
                dialog->setHardOptions();
            if (preset < 3)
                set->optionsFromDialog();
            set->setAnswerFormat(format);
            // Reseeding for each set keeps its questions independent of how many random numbers
            // the sets before it used.
            threadSrand(seed++);
            // One preset of its own gets the room three presets would share.
            const int count = presetClass ? 3 * perSet : perSet;
            // This counts attempts: a question that is missing or refused is not tried again, so a
            // set can hold fewer. Ownership passes to the set only when addQuestion accepts the
            // question.
            for (int i = 0; i < count; ++i) {
                std::unique_ptr<MQuestion> question(set->generateQuestion());
                if (question && set->addQuestion(question.get()))
                    question.release();
            }
            // With three questions in each of six sets, the sets start at 1, 4, 7, 10, 13 and 16.
            set->setStartNumber(number);
            number += set->questionCount();
        }
    }
    return sets;
}

bool printTopicSheet(const std::vector<std::unique_ptr<MGenerator>>& sets,
                     QPagedPaintDevice& device)
{
    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter measuring(&scratch);
    setUpPainter(&measuring, 0, 1.0);
    const int questionPages = drawPage(&measuring, sets, 0, false);
    const int answerPages = drawPage(&measuring, sets, 0, true);
    measuring.end();

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (bool answers : {false, true}) {
        const int pages = answers ? answerPages : questionPages;
        for (int page = 1; page <= pages; ++page) {
            // The device already stands on its first page after begin. The flag spans both passes,
            // so the key also starts on a new page.
            if (!first)
                device.newPage();
            first = false;
            // Save and restore keep one page's setup from adding to the next.
            painter.save();
            setUpPainter(&painter, 0, 1.0);
            drawPage(&painter, sets, page, answers);
            painter.restore();
        }
    }
    painter.end();
    return true;
}

bool writeTopicSheet(const QString& className, const QString& path, int perSet, QString& fault)
{
    const Sets sets = makeTopicSheetSets(className, perSet, fault);
    if (sets.empty())
        return false;

    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    if (!printTopicSheet(sets, writer)) {
        fault = path + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}
