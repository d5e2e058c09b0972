// The geometric diagrams topic: fact keys and names, the options and their dialog, and the
// questions' shape. That every fact a figure records is true of its coordinates and drawn by its
// marks is checked from the figure by the topic checker (TopicCheck), builder by builder.
#include "DiagramFacts.h"
#include "MGeometricDiagramsGenerator.h"
#include "MGeometricDiagramsOptions.h"
#include "TopicTestSupport.h"

#include "CString.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MStringSet.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"
#include "ShapeLabels.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char kClass[] = "MGeometricDiagramsGenerator";

// The entry is dereferenced without a check, so i must be below the count and name a plain text
// entry. The text is read as UTF-8 so that it compares directly with a QString literal.
QString keyOf(const MStringSet& set, int i)
{
    return QString::fromUtf8(set.at(i)->plainText()->text());
}

TEST(GeometricDiagramsFacts, KeysAreCanonicalSoOneFactIsOneKey)
{
    // Each name is put into a fixed letter order before the names are sorted: "DC" turns into "CD"
    // and "BA" into "AB", and sorting then gives "AB = CD". A three-letter name may only be
    // reversed, as in "CBA" to "ABC", because an angle's vertex must stay in the middle.
    const struct
    {
        const char* relation;
        std::initializer_list<const char*> names;
        const char* key;
    } cases[] = {
        {"=", {"DC", "BA"}, "AB = CD"},
        {"=", {"AB", "CD"}, "AB = CD"},
        {"=", {"CBA", "FED"}, "ABC = DEF"},
        {"=", {"EF", "AB", "GH", "CD"}, "AB = CD = EF = GH"},
        {"=", {"AB", "CD", "EF", "GH"}, "AB = CD = EF = GH"},
        {"perp", {"BC", "AB"}, "AB perp BC"},
        {"||", {"c", "a", "b"}, "a || b || c"},
    };
    for (const auto& c : cases) {
        // The names are padded to four with empty strings so that one call serves rows of two,
        // three or four names. The expected keys end at the last real name, so the padding must
        // add neither a relation sign nor a blank.
        std::vector<CString> n(c.names.begin(), c.names.end());
        n.resize(4);
        EXPECT_EQ(CString(c.key), diagramFactKey(c.relation, n[0], n[1], n[2], n[3])) << c.key;
    }
    // A return of 1 means the fact was new and 0 that its key was already held. "DC", "BA" and
    // then "AB", "CD" both reduce to "AB = CD", so three calls leave two entries.
    MStringSet set;
    EXPECT_EQ(1, MGeometricDiagramsGenerator::recordFact(&set, "=", "DC", "BA"));
    EXPECT_EQ(0, MGeometricDiagramsGenerator::recordFact(&set, "=", "AB", "CD"));
    EXPECT_EQ(1, MGeometricDiagramsGenerator::recordFactEx(&set, "||", 'c', 'a', 'b'));
    ASSERT_EQ(2, set.count());
    EXPECT_EQ(QStringLiteral("AB = CD"), keyOf(set, 0));
    EXPECT_EQ(QStringLiteral("a || b || c"), keyOf(set, 1));
    // Adding "AB = CD" again has to report 1 after the clear. A set that emptied its list but
    // still remembered the key would take it for a duplicate.
    set.clear();
    EXPECT_EQ(0, set.count());
    EXPECT_EQ(1, set.addString("AB = CD"));
}

TEST(GeometricDiagramsFacts, NamesComeFromTheQuestionsLetters)
{
    MGeometricDiagramsGenerator set;
    // Ten letters make 0 to 9 the valid point indices. An index outside that range, on either
    // side, yields an empty name rather than a read past the string.
    set.setLetters("PQRSTUVWXY", "abcdef");
    EXPECT_EQ(CString("P"), set.pointLabel(0));
    EXPECT_EQ(CString("Y"), set.pointLabel(9));
    EXPECT_EQ(CString(""), set.pointLabel(10));
    EXPECT_EQ(CString(""), set.pointLabel(-1));
    // With P at 0, index 1 is Q and 7 is W. The labels keep the order of their arguments, so 2, 0,
    // 3 gives "RPS" with the vertex P in the middle; sorting is left to the fact key.
    EXPECT_EQ(CString("QW"), set.pairLabel(1, 7));
    EXPECT_EQ(CString("RPS"), set.tripleLabel(2, 0, 3));
}

TEST(GeometricDiagramsFacts, LineNotationDrawsOnlyTheKindsAllowed)
{
    // The fixed seed makes the 200 draws repeatable, so a kind that fails to turn up does so on
    // every run.
    threadSrand(3);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(QStringLiteral("[segment AB]"),
                  QString::fromUtf8(lineNotation('A', 'B', false, false, true).inputText().text()));
        seen.insert(lineNotation('A', 'B', true, true, true).inputText().text());
    }
    // Comparing whole sets checks two things at once: nothing outside these four texts was drawn,
    // and each of them came up. Only the ray appears in both letter orders, since ray AB and ray
    // BA are different figures while a segment or line is the same either way.
    EXPECT_EQ((std::set<std::string>{"[segment AB]", "[line AB]", "[ray AB]", "[ray BA]"}), seen);
}

TEST(GeometricDiagramsOptions, EnoughKindsStayOnForThePiecesWanted)
{
    // The pieces index counts from zero, so index 2 wants three kinds. Missing kinds are switched
    // on from the front and those already on are kept: {0, 0, 0, 1} with three wanted gains the
    // first two and becomes {1, 1, 0, 1}.
    const struct
    {
        int pieces;
        int kinds[4];
        int expected[4];
    } cases[] = {
        {1, {0, 0, 0, 0}, {1, 1, 0, 0}}, // two wanted: segments and angles come back
        {0, {0, 0, 0, 0}, {1, 0, 0, 0}}, {3, {0, 1, 0, 0}, {1, 1, 1, 1}},
        {2, {0, 0, 0, 1}, {1, 1, 0, 1}}, {1, {0, 1, 0, 1}, {0, 1, 0, 1}}, // enough already
    };
    for (const auto& c : cases) {
        MGeometricDiagramsValues v;
        v.piecesIndex = c.pieces;
        // kindSwitch gives a pointer to the option field itself, which lets the test write the
        // four switches and read them back by index.
        for (int k = 0; k < 4; ++k)
            *v.kindSwitch(k) = c.kinds[k];
        v.ensureEnoughKinds();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.expected[k], *v.kindSwitch(k)) << c.pieces << " kind " << k;
    }
}

TEST(GeometricDiagramsOptions, TheDialogChecksKindsBackAndHardChecksThemAll)
{
    MGeometricDiagramsGenerator set;
    MGeometricDiagramsOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    for (const char* name : {"IDC_SEGMENTS", "IDC_ANGLES", "IDC_PERPENDICULAR", "IDC_PARALLEL"})
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))->setChecked(false);
    // The second radio button stands for index 1, which is two pieces, while all four kinds have
    // just been unchecked. The explicit optionsChanged call that follows applies the rule to this
    // state.
    dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(1, dialog->piecesIndex);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_SEGMENTS"))->isChecked());
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ANGLES"))->isChecked());
    // Two kinds are enough for two pieces, so the third must stay off. The field is checked along
    // with the widget because the two have to agree after the rule has run.
    EXPECT_FALSE(
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_PERPENDICULAR"))->isChecked());
    EXPECT_EQ(0, dialog->usePerpendicular);

    // Four pieces need all four kinds, so even the last one, parallel, has to come back on.
    dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO4"))->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(3, dialog->piecesIndex);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_PARALLEL"))->isChecked());

    dialog->setHardOptions();
    EXPECT_EQ(1, dialog->allowCompound);
    EXPECT_EQ(3, dialog->piecesIndex);
    EXPECT_EQ(1, dialog->complexity);
    EXPECT_EQ(QStringLiteral("Geometric Diagrams"), dialog->windowTitle());
}

TEST(GeometricDiagramsTopic, SavedListsAreNormalisedSoEveryDrawEnds)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The first value is the version, the third the pieces index and the next four the kind
    // switches. The expected lists below depend on this order.
    EXPECT_EQ(topicInts({1, 0, 2, 1, 1, 1, 1, 0, 1}), set->optionsData());
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // Every kind off with two pieces wanted: segments and angles come back.
        {{1, 0, 1, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 1, 1, 0, 0, 0, 1}},
        // Every kind off with four wanted; ranges clamped.
        {{1, 1, 9, 0, 0, 0, 0, 5, -3}, {1, 1, 3, 1, 1, 1, 1, 1, 0}},
    };
    // In the second row 9 is clamped to 3, which means four pieces and so turns on all four kinds;
    // 5 becomes 1 and -3 becomes 0. Making questions afterwards shows that the corrected values
    // are also usable for drawing.
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        for (const auto& question : makeTopicQuestions(*loaded, 4, 7)) {
            ASSERT_NE(nullptr, question);
            EXPECT_FALSE(question->hasInvalidPart());
        }
    }
    // Apart from the version these are the default values, so the version number alone must cause
    // the exception.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 2, 1, 1, 1, 1, 0, 1}))),
                 MLoadingFutureVersionException);
}

// The same options typed into a set that the dialog would never keep (every kind off) still
// end: the statements are drawn under the question's attempt budget and the figure draw is
// bounded, so the question is refused rather than the generation hanging.
TEST(GeometricDiagramsTopic, EveryKindOffEndsWithARefusal)
{
    MGeometricDiagramsGenerator set;
    MGeometricDiagramsOptions& o = *set.typedOptions();
    // The fields are written directly and optionsChanged is not called, because that rule would
    // turn a kind back on.
    o.useCongruentSegments = o.useCongruentAngles = o.usePerpendicular = o.useParallel = 0;
    threadSrand(4);
    std::unique_ptr<MQuestion> question(set.makeQuestion());
    EXPECT_EQ(nullptr, question);
    set.setLetters("ABCDEFGHJK", "lmnpqr");
    // A false result alone could have another cause. Finding the budget exhausted as well shows
    // that the builder went on trying until its 50 attempts were used up.
    MAttemptBudget budget(50);
    MMathList statement;
    EXPECT_FALSE(set.buildNotGivenStatement(statement, budget));
    EXPECT_TRUE(budget.exhausted());
}

TEST(GeometricDiagramsTopic, IsThisGivenShowsTwoChoicesAboutHalfOfThemGiven)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Easy, 8);
    int given = 0;
    const auto questions = makeTopicQuestions(*set, 40, 9);
    for (const auto& question : questions) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*question, 440, 8));
        EXPECT_EQ(2, question->numChoices());
        const QString answer = topicChoiceText(*question, question->answerIndex());
        // With exactly two choices, 1 minus the answer's index is the index of the other one.
        // Comparing the texts as a set leaves their order free.
        const QString other = topicChoiceText(*question, 1 - question->answerIndex());
        EXPECT_EQ((QSet<QString>{"Given by the diagram", "Not given by the diagram"}),
                  (QSet<QString>{answer, other}));
        given += answer == QLatin1String("Given by the diagram") ? 1 : 0;
        EXPECT_EQ(0, question->idConst(2));
    }
    // The bounds accept 9 to 31 given answers out of 40. This is wide enough for an uneven but
    // fair run and still fails if one answer dominates.
    EXPECT_GT(given, 8);
    EXPECT_LT(given, 32);
    EXPECT_EQ(CString("Geometric Diagrams: Is This Info Given"), set->description());
    EXPECT_EQ(400, set->spaceTrailing());
    // Switching back to free response keeps the raised trailing space.
    set->setAnswerFormat(9);
    makeTopicQuestions(*set, 1, 2);
    EXPECT_EQ(400, set->spaceTrailing());
}

TEST(GeometricDiagramsTopic, WhatIsGivenListsTheWantedFactsAndWrongListsOfTheSameLength)
{
    // The easy preset is left out because it asks the two-choice question instead of offering
    // lists.
    for (TopicStart start : {TopicStart::Medium, TopicStart::Hard}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, start, 8);
        auto* topic = dynamic_cast<MGeometricDiagramsGenerator*>(set.get());
        ASSERT_NE(nullptr, topic);
        // The pieces index starts at zero, so an index of 2 asks for three lines. Every choice,
        // right or wrong, must have that many, or the length would give the answer away.
        const int wanted = topic->piecesIndex + 1;
        for (const auto& question : makeTopicQuestions(*set, 10, 21)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*question, 440, 8));
            for (int i = 0; i < 5; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                ASSERT_EQ(1, choice.count());
                ASSERT_NE(nullptr, choice.itemAt(0)->verticalList());
                EXPECT_EQ(wanted, choice.itemAt(0)->verticalList()->count());
                EXPECT_EQ(80, choice.itemAt(0)->verticalList()->lineSpacing());
            }
        }
        EXPECT_EQ(CString("List all information given by the marks on the diagram."),
                  set->topicDirections());
    }
}

// Questions whose figures, without their labels, stand at the same positions are one question,
// whatever their letters and facts.
TEST(GeometricDiagramsTopic, TheIdentityIsTheUnlabelledFiguresSignature)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    for (const auto& question : makeTopicQuestions(*set, 6, 31)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(440, question->idConst(0));
        MMathList statement = question->statement();
        ASSERT_NE(nullptr, statement.itemAt(0)->shape());
        // The figure is copied because removing labels changes it. The labels must go before the
        // signature is taken, or the same drawing with other letters would count as a different
        // question.
        MShape figure(*statement.itemAt(0)->shape());
        removeLabels(figure);
        EXPECT_EQ(figure.positionSignature(), question->idConst(1));
    }
}

} // namespace
