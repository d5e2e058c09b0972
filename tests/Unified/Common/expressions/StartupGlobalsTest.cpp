/*
 * Checks the process-wide globals that are built on request: the order they are built in, the
 * contents of the shared constants and tables, and what can be read from the compiled-in
 * resources. Compile-time checks first pin five accessors to const references, so the tests read
 * shared instances and change only copies. Two tests need a process in which nothing has been
 * built or set yet; they run their check in a child process and learn the outcome from its exit
 * code. The others run in the test process and must hold whatever was built there earlier. The
 * scrambler test swaps a process-wide source and clears it at the end.
 */
#include "StartupGlobals.h"
#include "MBiggerIconProxyStyle.h"

#include <QFileInfo>
#include <QImage>
#include <QResource>
#include <QStyleFactory>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace {

// Takes the accessor's pointer type and inspects what calling it yields, without calling it:
// declval is used only inside decltype, so no global is built by the check.
template <typename F> constexpr bool returnsConstReference()
{
    using Result = decltype(std::declval<F>()());
    // The reference has to be stripped before asking for const: is_const is false for "const T&"
    // itself, since the const belongs to the T referred to.
    return std::is_reference<Result>::value &&
           std::is_const<std::remove_reference_t<Result>>::value;
}

static_assert(returnsConstReference<decltype(&numberConstants)>(), "numbers are read-only");
static_assert(returnsConstReference<decltype(&termConstants)>(), "terms are read-only");
static_assert(returnsConstReference<decltype(&expressionConstants)>(), "expressions read-only");
static_assert(returnsConstReference<decltype(&svgStyleAttributes)>(), "table is read-only");
static_assert(returnsConstReference<decltype(&svgStyleAttributeIndex)>(), "index is read-only");

// Runs the check in a fresh process (the death-test child re-executes this test alone), so no
// global was built before the check asks for one. The child exits 0 when the check holds.
template <typename Check> void expectInFreshProcess(Check check)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The check's return value becomes the exit code, so it must return an int. The child runs the
    // enclosing test from its top to reach this point, so a test must not touch a global before
    // calling this helper. The empty pattern accepts whatever the child prints to stderr.
    EXPECT_EXIT(std::exit(check()), ::testing::ExitedWithCode(0), "");
}

TEST(StartupGlobalsTest, AskingForALaterGlobalBuildsTheEarlierOnesFirst)
{
    // Exit codes name the misplaced step: 70 + step when already built at the start, 10 + step
    // after asking for the middle global, 40 + step after asking for the last.
    expectInFreshProcess([] {
        const int last = int(StartupGlobal::Last);
        const int middle = int(StartupGlobal::TitleCaseMutex);
        // Position 0 means not built yet. The loop relies on the enumerators running from 1 to
        // Last without gaps.
        for (int step = 1; step <= last; ++step)
            if (startupGlobalBuildPosition(StartupGlobal(step)) != 0)
                return 70 + step;
        titleCaseMutex();
        // Checks both directions: steps up to the middle one sit at their own number, while the
        // step after it must still be 0, so asking for a global must not build later ones.
        for (int step = 1; step <= last; ++step)
            if (startupGlobalBuildPosition(StartupGlobal(step)) != (step <= middle ? step : 0))
                return 10 + step;
        registerCompiledResources();
        // The steps built by the earlier request must have kept their positions; being built a
        // second time under a new number would show here. The exit codes stay distinct for up to
        // 30 steps, as 10 + 30 is below 41 and 40 + 30 below 71.
        for (int step = 1; step <= last; ++step)
            if (startupGlobalBuildPosition(StartupGlobal(step)) != step)
                return 40 + step;
        return 0;
    });
}

TEST(StartupGlobalsTest, NumberConstants)
{
    struct Case
    {
        const char* name;
        const MNumber& number;
        qint32 integer;
        bool imaginary;
    };
    const NumberConstants& n = numberConstants();
    // The imaginary unit is the integer 1 with the imaginary flag set, so only that flag tells it
    // from one.
    const Case cases[] = {
        {"0", n.zero, 0, false},
        {"1", n.one, 1, false},
        {"-1", n.minusOne, -1, false},
        {"i", n.i, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.number.kind(), MNumber::KindInteger);
        EXPECT_EQ(c.number.integer(), c.integer);
        EXPECT_EQ(c.number.isImaginary(), c.imaginary);
        // The fields of the other kinds keep the constructor defaults.
        EXPECT_EQ(c.number.value(), 1.0);
        EXPECT_EQ(c.number.numerator(), 1);
        EXPECT_EQ(c.number.denominator(), 1);
    }
}

TEST(StartupGlobalsTest, TermConstants)
{
    struct Case
    {
        const MTerm& term;
        const char* latex;
        int factors;
    };
    const TermConstants& t = termConstants();
    // The last column counts variable factors: e is a factor with coefficient 1, whereas i lives
    // in the coefficient and leaves the factor list empty.
    const Case cases[] = {
        {t.zero, "0", 0}, {t.one, "1", 0}, {t.minusOne, "-1", 0}, {t.i, "i", 0}, {t.e, "e", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        EXPECT_EQ(c.term.state(), 40);
        EXPECT_EQ(c.term.variables().count(), c.factors);
        EXPECT_FALSE(c.term.hasCachedExtent());
        EXPECT_STREQ(c.term.text(0).text(), c.latex);
    }
    EXPECT_TRUE(t.i.coefficient().isImaginaryUnit());
    EXPECT_TRUE(t.e.coefficient().isInteger(1));
}

TEST(StartupGlobalsTest, ExpressionConstants)
{
    struct Case
    {
        const MExpression& expression;
        const char* latex;
        // The coefficient alone, not the value of the expression: i and e both give 1 here, and
        // only their text tells them from one.
        double value;
    };
    const ExpressionConstants& x = expressionConstants();
    const Case cases[] = {
        {x.zero, "0", 0},       {x.one, "1", 1},  {x.two, "2", 2},
        {x.three, "3", 3},      {x.four, "4", 4}, {x.ten, "10", 10},
        {x.minusOne, "-1", -1}, {x.i, "i", 1},    {x.e, "e", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        EXPECT_EQ(c.expression.kind, MExpression::TermLeaf);
        EXPECT_STREQ(c.expression.text(0).text(), c.latex);
        EXPECT_EQ(c.expression.term.coefficient().toDouble(), c.value);
    }
}

TEST(StartupGlobalsTest, ConstantsStayWhenCopiesChange)
{
    MExpression copy = expressionConstants().minusOne;
    copy.term = MTerm(7);
    MNumber number = numberConstants().one;
    // Asserted because a negation that failed would leave the copy at 1, and the comparison with
    // the shared constant would prove nothing.
    ASSERT_TRUE(number.negate());
    EXPECT_STREQ(expressionConstants().minusOne.text(0).text(), "-1");
    EXPECT_EQ(numberConstants().one.integer(), 1);
}

TEST(StartupGlobalsTest, SvgStyleAttributeTable)
{
    struct Row
    {
        const char* name;
        const char* defaultValue;
        bool inherited;
    };
    // Rows are compared by position, so the order counts as well as the contents.
    const Row expected[] = {
        {"fill", "#000", true},
        {"fill-opacity", "1", true},
        {"fill-rule", "nonzero", true},
        {"font-family", "<Depends>", true},
        {"font-size", "medium", true},
        {"font-style", "normal", true},
        {"font-variant", "normal", true},
        {"font-weight", "400", true},
        {"stroke", "none", true},
        {"stroke-dasharray", "none", true},
        {"stroke-dashoffset", "0", true},
        {"stroke-linecap", "butt", true},
        {"stroke-linejoin", "miter", true},
        {"stroke-miterlimit", "4", true},
        {"stroke-opacity", "1", true},
        {"stroke-width", "1", true},
        {"transform", "none", false},
        {"vector-effect", "none", false},
        {"xml:space", "default", false},
    };
    const std::vector<SvgStyleAttribute>& table = svgStyleAttributes();
    // Must stop the test on a mismatch: the loop runs to the table's size and would read past the
    // end of the expected rows if the table were longer.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        EXPECT_EQ(table[k].name, QString(expected[k].name));
        EXPECT_EQ(table[k].defaultValue, QString(expected[k].defaultValue));
        EXPECT_EQ(table[k].inherited, expected[k].inherited);
    }

    // Filled twice on purpose: a repeated fill must still leave one entry per row, pointing at the
    // same rows.
    fillSvgStyleAttributeIndex();
    fillSvgStyleAttributeIndex();
    const QHash<QString, const SvgStyleAttribute*>& index = svgStyleAttributeIndex();
    EXPECT_EQ(index.size(), int(table.size()));
    // The index holds pointers into the table, so addresses are compared. The loop variable has to
    // be a reference; a copy of the row would have another address.
    for (const SvgStyleAttribute& entry : table)
        EXPECT_EQ(index.value(entry.name), &entry) << entry.name.toStdString();
    // Lookup is by exact name: neither another case nor the tail of "fill-opacity" finds a row,
    // and a miss yields a null pointer.
    EXPECT_EQ(index.value(QStringLiteral("Fill")), nullptr);
    EXPECT_EQ(index.value(QStringLiteral("opacity")), nullptr);
}

TEST(StartupGlobalsTest, ScramblerTableComesOnlyFromItsSource)
{
    // Five rows of five bytes with ones on the diagonal, at offsets 0, 6, 12, 18 and 24.
    QByteArray identity(kScramblerTableSize, 0);
    for (int k = 0; k < 5; ++k)
        identity[k * 5 + k] = 1;
    struct Case
    {
        const char* name;
        QByteArray supplied;
        QByteArray expected;
    };
    const Case cases[] = {
        {"identity matrix", identity, identity},
        {"one byte short", identity.left(24), QByteArray()},
        {"one byte over", identity + '\x01', QByteArray()},
        {"nothing", QByteArray(), QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source captures the loop's case by reference, so it may not outlive the loop; the
        // empty source set afterwards replaces the last one. Each pass also shows that the table
        // of the previous source does not linger.
        setScramblerTableSource([&c] { return c.supplied; });
        EXPECT_EQ(scramblerTable(), c.expected);
    }
    // Without a source or a setting there is no table: nothing is built in.
    setScramblerTableSource(ScramblerTableSource());
    EXPECT_TRUE(scramblerTable().isEmpty());
}

TEST(StartupGlobalsTest, GreekKeywordsAreSetOnce)
{
    // Needs a fresh process because the first list set stays for the life of the process. Exit
    // code 1 means the list was not empty at the start, 2 that the second call changed it or the
    // first was not kept.
    expectInFreshProcess([] {
        if (!greekKeywords().isEmpty())
            return 1;
        setGreekKeywords({QStringLiteral("alpha"), QStringLiteral("beta")});
        setGreekKeywords({QStringLiteral("gamma")});
        return greekKeywords() == QStringList{QStringLiteral("alpha"), QStringLiteral("beta")} ? 0
                                                                                               : 2;
    });
}

TEST(StartupGlobalsTest, BiggerIconStyleAnswersOnlyTheSmallIconSize)
{
    EXPECT_EQ(biggerIconStyle().iconSize(), 32);
    EXPECT_EQ(customQuestionMenuIcons().smallSize, QSize(32, 32));
    EXPECT_EQ(customQuestionMenuIcons().largeSize, QSize(32, 32));

    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(plain);
    MBiggerIconProxyStyle style(32, QStyleFactory::create(QStringLiteral("Fusion")));
    // Guards the next check: if Fusion itself answered 32, the override could not be told from the
    // base style.
    EXPECT_NE(plain->pixelMetric(QStyle::PM_SmallIconSize), 32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    EXPECT_EQ(biggerIconStyle().pixelMetric(QStyle::PM_SmallIconSize), 32);
    // Other metrics, the large and tool bar icon sizes included, must come through unchanged from
    // the base style.
    for (QStyle::PixelMetric metric : {QStyle::PM_ButtonMargin, QStyle::PM_LargeIconSize,
                                       QStyle::PM_ToolBarIconSize, QStyle::PM_MenuHMargin})
        EXPECT_EQ(style.pixelMetric(metric), plain->pixelMetric(metric)) << int(metric);
}

TEST(StartupGlobalsTest, ResourcePathsResolve)
{
    // Asserted first, since the lookups below find nothing until the resources are registered.
    ASSERT_TRUE(registerCompiledResources());
    struct Case
    {
        const char* path;
        QSize size;
    };
    const Case images[] = {
        {":/res/Images/OrangeDot.png", {16, 16}},
        {":/res/Toolbar/office-help.ico", {16, 16}},
        {":/AppSpecific/res/AboutBoxLogo.png", {535, 115}},
        {":/AppSpecific/res/AboutBoxLogo 2x.png", {1070, 230}},
    };
    for (const Case& c : images) {
        SCOPED_TRACE(c.path);
        const QImage image(QString::fromUtf8(c.path));
        // An image that is missing or cannot be decoded is null and has size 0 x 0, so the size
        // check covers loading too.
        EXPECT_EQ(image.size(), c.size);
    }
    // Asks the resource entry itself, because reading the icon through QImage unpacks it and would
    // not reveal how it is stored.
    EXPECT_EQ(QResource(QStringLiteral(":/res/Toolbar/office-help.ico")).compressionAlgorithm(),
              QResource::ZlibCompression);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/res/Images/Missing.png")));

    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")));
}

} // namespace
