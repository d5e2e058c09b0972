// Complete, valid assignment files whose numbers are extreme: written by the program's own save
// code, then one stored number after another replaced by a value no setter accepts. Opening
// holds every such number to what the program lays out, and laying out, painting, adding
// questions and renumbering stay within 32 bits (the sanitizers stop at any overflow).

#include "ApplicationDocument.h"
#include "ArchiveTestSupport.h"
#include "DocumentTestSupport.h"
#include "MLayoutCursor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// Values the source document stores, each unlike any other number in the file.
const MRect kMargins(701, 802, 903, 1004);
constexpr int kStart = 777;
constexpr int kQuestionSpace = 1234;
constexpr int kSetSpace = 1357;

QByteArray framed(const QByteArray& payload)
{
    return le32(0x007A40E6) + le32(0x002FCA67) + le32(0x007C63C8) + le32(0x003E495A) + le32(3) +
           le32(2) + le16(quint16(qChecksum(payload.constData(), uint(payload.size())))) +
           le32(quint32(payload.size())) + payload;
}

// Replaces the first `count` occurrences of `from` after `key` (the whole archive for an empty
// key) with `to`; false when there are fewer.
bool replaceAfter(QByteArray& inner, const QByteArray& key, const QByteArray& from,
                  const QByteArray& to, int count = 1)
{
    int at = key.isEmpty() ? 0 : inner.indexOf(key);
    if (at < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        at = inner.indexOf(from, at);
        if (at < 0)
            return false;
        inner.replace(at, from.size(), to);
        at += to.size();
    }
    return true;
}

// A stored rectangle: top, bottom, left, right.
QByteArray rect(const MRect& r)
{
    return le32(quint32(r.top)) + le32(quint32(r.bottom)) + le32(quint32(r.left)) +
           le32(quint32(r.right));
}

// One stored number of the file and how to replace it.
struct Field
{
    const char* name;
    std::function<bool(QByteArray&, qint32)> replace;
};

const Field kFields[] = {
    {"margin top",
     [](QByteArray& b, qint32 v) {
         MRect r = kMargins;
         r.top = v;
         return replaceAfter(b, "DesiredMargins", rect(kMargins), rect(r));
     }},
    {"all margins",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, "DesiredMargins", rect(kMargins), rect(MRect(v, v, v, v)));
     }},
    // A question's record starts with its version (4) and its trailing space.
    {"one question's space",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, {}, le32(4) + le32(kQuestionSpace), le32(4) + le32(quint32(v)));
     }},
    {"two questions' space",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, {}, le32(4) + le32(kQuestionSpace), le32(4) + le32(quint32(v)), 2);
     }},
    {"a set's own space",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, "m_nSpaceTrailing", le32(kSetSpace), le32(quint32(v)));
     }},
    {"StartNum",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, "StartNum", le32(kStart), le32(quint32(v)));
     }},
    {"a set's startNum",
     [](QByteArray& b, qint32 v) {
         return replaceAfter(b, "startNum", le32(kStart), le32(quint32(v)));
     }},
};

const Field& field(const char* name)
{
    for (const Field& f : kFields) {
        if (qstrcmp(f.name, name) == 0)
            return f;
    }
    return kFields[0];
}

class ExtremeFileValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        applicationPreferences().pageNum = 1;
        applicationPreferences().tightLayout = 1;
    }
    void TearDown() override { document().resetFromPreferences(); }

    static MDocument& document() { return applicationDocument(); }

    // The inner archive of a Letter assignment with two sets (three and two questions).
    QByteArray sourceInner()
    {
        MDocument source;
        source.resetFromPreferences();
        source.setPageSize(MDocument::kLetter);
        source.setOrientation(0);
        source.setMargins(kMargins);
        source.setStartNumber(kStart);
        MGenerator* first = makeTestSet(3, 81);
        first->setSpaceTrailing(kQuestionSpace);
        first->storeSpaceTrailing(kSetSpace);
        MGenerator* second = makeTestSet(2, 82);
        second->setSpaceTrailing(kQuestionSpace);
        first->setCustomDirections("Solve.");
        second->setCustomDirections("Simplify.");
        source.sets().append(first);
        source.sets().append(second);
        source.renumberQuestions();
        return source.storePayload();
    }

    // Opens the file as the file commands do.
    bool open(const QByteArray& inner)
    {
        document().resetFromPreferences();
        LoadingArchive in(framed(qCompress(inner)));
        return document().serialize(in.archive);
    }

    // Every number of the open assignment within what the program lays out, then the edits
    // and passes that work with them.
    void expectBoundedAndUsable()
    {
        MDocument& d = document();
        const MSize paper = d.paperSize();
        const MRect& m = d.margins();
        EXPECT_GE(m.left, 0);
        EXPECT_GE(m.right, 0);
        EXPECT_GE(m.top, 0);
        EXPECT_GE(m.bottom, 0);
        EXPECT_LE(qint64(m.left) + m.right, paper.width);
        EXPECT_LE(qint64(m.top) + m.bottom, paper.height);
        EXPECT_GE(d.startNumber(), 1);
        EXPECT_LE(d.startNumber(), 999);
        for (int s = 0; s < d.sets().count(); ++s) {
            MGenerator* set = setAt(d, s);
            EXPECT_GE(set->spaceTrailing(), 0);
            EXPECT_LE(set->spaceTrailing(), MQuestion::kMaxSpaceTrailing);
            EXPECT_GE(set->startNumber(), 0);
            EXPECT_LE(set->startNumber(), MGenerator::kMaxStartNumber);
            for (int q = 0; q < set->questionCount(); ++q) {
                EXPECT_GE(set->questionAt(q)->spaceTrailing(), 0);
                EXPECT_LE(set->questionAt(q)->spaceTrailing(), MQuestion::kMaxSpaceTrailing);
            }
        }

        // Questions added to a loaded set take its numbering and its own trailing space.
        MGenerator* first = setAt(d, 0);
        ASSERT_NE(first, nullptr);
        MQuestion* added = nullptr;
        for (int attempt = 0; attempt < 50 && !added; ++attempt) {
            added = first->generateQuestion();
            // A repeat of a question the set holds is refused.
            if (added && !first->addQuestion(added)) {
                delete added;
                added = nullptr;
            }
        }
        ASSERT_NE(added, nullptr);
        EXPECT_GT(added->number(), 0);
        first->applyQuestionSettings(nullptr);
        EXPECT_EQ(added->spaceTrailing(), first->spaceTrailing());

        const double pages = d.measurePages(true, false);
        EXPECT_TRUE(std::isfinite(pages));
        EXPECT_GT(pages, 0.0);
        QImage image(300, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            MLayoutCursor cursor;
            d.initLayoutCursor(cursor);
            d.paintPage(&painter, 1, false, true, &cursor, false);
            EXPECT_GE(cursor.page(), 1);
        }

        // The next edit that renumbers: a set added, every question numbered on from the start.
        d.sets().append(makeTestSet(2, 83));
        d.renumberQuestions();
        int expected = d.startNumber();
        for (int s = 0; s < d.sets().count(); ++s) {
            for (int q = 0; q < setAt(d, s)->questionCount(); ++q)
                EXPECT_EQ(setAt(d, s)->questionAt(q)->number(), expected++) << s << " " << q;
        }
        d.measurePages(false, false);
    }

    PreferencesScope preferences;
    RecordingPrompter prompter;
    MPrompterScope prompterScope{&prompter};
};

TEST_F(ExtremeFileValuesTest, TheSourceFileOpensWithItsOwnValues)
{
    const QByteArray inner = sourceInner();
    // Every field the other tests replace is there to be found.
    for (const Field& f : kFields) {
        QByteArray copy = inner;
        EXPECT_TRUE(f.replace(copy, 5)) << f.name;
    }
    ASSERT_TRUE(open(inner));
    EXPECT_EQ(document().margins().top, kMargins.top);
    EXPECT_EQ(document().startNumber(), kStart);
    EXPECT_EQ(setAt(document(), 0)->spaceTrailing(), kSetSpace);
    EXPECT_EQ(setAt(document(), 1)->questionAt(0)->spaceTrailing(), kQuestionSpace);
    EXPECT_EQ(setAt(document(), 1)->startNumber(), kStart + 3);
    EXPECT_TRUE(prompter.titles.isEmpty());
}

// The values that overflowed the layout and the numbering, each in a file of its own.
TEST_F(ExtremeFileValuesTest, ExtremeNumbersAreHeldOnOpening)
{
    const struct
    {
        const char* field;
        qint32 value;
    } cases[] = {
        {"margin top", kMin},
        {"all margins", kMax - 1},
        {"all margins", kMin},
        {"one question's space", kMax},
        {"two questions' space", kMin},
        {"a set's own space", kMax},
        {"StartNum", kMax},
        {"StartNum", kMax - 1},
        {"StartNum", 0},
        {"a set's startNum", kMax},
    };
    const QByteArray inner = sourceInner();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.value);
        QByteArray patched = inner;
        ASSERT_TRUE(field(c.field).replace(patched, c.value));
        ASSERT_TRUE(open(patched));
        EXPECT_TRUE(prompter.titles.isEmpty());
        expectBoundedAndUsable();
    }
}

// Seeded random mixes of extreme values over all the fields, as a fuzz pass over valid files.
TEST_F(ExtremeFileValuesTest, RandomMixesOfExtremeNumbersStayUsable)
{
    const qint32 extremes[] = {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
    const QByteArray inner = sourceInner();
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        threadSrand(seed);
        QByteArray patched = inner;
        for (const Field& f : kFields) {
            // The two-question field also covers the one-question one; the margins likewise.
            if (percentChance(50))
                f.replace(patched, extremes[randomInt(0, 6)]);
        }
        ASSERT_TRUE(open(patched));
        expectBoundedAndUsable();
    }
}

// The program's own setters hold the same bounds, so no save can write such a file.
TEST_F(ExtremeFileValuesTest, SettersHoldTheSameBounds)
{
    MDocument d;
    d.resetFromPreferences();
    d.setPageSize(MDocument::kLetter);
    d.setOrientation(0);
    d.setMargins(MRect(kMax - 1, kMin, kMax, kMax));
    EXPECT_EQ(d.margins().left, 12240);
    EXPECT_EQ(d.margins().right, 0);
    EXPECT_EQ(d.margins().top, 0);
    EXPECT_EQ(d.margins().bottom, 15840);
    d.setStartNumber(12);
    for (int refused : {kMax, kMax - 1, 1000, 0, -5, kMin}) {
        d.setStartNumber(refused);
        EXPECT_EQ(d.startNumber(), 12) << refused;
    }
    d.setStartNumber(999);
    EXPECT_EQ(d.startNumber(), 999);

    std::unique_ptr<MGenerator> set(makeTestSet(2, 84));
    set->setSpaceTrailing(kMax);
    EXPECT_EQ(set->spaceTrailing(), MQuestion::kMaxSpaceTrailing);
    EXPECT_EQ(set->questionAt(0)->spaceTrailing(), MQuestion::kMaxSpaceTrailing);
    set->adjustSpaceTrailing(kMax);
    EXPECT_EQ(set->questionAt(1)->spaceTrailing(), MQuestion::kMaxSpaceTrailing);
    set->storeSpaceTrailing(kMin);
    EXPECT_EQ(set->spaceTrailing(), 0);
    set->questionAt(0)->setSpaceTrailing(-5);
    EXPECT_EQ(set->questionAt(0)->spaceTrailing(), 0);
    EXPECT_EQ(set->setStartNumber(kMax), 1);
    EXPECT_EQ(set->startNumber(), MGenerator::kMaxStartNumber);
    EXPECT_EQ(set->questionAt(1)->number(), MGenerator::kMaxStartNumber + 1);
}

} // namespace
