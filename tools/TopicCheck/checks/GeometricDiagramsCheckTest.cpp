// Each figure builder of the geometric diagrams topic, over every combination of fact kinds and
// wanted counts: every fact it records is true of the drawn coordinates and given by its marks,
// no other fact is marked, and the statements it writes read back as the facts it recorded.
#include "GeometricDiagramsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MGeometricDiagramsGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MStringSet.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString keyAt(const MStringSet& set, int i)
{
    // Keys are stored as math objects holding plain text, and the text is used without a null
    // check, so the set passed in must contain text entries only.
    return QString::fromUtf8(set.at(i)->plainText()->text());
}

// Brings a fact to one spelling so that equal facts compare equal as text. A three-letter name
// keeps its middle letter and only its ends are put in order; any other name has all its letters
// sorted, and then the names themselves are sorted. CBA and FED joined by a relation R give "ABC R
// DEF", and so do DEF and ABC.
QString sortedKey(const DiagramFact& fact)
{
    QStringList names;
    for (QString name : fact.names) {
        if (name.size() == 3) {
            if (name[0] > name[2]) {
                const QChar first = name[0];
                name[0] = name[2];
                name[2] = first;
            }
        } else {
            std::sort(name.begin(), name.end());
        }
        names << name;
    }
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(" ") + fact.relation + QStringLiteral(" "));
}

struct Switches
{
    int segments, angles, perpendicular, parallel, compound;
};

TEST(GeometricDiagramsCheck, EveryBuilderRecordsOnlyWhatItsMarksShowAndTheDrawingHolds)
{
    MGeometricDiagramsGenerator set;
    MGeometricDiagramsOptions& o = *set.typedOptions();
    int figures = 0;
    for (int builder = 1; builder <= 6; ++builder) {
        // Starts at 1 so that at least one switch is on. At 16 only allowCompound is on and all
        // four fact kinds are off.
        for (int bits = 1; bits < 32; ++bits) {
            // One bit per switch, lowest first: bits = 13 (binary 01101) turns on segments,
            // perpendicular and parallel, and leaves angles and compound off.
            const Switches s{bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1,
                             (bits >> 4) & 1};
            o.useCongruentSegments = s.segments;
            o.useCongruentAngles = s.angles;
            o.usePerpendicular = s.perpendicular;
            o.useParallel = s.parallel;
            o.allowCompound = s.compound;
            for (int wanted = 1; wanted <= 4; ++wanted) {
                for (quint32 seed = 1; seed <= 3; ++seed) {
                    // Seeding before each figure makes a failure repeatable from the values in its
                    // message. The wanted count is not part of the seed, so all four counts start
                    // from the same random state; seed 2, bits 13 and builder 3 give 1954 + 403 +
                    // 3 = 2360.
                    threadSrand(seed * 977 + quint32(bits) * 31 + quint32(builder));
                    set.setLetters("ABCDEFGHJK", "lmnpqr");
                    set.setWantedFactCount(wanted);
                    // At most four facts are wanted, so the statements fill indices 0 to 3 at
                    // most.
                    MMathList items[5];
                    int count = 0;
                    MStringSet facts;
                    std::unique_ptr<MShape> figure(set.buildFigure(builder, items, &count, &facts));
                    // Seeds 1 to 3 turn the figure by 90, 180 and 270. The turn comes before the
                    // figure is read, so the facts must hold in the turned drawing and not just in
                    // the position the builder chose.
                    figure->rotate(MPoint(0, 0), 90.0 * (seed % 4));
                    ++figures;
                    const QString where = QStringLiteral("builder %1 switches %2 wanted %3 seed %4")
                                              .arg(builder)
                                              .arg(bits)
                                              .arg(wanted)
                                              .arg(seed);
                    // A builder may record fewer facts than wanted, but not more.
                    ASSERT_LE(count, wanted) << where.toStdString();
                    // Besides one key per fact, the set may hold the same fact under other names.
                    ASSERT_GE(facts.count(), count) << where.toStdString();
                    GeometricDiagramsCheck check;
                    QString fault;
                    // An assertion, because everything below asks the check about the figure it
                    // has just read.
                    ASSERT_TRUE(check.readFigure(*figure, fault))
                        << where.toStdString() << ": " << fault.toStdString();
                    // Compared with count and not with facts.count(), which may include other
                    // names of the same fact. Together with the isMarked test on each key below,
                    // this equality rules out marks for facts that were not recorded.
                    EXPECT_EQ(check.markedFactCount(), count) << where.toStdString();
                    QStringList keys;
                    for (int i = 0; i < facts.count(); ++i) {
                        keys << keyAt(facts, i);
                        DiagramFact fact;
                        ASSERT_TRUE(parseFactKey(keys.last(), fact));
                        // An empty fault means the fact holds in the drawn coordinates; whether
                        // the marks show it is a separate question, asked next.
                        EXPECT_EQ(check.truthFault(fact), QString())
                            << where.toStdString() << " " << fact.text().toStdString();
                        EXPECT_TRUE(check.isMarked(fact))
                            << where.toStdString() << " " << fact.text().toStdString();
                    }
                    // Each statement the builder wrote states one of the facts it recorded.
                    for (int i = 0; i < count; ++i) {
                        DiagramFact written;
                        ASSERT_TRUE(parseFactStatement(items[i], written)) << where.toStdString();
                        // A statement may name things in another order than the key does, so it is
                        // normalised before the lookup.
                        EXPECT_TRUE(keys.contains(sortedKey(written)))
                            << where.toStdString() << " " << written.text().toStdString();
                    }
                }
            }
        }
    }
    // Proves that the loops covered all 2232 combinations, so the test cannot pass by skipping
    // figures.
    EXPECT_EQ(figures, 6 * 31 * 4 * 3);
}

// What a not-given statement says is never marked on the figure, even where it happens to be
// true, and every statement of a question differs from the others.
TEST(GeometricDiagramsCheck, NotGivenStatementsAreNeverMarked)
{
    MGeometricDiagramsGenerator set;
    MGeometricDiagramsOptions& o = *set.typedOptions();
    o.allowCompound = 1;
    for (int builder = 1; builder <= 6; ++builder) {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            threadSrand(seed * 131 + quint32(builder));
            set.setLetters("ABCDEFGHJK", "lmnpqr");
            // Cycles through 2, 3, 4 and 1 as the seed rises.
            set.setWantedFactCount(1 + int(seed % 4));
            // The generator is reused for every figure, so facts of the previous figure must go
            // before the next one is built.
            set.clearFacts();
            MMathList items[5];
            int count = 0;
            // buildNotGivenStatement takes no fact set, so the builder records into the
            // generator's own set, reached by casting away the getter's const; the first test
            // could use a local set because it never asks for such statements.
            MStringSet& facts = const_cast<MStringSet&>(set.facts());
            std::unique_ptr<MShape> figure(set.buildFigure(builder, items, &count, &facts));
            GeometricDiagramsCheck check;
            QString fault;
            ASSERT_TRUE(check.readFigure(*figure, fault)) << fault.toStdString();
            // One budget is shared by the four statements of a figure, and the next figure starts
            // with a new one.
            MAttemptBudget budget;
            for (int k = 0; k < 4; ++k) {
                MMathList statement;
                ASSERT_TRUE(set.buildNotGivenStatement(statement, budget));
                DiagramFact fact;
                ASSERT_TRUE(parseFactStatement(statement, fact));
                EXPECT_FALSE(check.isMarked(fact)) << "builder " << builder << " seed " << seed
                                                   << ": " << fact.text().toStdString();
            }
        }
    }
}

TEST(GeometricDiagramsCheck, DoctoredAnswersAreReported)
{
    for (int format : {8, 9}) {
        for (TopicStart start : {TopicStart::Easy, TopicStart::Hard}) {
            std::unique_ptr<MGenerator> set =
                makeTopicSet("MGeometricDiagramsGenerator", start, format);
            ASSERT_TRUE(set);
            auto questions = makeTopicQuestions(*set, 6, 11);
            for (const auto& question : questions) {
                ASSERT_TRUE(question);
                GeometricDiagramsCheck check;
                QString fault;
                ASSERT_TRUE(check.read(*question, *set, fault)) << fault.toStdString();
                MMathList answer;
                question->getChoice(question->answerIndex(), answer);
                EXPECT_TRUE(check.isRight(answer));
                // Only format 8 has its other choices tested; for format 9 the loop body never
                // runs and just the stored answer is judged.
                for (int i = 0; i < question->maxChoices() && format == 8; ++i) {
                    if (i == question->answerIndex())
                        continue;
                    MMathList wrong;
                    question->getChoice(i, wrong);
                    EXPECT_FALSE(check.isRight(wrong)) << i;
                }
            }
        }
    }
}

} // namespace
