#include "OptionSweep.h"

#include "TopicChecks.h"

#include "ApplicationPreferences.h"
#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MExpQuestion.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "MTopicOptionRows.h"
#include "RandomNumbers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QtEndian>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

namespace {

using Values = std::vector<qint32>;

// A question slower than this to make is timed twice, and the quicker time counts.
const double kRetimedMs = 1;

// A set and its options dialog, gone at once: the sweep makes thousands of sets and runs no
// event loop that would take the dialogs' deferred deletes.
struct OwnedSet
{
    explicit OwnedSet(const QString& className)
    {
        CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
        std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
        if (auto* made = dynamic_cast<MGenerator*>(object.get())) {
            object.release();
            set.reset(made);
        }
    }
    ~OwnedSet()
    {
        set.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OwnedSet(const OwnedSet&) = delete;
    OwnedSet& operator=(const OwnedSet&) = delete;

    std::unique_ptr<MGenerator> set;
};

// Half the multiple-choice questions show "None of these" somewhere, as in the presets' check.
struct NoneOfTheseShown
{
    NoneOfTheseShown() : saved(applicationPreferences().noneOfThese)
    {
        applicationPreferences().noneOfThese = 1;
    }
    ~NoneOfTheseShown() { applicationPreferences().noneOfThese = saved; }
    qint32 saved;
};

QByteArray savedBytes(MGenerator& set)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    set.serialize(ar);
    ar.detachDevice();
    return data;
}

// The set's topic part, its version first, as little-endian int32s after the base part.
Values heldValues(MGenerator& set)
{
    const QByteArray bytes = set.optionsData();
    Values values;
    for (int at = 0; at + 4 <= bytes.size(); at += 4)
        values.push_back(qFromLittleEndian<qint32>(bytes.constData() + at));
    return values;
}

// Reads the list into the set as a file holding it would be read: the set's own base part,
// then the list. False with what loading threw.
bool loadList(MGenerator& set, const Values& list, QString& fault)
{
    const QByteArray whole = savedBytes(set);
    QByteArray bytes = whole.left(whole.size() - set.optionsData().size());
    for (qint32 v : list) {
        char le[4];
        qToLittleEndian<qint32>(v, le);
        bytes.append(le, 4);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    try {
        set.serialize(ar);
    } catch (const std::exception& e) {
        ar.detachDevice();
        fault = QStringLiteral("loading fails: %1").arg(QString::fromUtf8(e.what()));
        return false;
    } catch (...) {
        ar.detachDevice();
        fault = QStringLiteral("loading fails");
        return false;
    }
    ar.detachDevice();
    return true;
}

// Loads the list; unless its loaded values are among seen (then it is a repeat and false comes
// back), makes and checks a question from each seed.
bool runList(const QString& className, const OptionList& list, const std::vector<int>& seeds,
             QStringList* printed, std::set<Values>* seen, OptionListResult& result)
{
    result.list = list;
    OwnedSet owned(className);
    const QString where = optionListWhere(className, list.values, 0);
    if (!owned.set) {
        result.faults << where + QStringLiteral(": no question set of this class");
        return true;
    }
    MGenerator& set = *owned.set;
    QString fault;
    if (!loadList(set, list.values, fault)) {
        result.faults << where + QStringLiteral(": ") + fault;
        return true;
    }
    result.loaded = heldValues(set);
    if (seen && !seen->insert(result.loaded).second)
        return false;
    // The format the loaded list holds, or the one a topic of one format makes.
    const bool multipleChoice =
        takesAnswerFormats(set) && result.loaded.size() > 1 && result.loaded[1] == 1;
    const int format =
        answerFormatMade(set, multipleChoice ? MQuestion::MultipleChoice : MQuestion::FreeResponse);
    NoneOfTheseShown noneOfThese;
    for (int seed : seeds) {
        const QString at = optionListWhere(className, list.values, seed);
        threadSrand(quint32(seed));
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<MQuestion> made(set.generateQuestion());
        double ms = timer.nsecsElapsed() / 1e6;
        if (ms > kRetimedMs && ms > result.slowestMs) {
            // Made once more from the same seed: the first question of a process or of a topic
            // also pays for fonts and caches built once.
            threadSrand(quint32(seed));
            timer.restart();
            std::unique_ptr<MQuestion> again(set.generateQuestion());
            ms = std::min(ms, timer.nsecsElapsed() / 1e6);
        }
        ++result.questions;
        if (ms > result.slowestMs) {
            result.slowestMs = ms;
            result.slowestSeed = seed;
        }
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        if (!made || made->hasInvalidPart()) {
            ++result.refused;
            continue;
        }
        if (!question) {
            result.faults << at + QStringLiteral(": not an expression question");
            continue;
        }
        result.faults << checkMadeQuestion(className, *question, set, format, at);
        if (printed)
            *printed << at + QStringLiteral(": ") + printedQuestion(*question);
    }
    return true;
}

} // namespace

QString optionListWhere(const QString& className, const std::vector<qint32>& values, int seed)
{
    QString where = className + QStringLiteral(" --options ") + optionListText(values);
    if (seed > 0)
        where += QStringLiteral(" --seed %1").arg(seed);
    return where;
}

bool topicOptionTableOf(const QString& className, TopicOptionTableView& table,
                        bool& answerFormatRow, QString& fault)
{
    OwnedSet owned(className);
    if (!owned.set) {
        fault = className + QStringLiteral(": no question set of this class");
        return false;
    }
    auto* rows = dynamic_cast<MTopicOptionRows*>(owned.set.get());
    if (!rows) {
        fault = className + QStringLiteral(": no option table");
        return false;
    }
    table = rows->topicOptionTable();
    answerFormatRow = takesAnswerFormats(*owned.set);
    return true;
}

std::unique_ptr<MGenerator> loadedTopicSet(const QString& className,
                                           const std::vector<qint32>& values, QString& fault)
{
    CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(object.get()));
    if (!set) {
        fault = className + QStringLiteral(": no question set of this class");
        return nullptr;
    }
    object.release();
    if (!loadList(*set, values, fault))
        return nullptr;
    return set;
}

OptionListResult checkOptionList(const QString& className, const OptionList& list,
                                 const std::vector<int>& seeds, QStringList* printed)
{
    OptionListResult result;
    runList(className, list, seeds, printed, nullptr, result);
    return result;
}

OptionSweepReport sweepOptionSpace(const QString& className, const OptionDraw& draw, int seeds,
                                   const std::function<void(const OptionListResult&)>& onList)
{
    OptionSweepReport report;
    TopicOptionTableView table;
    bool answerFormatRow = true;
    if (!topicOptionTableOf(className, table, answerFormatRow, report.classFault))
        return report;
    std::vector<int> seedList;
    for (int seed = 1; seed <= seeds; ++seed)
        seedList.push_back(seed);
    std::set<Values> seen;
    for (const OptionList& list : drawOptionLists(table, answerFormatRow, draw)) {
        OptionListResult result;
        if (!runList(className, list, seedList, nullptr, &seen, result)) {
            ++report.repeats;
            continue;
        }
        ++report.lists;
        report.questions += result.questions;
        report.faults += result.faults.size();
        report.refused += result.refused;
        report.listsWithRefusals += result.refused > 0 ? 1 : 0;
        if (result.slowestMs > report.slowestMs) {
            report.slowestMs = result.slowestMs;
            report.slowestList = optionListText(result.list.values);
            report.slowestSeed = result.slowestSeed;
        }
        if (onList)
            onList(result);
    }
    return report;
}
