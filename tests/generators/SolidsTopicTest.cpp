// The topic "Solids: Identifying, Volume, and Area": the saved options (version 2, and version 1
// read), the preset classes, the figure fallback, the texts by complexity, naming choices, and
// the prisms' answers recomputed from their describing sentences.
#include "MSolidsGenerator.h"
#include "MSolidsOptions.h"
#include "SolidTypes.h"
#include "SolidsFigureLabels.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Names the class a set is made from, the class stored in saved bytes, and the base class each
// preset must report.
const char kClass[] = "MSolidsGenerator";
const int kCode = MSolidsGenerator::kTopicCode;

// The twenty options in saved order.
struct Options
{
    // The initial values are under test themselves: a fresh set must save as bytesOf(2,
    // Options()), and the preset test changes only complexity and figures. A changed generator
    // default has to be changed here as well.
    qint32 multipleChoice = 0;
    qint32 numberSize = 4;
    qint32 givenForm = 0;
    // Entry type - 1 belongs to a solid type, so type 14 is at index 13. The parentheses matter:
    // braces would make a vector of two elements, 14 and 1.
    std::vector<qint32> figures = std::vector<qint32>(14, 1);
    qint32 complexity = 0;
    qint32 roundTo = 0;
    qint32 keepPi = 0;

    // Only the types first .. last on.
    Options& only(int first, int last)
    {
        // Writes all fourteen entries, so an earlier choice is lost. An empty range such as
        // only(0, -1) switches every type off, which the loading cases use.
        for (int type = 1; type <= 14; ++type)
            figures[type - 1] = type >= first && type <= last ? 1 : 0;
        return *this;
    }
};

// Serves both as input to loading and as the expected result of saving. The order of the fields is
// therefore the saved format: version, three options, fourteen figures, complexity, then the two
// options that version 2 added. The tail is a separate argument, so a caller asking for version 1
// must also pass false to end the data after the complexity.
QByteArray bytesOf(qint32 version, const Options& o, bool withVersion2Tail = true)
{
    QByteArray bytes = topicInts({version, o.multipleChoice, o.numberSize, o.givenForm});
    for (qint32 figure : o.figures)
        bytes += topicInts({figure});
    bytes += topicInts({o.complexity});
    if (withVersion2Tail)
        bytes += topicInts({o.roundTo, o.keepPi});
    return bytes;
}

// The options go in through the loading path, so loading's corrections apply and the set can
// differ from o. For example, givenForm 1 with complexity 0 comes back as 0.
std::unique_ptr<MGenerator> setWith(const Options& o)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, bytesOf(2, o)));
    return set;
}

// Runs of white space collapse to one space, so comparisons do not depend on how the list lays out
// its text.
QString shown(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).simplified();
}

// Keeps the numbers in reading order, because the prism test picks measures by position. The
// fraction belongs to the same match, so "12.5 cm" gives one value, and text without digits gives
// an empty vector.
std::vector<double> numbersIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(\\d+(?:\\.\\d+)?)"));
    std::vector<double> found;
    auto it = number.globalMatch(text);
    while (it.hasNext())
        found.push_back(it.next().captured(1).toDouble());
    return found;
}

// A value to the nearest hundredth as the page writes it: no trailing zeros.
QString hundredths(double value)
{
    // The two decimals are always written first, so there is always a point to stop the trimming:
    // 12.5 goes "12.50" to "12.5", and 100 goes "100.00" to "100." to "100". Without the point the
    // loop would eat the zeros of the whole number.
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The describing sentence: the lines of the statement's text block, joined.
QString sentenceOf(const MExpQuestion& question)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.itemAt(0);
    // Stays null when the statement is not a text block, as for a diagram. The loop then does not
    // run and the sentence is empty, which the count checks on its numbers report.
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    QStringList joined;
    for (int i = 0; lines && i < lines->count(); ++i)
        joined << shown(*lines->lineAt(i));
    return joined.join(QLatin1Char(' '));
}

// The first id constant packs the type above the complexity: 120300 gives type 12 here, and 120300
// / 100 % 100 gives complexity 3 in the texts test.
int solidTypeOf(const MExpQuestion& question)
{
    return question.idConst(1) / 10000;
}

} // namespace

TEST(SolidsTopic, SavedOptionsVersionOneAndTheirNormalisation)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // A new set has to save in the current version with the defaults listed in Options.
    EXPECT_EQ(bytesOf(2, Options()), set->optionsData());

    // Each option differs from its default, so a field dropped or swapped on the way through
    // saving and loading shows up. The sphere may stay on because complexity 4 does not clear it.
    Options hard;
    hard.multipleChoice = 1;
    hard.numberSize = 9;
    hard.givenForm = 1;
    hard.complexity = 4;
    hard.roundTo = 2;
    hard.keepPi = 1;
    hard.only(12, 14);
    std::unique_ptr<MGenerator> copy = makeTopicSet(kClass);
    // A full round trip: the options are loaded into one set, saved by it, and loaded into a
    // second one.
    loadBytes(*copy, savedBytes(*setWith(hard)));
    EXPECT_EQ(bytesOf(2, hard), copy->optionsData());

    // stored (version, options, with the version-2 tail) -> loaded
    Options lateral;
    lateral.complexity = 2;
    lateral.givenForm = 1;
    // Version 1 numbered the complexities differently: its 2 loads as 3, while its 4 stays 4. Its
    // data has no rounding, and the loaded value is then 1 (tenths), not the default 0. The sphere
    // survives here because the complexity is no longer 2 after the conversion.
    Options lateralLoaded = lateral;
    lateralLoaded.complexity = 3;
    lateralLoaded.roundTo = 1;
    Options both = lateral;
    both.complexity = 4;
    Options bothLoaded = both;
    bothLoaded.roundTo = 1;
    Options noFigure;
    noFigure.complexity = 1;
    noFigure.only(0, -1);
    Options noFigureLoaded = noFigure;
    // Index 1 is type 2, the square prism, which loading switches on when no figure is left.
    noFigureLoaded.figures[1] = 1;
    Options describedName;
    describedName.givenForm = 1;
    // Naming works from a diagram only, so the stored givenForm 1 is dropped and plain defaults
    // remain.
    Options describedNameLoaded;
    // Out-of-range values are brought back into range: complexity 9 becomes 4, rounding -4 becomes
    // 0 and keepPi 3 becomes 1. The last two fields of the expected set otherwise come from hard.
    Options wild = hard;
    wild.complexity = 9;
    wild.roundTo = -4;
    wild.keepPi = 3;
    Options wildLoaded = hard;
    wildLoaded.roundTo = 0;
    // A sphere has no lateral area: the dialog turns it off, and so does loading.
    Options lateralNoSphere = lateral;
    lateralNoSphere.figures[13] = 0;
    // Two corrections in a row: the lateral area removes the sphere, which leaves no figure, and
    // the fallback then has to switch on the square prism. Checking for an empty choice before
    // removing the sphere would miss this.
    Options sphereLateral = lateral;
    sphereLateral.only(14, 14);
    Options sphereLateralLoaded = lateral;
    sphereLateralLoaded.only(0, -1);
    sphereLateralLoaded.figures[1] = 1;
    const struct
    {
        qint32 version;
        Options stored;
        bool tail;
        Options loaded;
    } cases[] = {
        {1, lateral, false, lateralLoaded},  {1, both, false, bothLoaded},
        {2, lateral, true, lateralNoSphere}, {2, sphereLateral, true, sphereLateralLoaded},
        {2, noFigure, true, noFigureLoaded}, {2, describedName, true, describedNameLoaded},
        {2, wild, true, wildLoaded},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedTopicWith(kClass, bytesOf(c.version, c.stored, c.tail)));
        // Whatever version was read, saving gives version 2 with its tail. Hex text makes a
        // mismatch readable in the test output.
        EXPECT_EQ(bytesOf(2, c.loaded).toHex().toStdString(),
                  loaded->optionsData().toHex().toStdString())
            << "version " << c.version << " complexity " << c.stored.complexity;
    }
    // A version newer than the known one must be refused with an exception, not read as if it were
    // version 2.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, bytesOf(3, Options()))),
                 MLoadingFutureVersionException);
}

// Each preset class starts with its complexity and its figures; everything else is the
// generator's default.
TEST(SolidsTopic, PresetClassesSetTheirComplexityAndFigures)
{
    const struct
    {
        const char* name;
        int complexity;
        int first;
        int last;
        // One more type outside first .. last, or 0 for none; 12 adds the cylinder to the prisms.
        int alsoOn;
    } presets[] = {
        {"MSpheresVolume", 1, 14, 14, 0},
        {"MSpheresSurfaceArea", 3, 14, 14, 0},
        {"MPrismsVolume", 1, 1, 6, 0},
        {"MPrismsLateralArea", 2, 1, 6, 0},
        {"MPrismsSurfaceArea", 3, 1, 6, 0},
        {"MCylindersVolume", 1, 12, 12, 0},
        {"MCylindersLateralArea", 2, 12, 12, 0},
        {"MCylindersSurfaceArea", 3, 12, 12, 0},
        {"MPyramidsVolume", 1, 7, 11, 0},
        {"MPyramidsLateralArea", 2, 7, 11, 0},
        {"MPyramidsSurfaceArea", 3, 7, 11, 0},
        {"MConesVolume", 1, 13, 13, 0},
        {"MConesLateralArea", 2, 13, 13, 0},
        {"MConesSurfaceArea", 3, 13, 13, 0},
        {"MSurfaceAreaSolids", 3, 1, 14, 0},
        {"MSurfaceAreaPrismsCylinders", 3, 1, 6, 12},
        {"MSurfaceAreaPyramidsCones", 3, 7, 11, 13},
        {"MVolumeSolids", 1, 1, 14, 0},
        {"MVolumePrismsCylinders", 1, 1, 6, 12},
        {"MVolumePyramidsCones", 1, 7, 11, 13},
        // A sphere has no lateral area: "every solid" holds the thirteen that have one.
        {"MLateralAreaSolids", 2, 1, 13, 0},
        {"MLateralAreaPrismsCylinders", 2, 1, 6, 12},
        {"MLateralAreaPyramidsCones", 2, 7, 11, 13},
    };
    for (const auto& p : presets) {
        std::unique_ptr<MGenerator> set = makeTopicSet(p.name);
        ASSERT_NE(nullptr, set) << p.name;
        // A preset is a class of its own but must report the generator as its base class.
        EXPECT_STREQ(kClass, set->runtimeClass()->baseClassName().text()) << p.name;
        Options expected;
        expected.complexity = p.complexity;
        expected.only(p.first, p.last);
        // The test for 0 also keeps the index alsoOn - 1 from becoming -1.
        if (p.alsoOn)
            expected.figures[p.alsoOn - 1] = 1;
        EXPECT_EQ(bytesOf(2, expected).toHex().toStdString(),
                  set->optionsData().toHex().toStdString())
            << p.name;
    }
}

// A dialog copy with every figure switched off (never a stored set) still draws: the square
// prism, the figure the dialog falls back to.
TEST(SolidsTopic, EveryFigureOffDrawsTheSquarePrism)
{
    std::unique_ptr<MGenerator> set = setWith(Options());
    auto* solids = dynamic_cast<MSolidsGenerator*>(set.get());
    ASSERT_NE(nullptr, solids);
    // The figures are cleared directly on the options object. Loading a set without figures would
    // switch the square prism on again, and the generator's own fallback would never be reached.
    for (int type = 1; type <= 14; ++type)
        solids->typedOptions()->setFigureEnabled(type, false);
    for (const auto& question : makeTopicQuestions(*set, 6, 5)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(2, solidTypeOf(*question));
        EXPECT_EQ("square prism", topicChoiceText(*question, question->answerIndex()));
    }
}

// The prompt, the directions and the description follow the complexity; rounding, pi and the
// given form add to them outside naming questions, and pi only while a round solid can come.
TEST(SolidsTopic, TextsFollowTheComplexity)
{
    // The first row sets rounding and pi for a naming question and expects neither in the
    // directions. The second and third keepPi rows differ by their figures: prisms alone give no
    // sentence about pi, all fourteen types do.
    const struct
    {
        int complexity;
        int roundTo;
        int keepPi;
        int givenForm;
        int first;
        int last;
        const char* prompt;
        const char* directions;
        const char* description;
    } cases[] = {
        {0, 1, 1, 0, 1, 14, "Name: ", "Name each figure.", "Naming Solids"},
        {1, 0, 0, 0, 1, 6, "Find the volume: ",
         "Find the volume of each figure.  Round your answers to the nearest hundredth, if "
         "necessary.",
         "Finding the Volume of Solids Given a Diagram"},
        {2, 1, 1, 1, 1, 6, "Find the lateral area: ",
         "Find the lateral area of each figure.  Round your answers to the nearest tenth, if "
         "necessary.",
         "Finding the Lateral Area of Solids Given a Description"},
        {3, 2, 1, 0, 1, 14, "Find the surface area: ",
         "Find the surface area of each figure.  Round your answers to the nearest whole, if "
         "necessary.  Leave your answers in terms of [pi] for answers that contain [pi].",
         "Finding the Surface Area of Solids Given a Diagram"},
        {4, 0, 0, 1, 1, 14, "Find the lateral area (if applicable) and surface area: ",
         "Find the lateral area and surface area of each figure.  Round your answers to the "
         "nearest hundredth, if necessary.",
         "Finding the Lateral and Surface Area of Solids Given a Description"},
    };
    for (const auto& c : cases) {
        Options o;
        o.multipleChoice = 1;
        o.complexity = c.complexity;
        o.roundTo = c.roundTo;
        o.keepPi = c.keepPi;
        o.givenForm = c.givenForm;
        o.only(c.first, c.last);
        std::unique_ptr<MGenerator> set = setWith(o);
        // A set has only this placeholder until it makes questions. The real directions are
        // compared inside the loop, after makeTopicQuestions has run.
        EXPECT_EQ(CString("DIRECTIONS NOT SET"), set->topicDirections());
        for (const auto& question : makeTopicQuestions(*set, 3, 11 + c.complexity)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            EXPECT_EQ(CString(c.prompt), question->prompt());
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            // Reads the complexity back from the two digits below the type, so the id is checked
            // against the options too.
            EXPECT_EQ(c.complexity, question->idConst(1) / 100 % 100);
        }
    }
}

// A naming question offers five different names of solids; the answer names the solid drawn.
TEST(SolidsTopic, NamingChoicesAreDistinctSolidNames)
{
    // Only prisms are drawn, but the choices may name any of the fourteen solids, so the set of
    // valid names covers them all.
    Options o;
    o.multipleChoice = 1;
    o.only(1, 6);
    QSet<QString> names;
    for (int type = 1; type <= 14; ++type)
        names.insert(QString::fromUtf8(solidName(type).text()));
    // One past the last type gives an error text in place of a name.
    EXPECT_EQ(CString("Error Q52"), solidName(15));
    std::unique_ptr<MGenerator> set = setWith(o);
    for (const auto& question : makeTopicQuestions(*set, 12, 3)) {
        ASSERT_NE(nullptr, question);
        const int type = solidTypeOf(*question);
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 6);
        EXPECT_EQ(QString::fromUtf8(solidName(type).text()),
                  topicChoiceText(*question, question->answerIndex()));
        QSet<QString> choices;
        for (int i = 0; i < 5; ++i) {
            const QString choice = topicChoiceText(*question, i);
            EXPECT_TRUE(names.contains(choice)) << choice.toStdString();
            choices.insert(choice);
        }
        // A repeated choice would be stored once and leave fewer than five entries.
        EXPECT_EQ(5, choices.size());
    }
}

// Each prism described in words: its volume, lateral area and surface area computed again from
// the numbers of the sentence; the surface-area question also offers the area with one base
// left out.
TEST(SolidsTopic, PrismAnswersFollowFromTheirDescriptions)
{
    for (int type = 1; type <= 6; ++type) {
        for (int complexity = 1; complexity <= 4; ++complexity) {
            Options o;
            o.multipleChoice = 1;
            o.givenForm = 1;
            o.complexity = complexity;
            o.numberSize = 9;
            o.only(type, type);
            std::unique_ptr<MGenerator> set = setWith(o);
            for (const auto& question : makeTopicQuestions(*set, 5, 100 + type * 10 + complexity)) {
                ASSERT_NE(nullptr, question);
                EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                const QString sentence = sentenceOf(*question);
                const std::vector<double> v = numbersIn(sentence);
                double base = 0, perimeter = 0, height = 0;
                // Each case first checks how many numbers the sentence has, so the indexing that
                // follows stays in range. The positions follow the wording: the square and
                // rectangular prisms state their height last, the others state it first.
                switch (type) {
                case 1:
                    if (sentence.contains(QLatin1String("right triangle"))) {
                        ASSERT_EQ(4u, v.size()) << sentence.toStdString();
                        height = v[0];
                        // The two legs come before the hypotenuse. With height 10 and sides 3, 4,
                        // 5 the base is 6 and the perimeter 12, so the volume is 60, the lateral
                        // area 120 and the surface area 132.
                        base = v[1] * v[2] / 2;
                        perimeter = v[1] + v[2] + v[3];
                    } else {
                        ASSERT_EQ(6u, v.size()) << sentence.toStdString();
                        height = v[0];
                        perimeter = v[1] + v[2] + v[3];
                        // Any other triangle needs two more numbers, a base and its altitude,
                        // because the three sides alone do not give the area by this formula.
                        base = v[4] * v[5] / 2;
                    }
                    break;
                case 2:
                    ASSERT_EQ(2u, v.size()) << sentence.toStdString();
                    base = v[0] * v[0];
                    perimeter = 4 * v[0];
                    height = v[1];
                    break;
                case 3:
                    ASSERT_EQ(3u, v.size()) << sentence.toStdString();
                    base = v[0] * v[1];
                    perimeter = 2 * (v[0] + v[1]);
                    height = v[2];
                    break;
                case 4:
                    ASSERT_EQ(5u, v.size()) << sentence.toStdString();
                    height = v[0];
                    // The base is a trapezoid: v[1] and v[2] are the parallel sides, v[3] the leg
                    // used twice and v[4] the distance between them. Parallel sides 4 and 10, legs
                    // 5 and distance 4 give an area of 28 and a perimeter of 24.
                    base = (v[1] + v[2]) * v[4] / 2;
                    perimeter = v[1] + v[2] + 2 * v[3];
                    break;
                default:
                    ASSERT_EQ(3u, v.size()) << sentence.toStdString();
                    height = v[0];
                    // Only types 5 and 6 get here, and the type number is also the number of
                    // sides. The area is half the perimeter times the apothem: for type 6, side 10
                    // and apothem 8.7 it is 6 * 10 * 8.7 / 2 = 261.
                    base = type * v[1] * v[2] / 2;
                    perimeter = type * v[1];
                    break;
                }
                // Takes the first lower-case word that follows a number and one space. In "12.5
                // cm" the match begins at the 2 and captures "cm".
                static const QRegularExpression unitAfterNumber(
                    QStringLiteral("\\d(?:\\.\\d+)? ([a-z]+)"));
                const QString unit = unitAfterNumber.match(sentence).captured(1);
                const double lateral = perimeter * height;
                // Both ends of the prism count, hence twice the base.
                const double surface = lateral + 2 * base;
                QString expected;
                if (complexity == 1)
                    expected = hundredths(base * height) + " " + unit + "\u00B3";
                else if (complexity == 2)
                    expected = hundredths(lateral) + " " + unit + "\u00B2";
                else if (complexity == 3)
                    expected = hundredths(surface) + " " + unit + "\u00B2";
                else
                    expected = hundredths(lateral) + " " + unit + "\u00B2; " + hundredths(surface) +
                               " " + unit + "\u00B2";
                // The match is exact, text for text, so the answer has to be worked out from the
                // numbers as the sentence prints them. An apothem used with more digits than it
                // shows could change the hundredths.
                EXPECT_EQ(expected.toStdString(),
                          topicChoiceText(*question, question->answerIndex()).toStdString())
                    << sentence.toStdString();
                // The choice with one base missing is looked for only with types 1 to 4. For the
                // 3, 4, 5 triangle and height 10 it is 132 - 6 = 126.
                if (complexity == 3 && type != 5 && type != 6) {
                    QStringList choices;
                    for (int i = 0; i < 5; ++i)
                        choices << topicChoiceText(*question, i);
                    EXPECT_TRUE(
                        choices.contains(hundredths(surface - base) + " " + unit + "\u00B2"))
                        << sentence.toStdString();
                }
            }
        }
    }
}

// The dialog keeps its options consistent as the teacher changes them: identifying a figure is
// done from a diagram, without rounding or pi; the lateral area leaves out the sphere; clearing
// the last figure checks the square prism again.
TEST(SolidsTopic, DialogControlsFollowTheComplexityAndKeepOneFigure)
{
    std::unique_ptr<MGenerator> set = setWith(Options());
    auto* solids = dynamic_cast<MSolidsGenerator*>(set.get());
    ASSERT_NE(nullptr, solids);
    MSolidsOptions& dialog = *solids->typedOptions();
    dialog.updateData(false);
    EXPECT_EQ(QStringLiteral("Solids: Identifying, Volume, and Area"), dialog.windowTitle());
    // Looking up the common base class finds check boxes and radio buttons alike. An unknown name
    // gives null, so the names used below are asserted first.
    auto button = [&dialog](const char* name) {
        return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name :
         {"IDC_DIAGRAM", "IDC_DESCRIPTION", "IDC_HUNDREDTHS", "IDC_TENTHS", "IDC_WHOLE",
          "IDC_KEEPPI", "IDC_IDENTIFY", "IDC_VOLUME", "IDC_LATERALAREA", "IDC_AREA",
          "IDC_LATERALANDSURFACEAREA", "IDC_TRIANGULARPRISM", "IDC_SQUAREPRISM", "IDC_SPHERE"})
        ASSERT_NE(nullptr, button(name)) << name;

    // Setting a button from code does not emit its clicked signal, so the test calls
    // optionsChanged itself after each group of changes before it reads the fields.
    button("IDC_VOLUME")->setChecked(true);
    button("IDC_DESCRIPTION")->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(1, dialog.complexity);
    EXPECT_EQ(1, dialog.givenForm);
    EXPECT_TRUE(button("IDC_KEEPPI")->isEnabled());

    // Starts from the description chosen above, so the step shows that identifying moves the
    // choice back to the diagram and does not merely lock the buttons.
    button("IDC_IDENTIFY")->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(0, dialog.givenForm);
    EXPECT_TRUE(button("IDC_DIAGRAM")->isChecked());
    for (const char* name : {"IDC_DIAGRAM", "IDC_DESCRIPTION", "IDC_HUNDREDTHS", "IDC_TENTHS",
                             "IDC_WHOLE", "IDC_KEEPPI"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;

    button("IDC_LATERALAREA")->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(0, dialog.figureEnabled14);
    EXPECT_FALSE(button("IDC_SPHERE")->isChecked());
    EXPECT_FALSE(button("IDC_SPHERE")->isEnabled());
    // Leaving the lateral area makes the sphere available again but does not check it; the teacher
    // has to do that.
    button("IDC_AREA")->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(button("IDC_SPHERE")->isEnabled());
    EXPECT_EQ(0, dialog.figureEnabled14);

    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        // IDC_KEEPPI is a check box too but no figure, so it is left alone.
        if (box->objectName() != QLatin1String("IDC_KEEPPI"))
            box->setChecked(false);
    }
    // Called once, after the boxes are cleared, so the dialog sees the state with no figure at all
    // and has to restore one.
    dialog.optionsChanged();
    EXPECT_TRUE(button("IDC_SQUAREPRISM")->isChecked());
    EXPECT_TRUE(dialog.anyFigureEnabled());
    // The choice must be in the stored options as well as in the check box, both by type number
    // and in the field itself.
    EXPECT_EQ(1, dialog.figureEnabled(MSolidsValues::kFallbackType));
    EXPECT_EQ(1, dialog.figureEnabled2);
}

// Every measure of a drawing prints with its ink clear of every line of the drawing by a printer
// dot, the pens' width counted: a label set beside its line by the box its text is set in may
// still touch the line's pen with the ink of its letters. Every preset, in both answer formats.
TEST(SolidsTopic, MeasuresPrintClearOfTheLines)
{
    // One printer dot at 300 dpi in figure units (1440 an inch).
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Counts the labels met over all runs. Without the minimum at the end, drawings that had lost
    // their labels would pass, since nothing could touch a line.
    int labelled = 0;
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass, start, format);
            ASSERT_TRUE(set);
            // Collects the faults of a whole run, so one failure lists each question concerned by
            // its number, counted from 1.
            QStringList touching;
            int made = 0;
            for (const auto& question : makeTopicQuestions(*set, 120, 61)) {
                ++made;
                ASSERT_TRUE(question);
                const std::unique_ptr<MShape> figure = solidsFigureOf(*question);
                // A question given in words has no drawing to measure. It has already been
                // counted, so the reported numbers still match the order of the questions.
                if (!figure)
                    continue;
                const QStringList near = labelsNearLineInk(*figure, kPrinterDot);
                for (const MGeometryElement* leaf : topicLeaves(*figure))
                    labelled += dynamic_cast<const MLabel*>(leaf) ? 1 : 0;
                if (!near.isEmpty())
                    touching << QStringLiteral("question %1: %2").arg(made).arg(near.join(", "));
            }
            EXPECT_TRUE(touching.isEmpty()) << topicStartName(start) << " format " << format << ": "
                                            << touching.join("; ").toStdString();
        }
    }
    EXPECT_GT(labelled, 500);
}
